/*
 * Exercises the animators, objects that hang on another object and drive one of its properties
 * frame by frame. Most tests use the fixture, which attaches an animator to a box and moves the
 * tree on in fixed frames to chosen times. They then compare the property, the phase and the ended
 * state with values worked out by hand. The last tests run a whole Platform, to check the order of
 * work within a step and what a scene reset keeps.
 */
#include "platform/animator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/platform.h"
#include "support/platform_config.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

// 1/64 s frames add up exactly, so the checkpoints below fall on frame ends.
constexpr double kFrame = 1.0 / 64;

// The clock belongs to the tests and not to the tree: setting it back to 0 lets a test count its
// times from a newly attached animator.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        registerAnimatorKinds(tree);
        // Names made under the scene root get this prefix, which is why later checks expect
        // "ch1.flicker" and "ch1.bad".
        tree.sceneRoot().setNamespace("ch1");
        box = &tree.create("Container", tree.sceneRoot(), Table{{"name", "box"}, {"x", 100}});
    }
    // Hangs the animator on the box unless another object is given. Errors from creation pass
    // through to the caller, which the tests of bad properties rely on.
    Animator& attach(const std::string& kind, Table properties, Object* on = nullptr) {
        return dynamic_cast<Animator&>(tree.create(kind, on ? *on : *box, properties));
    }
    // Advances the tree by whole frames up to `seconds` from the start of the test.
    void runTo(double seconds) {
        // The half frame of margin keeps a rounding error from adding a frame: for 0.0625 s the
        // loop runs 4 frames and stops. A time already reached runs none.
        while (clock + kFrame / 2 < seconds) {
            tree.advance(kFrame, paused);
            clock += kFrame;
        }
    }
    ObjectTree tree;
    Object* box = nullptr;
    double clock = 0;
    bool paused = false;
};

// --- Values and timings ---

