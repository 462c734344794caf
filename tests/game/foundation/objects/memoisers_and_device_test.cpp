/*
 * Exercises helpers that cache a query for one frame, step a number towards a target, classify the
 * device, and control animators and the scene's zoom. Tests on the fixture change its simulated
 * platform first and then ask the helper, which has to see the new state. Frames move on through
 * platform().step or advance, so caching and delayed effects can be observed at exact moments.
 */
#include "game/foundation/objects/memoisers_and_device.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/foundation/foundation_fixture.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/object_constructors.h"
#include "platform/tweens.h"

namespace foundation_test {
namespace {

using platform::Args;
using platform::ObjectRef;
using platform::Table;
using platform::Value;

class Memoisers : public FoundationTest {};

TEST_F(Memoisers, AQueryRunsOncePerFrameForOneArgumentList) {
    int runs = 0;
    SingleFn query = _makeOncePerFrameFunction([&](const Args& a) {
        ++runs;
        return Value(a.empty() ? 0 : a[0].asNumber() * 10);
    });
    struct Case {
        Args args;
        bool next_frame;
        int runs;
        double result;
    };
    // The cases share one query and one counter, so their order is part of the test. Going back to
    // {1} after {2} costs a third run, since {2} replaced the cached list. In the last case the
    // run count stays at 5: the cached 0 is returned and the lambda does not try to read a number
    // from the nil value.
    const std::vector<Case> cases{
        {{1}, false, 1, 10},  // the first call ever runs
        {{1}, false, 1, 10}, {{1}, false, 1, 10},
        {{2}, false, 2, 20},                            // other arguments, same frame
        {{1}, false, 3, 10},                            // only the last list is cached
        {{1}, true, 4, 10},                             // a new frame
        {{}, false, 5, 0},   {{Value()}, false, 5, 0},  // none and one nothing are one list
    };
    for (const Case& c : cases) {
        // A step of zero seconds starts a new frame without letting time pass, so the frame change
        // alone must drop the cached result.
        if (c.next_frame) platform().step(0);
        EXPECT_EQ(query(c.args).asNumber(), c.result);
        EXPECT_EQ(runs, c.runs) << "after " << c.args.size() << " args";
    }
}

TEST_F(Memoisers, TheMultiResultFormKeepsEveryResult) {
    int runs = 0;
    MultiFn query = _makeOncePerFrameFunctionMultiRet([&](const Args&) {
        ++runs;
        return std::vector<Value>{runs, "b"};
    });
    // The first result is the run count itself, so a cached answer shows as a repeated 1 and a
    // fresh one as 2.
    EXPECT_EQ(query({}).size(), 2u);
    EXPECT_EQ(query({})[0].asNumber(), 1);
    platform().step(0);
    EXPECT_EQ(query({})[0].asNumber(), 2);
    EXPECT_EQ(runs, 2);
}

TEST(MemoiserArgs, TablesCompareByIdentity) {
    Value a = platform::tbl({1}), b = platform::tbl({1});
    // Despite its name, the function answers true when the two lists differ and the result has to
    // be computed again. Tables a and b have equal content but are separate, so they count as
    // different, while a missing trailing argument equals nil.
    EXPECT_FALSE(shouldCacheValues({a, "x"}, {a, "x"}));
    EXPECT_TRUE(shouldCacheValues({a}, {b}));
    EXPECT_TRUE(shouldCacheValues({1}, {1, 2}));
    EXPECT_FALSE(shouldCacheValues({1, Value()}, {1}));
}

TEST(LerpTo, StepsTowardsTheTargetAndNeverPast) {
    struct Case {
        double value, dest, inc, expected;
    };
    // The step is given as a positive amount in both directions. From 6 towards 3 a full step of 4
    // would land on 2, so the result stops at 3; from 4 towards 5 a step of 2 stops at 5.
    for (const Case& c : {Case{10, 3, 4, 6}, Case{6, 3, 4, 3}, Case{3, 3, 4, 3}, Case{0, 5, 2, 2},
                          Case{4, 5, 2, 5}})
        EXPECT_EQ(lerpTo(c.value, c.dest, c.inc), c.expected) << c.value << "->" << c.dest;
}

TEST_F(Memoisers, DeviceClassThresholdsAreStrict) {
    struct Case {
        int cores, texture;
        double w, h;
        bool low;
    };
    // Values equal to a threshold are not low: 2 cores, 2000 texture and 1280 by 800 all pass.
    // Falling below a single one is enough, as with a height of 799, a texture size of 1999 or one
    // core on an otherwise strong machine.
    const std::vector<Case> cases{{2, 2048, 1280, 800, false}, {2, 2048, 1280, 799, true},
                                  {1, 4096, 1920, 1080, true}, {4, 1999, 1920, 1080, true},
                                  {4, 2000, 1279, 1080, true}, {4, 2000, 1280, 800, false}};
    for (const Case& c : cases) {
        platform().device.setCores(c.cores);
        platform().device.setMaxTextureSize(c.texture);
        platform().device.setDisplayResolution(c.w, c.h);
        EXPECT_EQ(runningOnLowEndComputer(), c.low)
            << c.cores << " " << c.texture << " " << c.w << "x" << c.h;
    }
    Table t = lowEndThresholds();
    EXPECT_EQ(t.get("cpuCores").asNumber(), 2);
    EXPECT_EQ(t.get("displayResolution").asTable()->get("y").asNumber(), 800);
}

TEST_F(Memoisers, MobileLowResCountsTheRootsOnScreenSize) {
    struct Case {
        std::string idiom;
        double w, h, scale;
        bool low;
    };
    // The size that counts is the root's size times its scale, so 1000 by 600 at 0.5 is judged as
    // 500 by 300 and is low. One more unit of height, 301, is not. Small tablets and PCs stay out
    // because the idiom has to be "mobile".
    const std::vector<Case> cases{{"mobile", 500, 300, 1, true},
                                  {"mobile", 500, 301, 1, false},
                                  {"mobile", 1000, 600, 0.5, true},
                                  {"tablet", 100, 100, 1, false},
                                  {"pc", 100, 100, 1, false}};
    for (const Case& c : cases) {
        platform().device.setIdiom(c.idiom);
        tree().root().setSize(c.w, c.h);
        tree().root().setScale(c.scale, c.scale);
        EXPECT_EQ(isMobileLowRes(), c.low) << c.idiom << " " << c.w << "x" << c.h;
    }
}

TEST_F(Memoisers, AForcedPlatformDecidesThePlatformAndTheInputMode) {
    EXPECT_TRUE(currentPlatformIs({"linux"}));
    EXPECT_FALSE(currentPlatformIs({"ios", "android"}));
    EXPECT_EQ(getWrappedInputMode(), "mouse");
    // The setting is read at the time of the call, so it takes effect at once and overrides the
    // "linux" seen above. The input mode follows the forced platform too, not the machine the test
    // runs on.
    platform().settings.set("debug_force_platform", "android");
    EXPECT_TRUE(currentPlatformIs({"ios", "android"}));
    EXPECT_EQ(getWrappedInputMode(), "touch");
    platform().settings.set("debug_force_platform", "mac");
    EXPECT_EQ(getWrappedInputMode(), "mouse");
}

TEST(CfgToBool, OnlyZeroEmptyAndFalseAreFalse) {
    struct Case {
        Value v;
        bool expected;
    };
    // Text is judged by its characters, not its meaning: "0" and the empty text are false, but the
    // word "false" is true.
    const std::vector<Case> cases{{0, false},     {"0", false},    {"", false}, {Value(), false},
                                  {false, false}, {"false", true}, {2, true},   {true, true}};
    for (const Case& c : cases) EXPECT_EQ(cfgToBool(c.v), c.expected) << c.v.toString();
    EXPECT_EQ(boolToNum(true), 1);
    // An unknown font name falls back to "normal" and keeps the requested scale; a known name is
    // kept.
    EXPECT_EQ(safeUseAlternativeFont("nosuch", 0.75), "normal:0.75");
    EXPECT_EQ(safeUseAlternativeFont("numbers", 1), "numbers:1");
}

TEST_F(Memoisers, ANewSpeedKeepsThePhaseWithinThePeriod) {
    Table p{{1, Value(&tree().root())},
            {"amplitude", 10},
            {"periods", -1},
            {"speed", 2},
            {"timer", 2.3}};
    ObjectRef a = attachMoverX(p);
    auto& anim = dynamic_cast<platform::Animator&>(*a);
    // At speed 2 a timer of 2.3 gives phase 4.6, which is 0.6 into the period. Speed 4 reaches the
    // same point at 0.6 / 4 = 0.15, so the timer is rewritten and the four whole periods are
    // dropped. Without that rewrite the motion would jump when the speed changes.
    double phase_in_period = anim.phase() - std::floor(anim.phase());
    changeAnimatorSpeed(anim, 4);
    EXPECT_NEAR(anim.number("timer"), 0.15, 1e-9);
    EXPECT_NEAR(anim.phase() - std::floor(anim.phase()), phase_in_period, 1e-9);
}

TEST_F(Memoisers, DestroyingAnObjectsAnimatorsReachesItsChildrenAndStopsItsTweens) {
    Table c{{"parent", Value(&tree().root())}};
    ObjectRef parent = Container(c);
    Table k{{"parent", Value(parent)}};
    ObjectRef child = Container(k);
    Table a{{1, Value(parent)}, {"amplitude", 5}};
    ObjectRef mine = attachMoverX(a);
    // Assigning to a yields an lvalue again, so the one table variable can serve for both attach
    // calls.
    ObjectRef theirs = attachMoverY(a = Table{{1, Value(child)}, {"amplitude", 5}});
    platform::moveTo(*parent, 100, 0, 1);
    destroyObjectAnimators(*parent);
    EXPECT_FALSE(mine.exists());
    EXPECT_FALSE(theirs.exists());
    EXPECT_TRUE(child.exists());
    EXPECT_FALSE(platform::isTweening(*parent));
}

TEST_F(Memoisers, SmoothFocusKeepsALockItFoundAndRunsTheCallback) {
    enterRoom();
    // The scene is entered once, so the second round begins with the root already at the target
    // position and scale. The callback must still run exactly once there, and the lock that was
    // held beforehand must remain.
    for (bool locked_before : {false, true}) {
        if (locked_before)
            platform().scenes.lock();
        else
            platform().scenes.unlock();
        int called = 0;
        smoothFocusTo(-100, -50, 1.5, 8, [&] { ++called; });
        EXPECT_TRUE(platform().scenes.isLocked());
        advance(1);
        EXPECT_EQ(called, 1);
        EXPECT_EQ(platform().scenes.isLocked(), locked_before);
        EXPECT_NEAR(sceneParentRoot().x(), -100, 1e-6);
        EXPECT_NEAR(sceneParentRoot().scaleY(), 1.5, 1e-6);
    }
}

TEST_F(Memoisers, ZoomInIsTakenAwayOnALaterFrame) {
    enterRoom();
    platform().scenes.current()->ns().set("__maxZoomScale", 2);
    sceneParentRoot().setScale(2, 2);
    disableSceneZoomIn();
    // Right after the call the limit is still 2, because removal waits for a later frame. Code
    // that reads the limit in the same frame still sees the old value. Once it is gone, the root's
    // scale is back at 1.
    EXPECT_EQ(platform().scenes.current()->ns().get("__maxZoomScale").asNumber(), 2);
    advance(0.5);
    EXPECT_TRUE(platform().scenes.current()->ns().get("__maxZoomScale").isNil());
    EXPECT_EQ(sceneParentRoot().scaleX(), 1);
}

}  // namespace
}  // namespace foundation_test
