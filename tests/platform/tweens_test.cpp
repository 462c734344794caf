/*
 * Checks the move, scale and fade tweens by advancing an object tree in fixed frames and reading
 * the object's properties. A tween lasts one over its speed in seconds, and a new one replaces
 * only the tween of its own kind. The animator queries count tweens too, so an ended tween still
 * shows there until it is stopped.
 */
#include "platform/tweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/animator.h"
#include "platform/object_tree.h"

namespace platform {
namespace {

// A power of two is exact in binary floating point, so a quarter second is exactly 16 frames and
// the summed time gathers no rounding error.
constexpr double kFrame = 1.0 / 64;

class TweensTest : public ::testing::Test {
protected:
    TweensTest() {
        registerAnimatorKinds(tree);
        box = &tree.create("Container", tree.sceneRoot(), Table{{"x", 100}, {"y", 50}});
    }
    void run(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame count instead of cutting off a
        // fraction.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i)
            tree.advance(kFrame, false);
    }
    ObjectTree tree;
    Object* box = nullptr;
};

TEST_F(TweensTest, TweensTakeOneOverSpeedSecondsAndEndOnTheTarget) {
    struct Case {
        const char* what;
        std::function<void(Object&)> start;
        std::function<double(const Object&)> read;
        double halfway, end;
    };
    std::vector<Case> cases{
        {"move x", [](Object& o) { moveTo(o, 300, 10, 2); }, [](const Object& o) { return o.x(); },
         200, 300},
        {"move y", [](Object& o) { moveTo(o, 300, 10, 2); }, [](const Object& o) { return o.y(); },
         30, 10},
        {"scale", [](Object& o) { scaleTo(o, 3, 1, 2); },
         [](const Object& o) { return o.scaleX(); }, 2, 3},
        {"fade", [](Object& o) { fadeTo(o, 0, 2); }, [](const Object& o) { return o.alpha(); },
         127.5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Object& o = tree.create("Container", tree.sceneRoot(), Table{{"x", 100}, {"y", 50}});
        c.start(o);
        EXPECT_TRUE(isTweening(o));
        // Speed 2 means half a second in all, so this is the midpoint: x from 100 to 300 stands at
        // 200.
        run(0.25);
        EXPECT_DOUBLE_EQ(c.read(o), c.halfway);
        run(0.25);
        EXPECT_DOUBLE_EQ(c.read(o), c.end);
        EXPECT_FALSE(isTweening(o));
        // Frames after the end must not carry the value past its target.
        run(1);
        EXPECT_DOUBLE_EQ(c.read(o), c.end);
    }
}

TEST_F(TweensTest, ANewTweenReplacesItsKindFromWhereTheObjectStands) {
    moveTo(*box, 200, 50, 1);
    fadeTo(*box, 0, 1);
    run(0.5);
    EXPECT_DOUBLE_EQ(box->x(), 150);
    moveTo(*box, 150, 150, 2);  // x stays, y runs 50 -> 150 in half a second
    // The fade has now run 0.75 of its one second, which leaves 255 * 0.25 = 63.75.
    run(0.25);
    EXPECT_DOUBLE_EQ(box->x(), 150);
    EXPECT_DOUBLE_EQ(box->y(), 100);
    EXPECT_DOUBLE_EQ(box->alpha(), 63.75);  // the fade went on

    // Stopping leaves the object where it stands, without jumping to the target or back to the
    // start.
    stopTweens(*box);
    run(1);
    EXPECT_DOUBLE_EQ(box->y(), 100);
    EXPECT_FALSE(isTweening(*box));

    scaleTo(*box, 2, 2, 0);  // no speed: at once
    EXPECT_DOUBLE_EQ(box->scaleX(), 2);
    EXPECT_FALSE(isTweening(*box));
}

TEST_F(TweensTest, TweensCountInTheAnimatorQueries) {
    EXPECT_FALSE(hasAnimators(*box));
    moveTo(*box, 0, 0, 4);
    EXPECT_TRUE(hasAnimators(*box));
    EXPECT_TRUE(isAnimating(*box));
    EXPECT_FALSE(allAnimatorsEnded(*box));
    run(0.25);
    EXPECT_TRUE(allAnimatorsEnded(*box));  // the ended move stays recorded
    stopTweens(*box);
    EXPECT_FALSE(hasAnimators(*box));

    // A tween started during a frame moves from the next one, also on an object that
    // ticks after the one that started it.
    Object& later = tree.create("Container", tree.sceneRoot());
    tree.create("MoverY", *box, Table{{"amplitude", 1}, {"speed", 4}})
        .bind("AnimationEnded", [&](Object&, const Args&) { fadeTo(later, 0, 1); });
    fadeTo(later, 255, 0);  // joins the tickers after the animator
    // The mover ends in the last of these 16 frames and its handler starts the fade. The later
    // object still ticks in that frame, yet its alpha must stay 255.
    run(0.25);
    EXPECT_DOUBLE_EQ(later.alpha(), 255);
    // One frame of a one-second fade takes off 255 / 64, about 3.98.
    run(kFrame);
    EXPECT_DOUBLE_EQ(later.alpha(), 255 - 255 * kFrame);
}

}  // namespace
}  // namespace platform