TEST_F(AnimatorTest, ValuesAndEndsFollowPhaseSpeedAndAcceleration) {
    // The state expected once the clock has reached `time`, counted from the moment the animator
    // was attached.
    struct Checkpoint {
        double time;
        double x;
        bool ended;
    };
    struct Case {
        const char* what;
        Table properties;
        std::vector<Checkpoint> checkpoints;
    };
    const double s45 = std::sin(std::acos(-1.0) / 4);  // sin of an eighth turn
    // The value is offset + amplitude * f(phase). The multiplier scales the amplitude by 1 +
    // multiplier * phase: with -0.5 at phase 1.25 that is 0.375, so 3.75. Acceleration from rest
    // gives the phase a * t^2 / 2: with 2 at 0.25 s that is 1/16. A timer of 0.5 at speed 0.5
    // starts at phase 0.25, where the sine is 1, so the value begins at 300 - 200 = 100.
    std::vector<Case> cases{
        {"sine quarter period at speed 2 lasts 0.25/2 s",
         {{"func", "sine"}, {"periods", 0.25}, {"offset", 0}, {"amplitude", 10}, {"speed", 2}},
         {{0.0625, 10 * s45, false}, {0.125, 10, true}, {1, 10, true}}},
        {"linear at speed 2 reaches 1 at 0.5 s",
         {{"offset", 0}, {"amplitude", 1}, {"speed", 2}},
         {{0.25, 0.5, false}, {0.5, 1, true}, {2, 1, true}}},
        {"delay holds the value, then the phase runs from the rest of the frame",
         {{"offset", 0}, {"amplitude", 100}, {"speed", 1}, {"delay", 0.5}},
         {{0.25, 100, false}, {0.75, 25, false}, {1.5, 100, true}}},
        {"acceleration from rest: a quarter sine reached after sqrt(2 * 0.25 / a)",
         {{"func", "sine"},
          {"periods", 0.25},
          {"offset", 0},
          {"amplitude", 10},
          {"speed", 0},
          {"acceleration", 2}},
         {{0.25, 10 * std::sin(2 * std::acos(-1.0) / 16), false}, {0.5, 10, true}}},
        {"periods -1 never ends",
         {{"offset", 0}, {"amplitude", 1}, {"speed", 1}, {"periods", -1}},
         {{10, 10, false}}},
        {"multiplier -0.5 over two periods dies out at the end",
         {{"func", "sine"}, {"periods", 2}, {"offset", 0}, {"amplitude", 10}, {"multiplier", -0.5}},
         {{0.25, 8.75, false}, {1.25, 10 * 0.375, false}, {2, 0, true}}},
        {"timer starts the phase ahead: the cos form goes from 100 to 300",
         {{"func", "sine"},
          {"periods", 0.5},
          {"offset", 300},
          {"amplitude", -200},
          {"speed", 0.5},
          {"timer", 0.5}},
         {{0, 100, false}, {0.5, 300, true}}},
        {"saw rises evenly and jumps back each period",
         {{"func", "saw"}, {"periods", -1}, {"offset", 0}, {"amplitude", 50}},
         {{0.5, 25, false}, {1.25, 12.5, false}}},
        {"sine_abs makes one hump per period",
         {{"func", "sine_abs"}, {"periods", 3}, {"offset", 0}, {"amplitude", 200}, {"speed", 2}},
         {{0.25, 200, false}, {0.5, 0, false}, {1.5, 0, true}}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        clock = 0;
        // The case with a delay expects x to stand at 100 until the delay is over, so the value
        // left by the previous case has to go.
        box->set("x", 100);
        Animator& animator = attach("MoverX", c.properties);
        for (const Checkpoint& point : c.checkpoints) {
            runTo(point.time);
            EXPECT_NEAR(box->x(), point.x, 1e-9) << "at " << point.time;
            EXPECT_EQ(animator.ended(), point.ended) << "at " << point.time;
        }
        // Without this an endless animator, such as the one with periods -1, would go on writing x
        // during the next cases.
        animator.destroy();
    }
}

TEST_F(AnimatorTest, EachKindDrivesItsProperty) {
    for (const AnimatorKind& kind : animatorKinds()) {
        if (kind.target == AnimatedProperty::Frame) continue;  // indices: its own test
        SCOPED_TRACE(std::string(kind.type));
        // A fresh target for each kind, so no earlier animator can have touched the property under
        // test.
        Object& target = tree.create("Container", tree.sceneRoot());
        Animator& animator =
            attach(std::string(kind.type), {{"offset", 2}, {"amplitude", 5}}, &target);
        EXPECT_EQ(animator.kind(), kind.type);
        EXPECT_EQ(animator.text("type"), kind.type);
        clock = 0;
        runTo(1);
        // With the default timing one second completes the movement: offset 2 plus the full
        // amplitude 5.
        EXPECT_DOUBLE_EQ(target.number(kind.property), 7);
    }
}

TEST_F(AnimatorTest, AmplitudeWithoutOffsetMovesFromWhereTheValueStands) {
    Animator& mover = attach("MoverX", {{"amplitude", 50}});
    Animator& red = attach("RedChanger", {{"amplitude", -55}});
    // The missing offset is read from the property at creation: x stands at 100 and ends at 100 +
    // 50, red starts at 255 and ends at 255 - 55.
    EXPECT_DOUBLE_EQ(mover.number("offset"), 100);
    EXPECT_DOUBLE_EQ(red.number("offset"), 255);  // an untinted object is white
    runTo(1);
    EXPECT_DOUBLE_EQ(box->x(), 150);
    EXPECT_DOUBLE_EQ(box->number("red"), 200);
}

TEST_F(AnimatorTest, StartValueIsWrittenAtOnceUnlessDelayed) {
    box->set("alpha", 255);
    attach("AlphaChanger", {{"offset", 0}, {"amplitude", 255}});
    // Checked without advancing the tree, so creation itself must have written the value.
    EXPECT_DOUBLE_EQ(box->alpha(), 0);  // no frame shows the object before its fade-in

    Object& other = tree.create("Container", tree.sceneRoot());
    attach("AlphaChanger", {{"offset", 0}, {"amplitude", 255}, {"delay", 1}}, &other);
    // During a delay the object keeps its own value, here the default alpha.
    EXPECT_DOUBLE_EQ(other.alpha(), 255);
}

// --- Properties ---

TEST_F(AnimatorTest, SpeedTimerAndEnabledAreWritableWhileRunning) {
    // Phase 0.5 after half a second at speed 1, then 0.25 s at speed 2 adds another 0.5. Working
    // the phase out afresh as time * speed would give 1.5 at that point.
    Animator& a = attach("MoverX", {{"offset", 0}, {"amplitude", 10}, {"periods", 2}});
    runTo(0.5);
    a.set("speed", 2);  // the phase goes on from where it is
    runTo(0.75);
    EXPECT_DOUBLE_EQ(a.phase(), 1);
    // Disabling holds both phase and value: the time from 0.75 to 1.5 s is not made up afterwards.
    a.set("enabled", false);
    runTo(1.5);
    EXPECT_DOUBLE_EQ(a.phase(), 1);
    EXPECT_DOUBLE_EQ(box->x(), 10);
    a.set("enabled", true);
    runTo(2);
    EXPECT_TRUE(a.ended());
    EXPECT_DOUBLE_EQ(box->x(), 20);

    // The timer counts seconds at the present speed, so 0.25 at speed 2 means phase 0.5. After a
    // further 0.25 s the phase is 1 and the timer reads 0.5.
    a.set("timer", 0.25);  // an ended animator runs again from phase 0.5
    EXPECT_FALSE(a.ended());
    EXPECT_DOUBLE_EQ(a.number("timer"), 0.25);
    runTo(2.25);
    EXPECT_DOUBLE_EQ(a.phase(), 1);
    EXPECT_DOUBLE_EQ(a.number("timer"), 0.5);
}

TEST_F(AnimatorTest, CreationOnlyPropertiesAndBadValuesRaise) {
    Animator& a = attach("Rotator", {{"func", "sine"}, {"periods", 3}, {"delay", 0.5}});
    EXPECT_EQ(a.text("func"), "sine");
    EXPECT_DOUBLE_EQ(a.number("periods"), 3);
    EXPECT_DOUBLE_EQ(a.number("delay"), 0.5);
    // These may be given at creation and read afterwards, but setting them on a live animator
    // raises.
    for (const char* name : {"func", "periods", "acceleration", "delay", "multiplier"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(a.set(name, 1), ScriptError);
    }
    EXPECT_THROW(a.set("phase", 0), ScriptError);

    // Counted after the first animator was made, so a failed creation that left an object in the
    // tree would show.
    std::size_t count = tree.objectCount();
    EXPECT_THROW(attach("Rotator", {{"func", "cosine"}}), ScriptError);
    EXPECT_THROW(attach("Rotator", {{"speed", "fast"}}), ScriptError);
    EXPECT_EQ(tree.objectCount(), count);  // nothing made
    // Names the animator does not use are kept as given.
    EXPECT_EQ(attach("Rotator", {{"time", 4}}).number("time"), 4);
}

// --- End ---

TEST_F(AnimatorTest, EndRaisesAnimationEndedOnceAndAHandlerMayDestroyAndAttach) {
    Animator& a = attach("MoverY", {{"offset", 0}, {"amplitude", 1}, {"speed", 4}});
    int ended = 0;
    Animator* follow_up = nullptr;
    // The handler runs inside the tree's advance and there both adds an animator and destroys the
    // one that raised the event, so the tree has to bear changes to its objects during a frame.
    a.bind("AnimationEnded", [&](Object& sender, const Args&) {
        ++ended;
        follow_up = &attach("MoverX", {{"amplitude", 10}});
        sender.destroy();
    });
    runTo(0.25);
    EXPECT_EQ(ended, 1);
    ASSERT_NE(follow_up, nullptr);
    EXPECT_DOUBLE_EQ(follow_up->phase(), 0);  // made during the frame: moves from the next
    runTo(1.5);
    EXPECT_EQ(ended, 1);
    // The follow-up took 100 as its offset and has run its full amplitude of 10.
    EXPECT_DOUBLE_EQ(box->x(), 110);
}

TEST_F(AnimatorTest, QueriesCountTheObjectsOwnAnimators) {
    Object& child = tree.create("Container", *box);
    EXPECT_FALSE(hasAnimators(*box));
    // An object without animators has nothing that ended, so both queries say no.
    EXPECT_FALSE(allAnimatorsEnded(*box));

    Animator& a = attach("MoverX", {{"amplitude", 1}, {"delay", 1}});
    attach("MoverX", {{"amplitude", 1}, {"periods", -1}}, &child);
    EXPECT_TRUE(hasAnimators(*box));
    EXPECT_TRUE(isAnimating(*box));  // waiting out its delay counts
    // One second of delay and one of movement.
    runTo(2);
    EXPECT_TRUE(a.ended());
    EXPECT_FALSE(isAnimating(*box));  // the child's endless animator does not count
    EXPECT_TRUE(allAnimatorsEnded(*box));

    // A disabled animator still belongs to the object but does not count as animating.
    Animator& held = attach("MoverY", {{"amplitude", 1}});
    held.set("enabled", false);
    EXPECT_FALSE(isAnimating(*box));
    // The ended mover and the disabled one; ending does not remove an animator.
    EXPECT_EQ(animatorsOf(*box).size(), 2u);
    // Clears the box alone: the animator on its child must survive.
    destroyAnimators(*box);
    EXPECT_FALSE(hasAnimators(*box));
    EXPECT_TRUE(hasAnimators(child));
}

// --- Custom animators ---

TEST_F(AnimatorTest, CustomFunctionGetsFullNameAndTimeAndGivesTheValue) {
    std::vector<std::string> names;
    std::vector<double> times;
    tree.registerAnimatorFunction("alpha_flicker", [&](const std::string& name, double time) {
        names.push_back(name);
        times.push_back(time);
        // Rises by 1 per frame of 1/64 s, so the value tells how many frames have passed since the
        // delay.
        return 100 + time * 64;
    });
    Animator& a = attach("AlphaChanger", {{"name", "flicker"},
                                          {"custom_func", "alpha_flicker"},
                                          {"offset", 0},
                                          {"amplitude", 255},
                                          {"delay", 0.5}});
    EXPECT_TRUE(names.empty());  // first called at a frame
    // The frame that ends the delay calls the function with time 0 and three more follow: four
    // calls, the last giving 100 + 3 = 103.
    runTo(0.5 + 3 * kFrame);
    ASSERT_EQ(names.size(), 4u);  // from the frame that ends the delay, at time 0
    EXPECT_EQ(names[0], "ch1.flicker");
    EXPECT_DOUBLE_EQ(times[0], 0);
    EXPECT_DOUBLE_EQ(times[3], 3 * kFrame);
    EXPECT_DOUBLE_EQ(box->alpha(), 103);  // the result itself, not offset + amplitude * it
    runTo(5);
    EXPECT_FALSE(a.ended());  // without periods it runs for ever

    // Registering again serves animators made from then on; the first keeps its function.
    tree.registerAnimatorFunction("alpha_flicker", [](const std::string&, double) { return 7.0; });
    // Had the animator switched to the new function, alpha would be exactly 7 here.
    runTo(5 + kFrame);
    EXPECT_GT(box->alpha(), 7);

    std::size_t count = tree.objectCount();
    EXPECT_THROW(attach("AlphaChanger", {{"custom_func", "no_such_flicker"}}), ScriptError);
    EXPECT_EQ(tree.objectCount(), count);
}

TEST_F(AnimatorTest, AFailingCustomFunctionDoesNotStopTheOthers) {
    tree.registerAnimatorFunction("broken", [](const std::string&, double) -> double {
        throw ScriptError("flicker state missing");
    });
    // Attached before the good animator, so an error that cut the frame short at this point would
    // leave the other at phase 0.
    attach("AlphaChanger", {{"name", "bad"}, {"custom_func", "broken"}});
    Animator& good = attach("MoverX", {{"amplitude", 1}});
    try {
        tree.advance(0.5, false);
        ADD_FAILURE() << "the error was swallowed";
    } catch (const ScriptError& e) {
        // The error reaches the caller of advance with the animator's full name in front, so that
        // a script's author can find it.
        EXPECT_EQ(std::string(e.what()), "'ch1.bad': flicker state missing");
    }
    // The throw came after the rest of the frame's work: this animator got its whole half second.
    EXPECT_DOUBLE_EQ(good.phase(), 0.5);
}

// --- Frame animation ---

TEST_F(AnimatorTest, FrameAnimationStepsThroughFramesAndStaysOnTheLast) {
    Object& strip = tree.create("ImageBox", tree.sceneRoot(), Table{{"frames", 4}});
    Animator& once = attach("FrameAnimation", {{"speed", 1}}, &strip);
    std::vector<double> shown;
    // The first entry runs no frame at all and reads what creation wrote. With 4 frames the index
    // is the whole part of phase * 4, held at 3 once the phase reaches 1.
    for (double t : {0.0, 0.25, 0.5, 0.75, 0.9, 1.0, 2.0}) {
        runTo(t);
        shown.push_back(strip.number("frame"));
    }
    EXPECT_EQ(shown, (std::vector<double>{0, 1, 2, 3, 3, 3, 3}));
    EXPECT_TRUE(once.ended());

    Object& loop = tree.create("ImageBox", tree.sceneRoot());
    // The frame count comes from the animator this time, as the image has none set. Attached at 2
    // s, it runs 0.5 s at speed 3, which is 1.5 periods of 3 frames.
    attach("FrameAnimation", {{"frames", 3}, {"periods", -1}, {"speed", 3}}, &loop);
    runTo(2.5);
    EXPECT_DOUBLE_EQ(loop.number("frame"), 1);  // 4.5 frames on: wrapped round once
}

// --- Retained animators across a reset ---

TEST_F(AnimatorTest, RetainedAnimatorKeepsItsPhaseAcrossAResetAndIsNotRestarted) {
    Object& lamp = tree.create("Container", tree.sceneRoot(), Table{{"name", "lamp"}});
    Table flicker{{"name", "glow__retain"}, {"offset", 0}, {"amplitude", 100}, {"periods", -1}};
    // References through ObjectRef can be asked whether their object still exists, which a plain
    // C++ reference could not tell after the reset.
    ObjectRef kept = attach("AlphaChanger", flicker, &lamp).ref();
    ObjectRef plain = attach("MoverX", {{"amplitude", 5}}, &lamp).ref();
    runTo(0.5);

    // What is created between beginSceneReset and finishSceneReset counts as the rebuilt scene.
    // Creating a retained name in between hands back the living animator under its new parent.
    tree.beginSceneReset();  // the entry point builds the lamp and its flicker again
    Object& lamp2 = tree.create("Container", tree.sceneRoot(), Table{{"name", "lamp"}});
    Table again = flicker;
    // A different amplitude shows that the old animator keeps its own properties: it stays at 100,
    // so phase 0.75 gives alpha 75 and not 5.25.
    again.set("amplitude", 7);
    Animator& back = attach("AlphaChanger", again, &lamp2);
    tree.finishSceneReset();

    EXPECT_TRUE(back.ref() == kept);
    EXPECT_FALSE(plain.exists());
    EXPECT_EQ(back.parent(), &lamp2);
    EXPECT_DOUBLE_EQ(back.phase(), 0.5);
    EXPECT_DOUBLE_EQ(back.number("amplitude"), 100);
    runTo(0.75);
    EXPECT_DOUBLE_EQ(back.phase(), 0.75);
    EXPECT_DOUBLE_EQ(lamp2.alpha(), 75);
}

// --- Driven by the platform ---

// A scene whose entry point hangs a retained flicker and a plain mover on a lamp.
class LampScene : public Scene {
public:
    explicit LampScene(ObjectTree& tree) : tree_(tree) {}
    // Runs again at a scene reset, so the same creation code serves the first build and the
    // rebuild.
    void activate(const std::string&, const std::string&) override {
        Object& lamp = tree_.create("Container", tree_.sceneRoot(), Table{{"name", "lamp"}});
        tree_.create(
            "AlphaChanger", lamp,
            Table{{"name", "glow__retain"}, {"offset", 0}, {"amplitude", 100}, {"periods", -1}});
        tree_.create("MoverX", lamp, Table{{"name", "sway"}, {"amplitude", 10}, {"periods", -1}});
    }

private:
    // Not owned: the tree belongs to the Platform and must outlive the scene.
    ObjectTree& tree_;
};

TEST(AnimatorPlatformTest, ResetHandsTheRetainedAnimatorBackRunningAndRebuildsTheOthers) {
    // Declared before the platform, so they are destroyed after it and the folders last as long as
    // it runs.
    testing_support::TempDir data, saves;
    PlatformConfig config = testing_support::configOf(data, saves);
    Platform platform(config);
    platform.log.setQuiet(true);
    platform.scenes.registerScene("ch1.Lamp",
                                  [&] { return std::make_unique<LampScene>(platform.tree); });
    platform.start();
    platform.scenes.switchTo("ch1.Lamp", "none");
    platform.step(0.25);  // built during this frame: runs from the next
    platform.step(0.25);
    platform.step(0.25);
    ObjectRef glow = platform.tree.findRef("ch1.glow__retain");
    ObjectRef sway = platform.tree.findRef("ch1.sway");
    ASSERT_TRUE(glow.exists());
    // Three steps of 0.25 s, the first of which built the scene, leave two that moved the
    // animator.
    EXPECT_DOUBLE_EQ(dynamic_cast<Animator&>(*glow).phase(), 0.5);

    // The scene is rebuilt within this call: the old sway is already gone before the next step.
    platform.scenes.reset();
    EXPECT_TRUE(platform.tree.findRef("ch1.glow__retain") == glow);
    EXPECT_FALSE(sway.exists());
    EXPECT_DOUBLE_EQ(dynamic_cast<Animator&>(*glow).phase(), 0.5);
    platform.step(0.25);
    EXPECT_DOUBLE_EQ(dynamic_cast<Animator&>(*glow).phase(), 0.75);
    EXPECT_DOUBLE_EQ(platform.tree.find("ch1.lamp")->alpha(), 75);
    // The plain animator was made anew, so it has the one step since the reset behind it, while
    // the retained one has three.
    EXPECT_DOUBLE_EQ(dynamic_cast<Animator&>(*platform.tree.find("ch1.sway")).phase(), 0.25);
}

TEST(AnimatorPlatformTest, StepAdvancesAnimatorsBeforeTheFrameCallAlsoWhilePaused) {
    testing_support::TempDir data, saves;
    PlatformConfig config = testing_support::configOf(data, saves);
    Platform platform(config);
    platform.log.setQuiet(true);
    Object& box = platform.tree.create("Container", platform.tree.root(), Table{{"name", "box"}});
    std::vector<double> seen;
    // Records where the box stands at the moment of the frame call.
    platform.entryPoints().update = [&](double) { seen.push_back(box.x()); };
    platform.tree.create("MoverX", box, Table{{"offset", 0}, {"amplitude", 8}, {"periods", -1}});
    platform.start();
    platform.step(0.25);
    platform.scenes.pause();
    platform.step(0.25);
    // The first step gives 8 * 0.25 = 2. Had the frame call come before the animators, the first
    // value would be 0; had the pause stopped them, the second would still be 2.
    EXPECT_EQ(seen, (std::vector<double>{2, 4}));
}

}  // namespace
}  // namespace platform
