/*
 * Runs animation presets, presets made after a delay and alpha flickers on a stepped clock and
 * compares the animated properties with expected values. A table of presets, each case on its own
 * object, checks end value, arrival time and curve together; separate tests cover delay, name, a
 * scene reset and pauses. The flicker tests attach to a lamp from the scene's build callback, then
 * read the lamp's alpha beside the shared flicker state. That callback must be set before the room
 * is entered, since entering runs it.
 */
#include "game/foundation/objects/animation_presets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/foundation/foundation_fixture.h"
#include "game/foundation/objects/object_constructors.h"
#include "platform/animator.h"

namespace foundation_test {
namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Table;
using platform::Value;

constexpr double kFrame = 1.0 / 60;

using Preset = ObjectRef (*)(Object&, double, double, double, const std::string&);

class AnimationPresets : public FoundationTest {
protected:
    ObjectRef object(const char* property, double value) {
        Table p;
        p.set(property, value);
        return Container(p);
    }
};

// Each preset from c to dest: how its value stands half way through, and that it ends on
// dest exactly at its time and not a frame sooner.
enum Shape { Fast, Slow, Even };
struct PresetCase {
    const char* preset;
    Preset fn;
    const char* property;
    // The start c, the dest handed to the preset and the end really reached are separate because
    // sinRotate2 can finish a whole turn away from dest: from 370 towards 90 it ends on 450, which
    // is 90 + 360. The time that follows from rate is written out in seconds.
    double c, dest, rate, end, seconds;
    Shape shape;  // how the value stands half way through
};

// In these rows a preset without a 2 in its name takes 1 / rate seconds, so rate 4 gives 0.25, and
// one with a 2 takes the square root of 2 / rate, so rate 8 gives 0.5. A new row must finish
// within 1 second, because the sampling loop stops there.
std::vector<PresetCase> presetCases() {
    return {
        {"sinMoveX", sinMoveX, "x", 100, 300, 2, 300, 0.5, Fast},
        {"cosMoveX", cosMoveX, "x", 100, 300, 2, 300, 0.5, Slow},
        {"linMoveX", linMoveX, "x", 100, 300, 2, 300, 0.5, Even},
        {"sinMoveX2", sinMoveX2, "x", 100, 300, 8, 300, 0.5, Slow},
        {"sinMoveY", sinMoveY, "y", 0, -40, 4, -40, 0.25, Fast},
        {"cosMoveY", cosMoveY, "y", 0, -40, 4, -40, 0.25, Slow},
        {"linMoveY", linMoveY, "y", 0, -40, 2, -40, 0.5, Even},
        {"sinMoveY2", sinMoveY2, "y", 0, -40, 2, -40, 1, Slow},
        {"sinScaleX", sinScaleX, "scale_x", 1, 2, 1, 2, 1, Fast},
        {"cosScaleX", cosScaleX, "scale_x", 1, 2, 1, 2, 1, Slow},
        {"sinScaleX2", sinScaleX2, "scale_x", 1, 2, 2, 2, 1, Slow},
        {"sinScaleY", sinScaleY, "scale_y", 1, 0.5, 2, 0.5, 0.5, Fast},
        {"sinScaleY2", sinScaleY2, "scale_y", 1, 0.5, 8, 0.5, 0.5, Slow},
        {"sinResizerW", sinResizerW, "w", 10, 50, 1, 50, 1, Fast},
        {"sinResizerH", sinResizerH, "h", 10, 50, 1, 50, 1, Fast},
        {"sinFader", sinFader, "alpha", 255, 0, 4, 0, 0.25, Fast},
        {"sinFader2", sinFader2, "alpha", 0, 255, 2, 255, 1, Slow},
        {"sinRedChanger", sinRedChanger, "red", 255, 0, 2, 0, 0.5, Fast},
        {"sinGreenChanger", sinGreenChanger, "green", 255, 0, 2, 0, 0.5, Fast},
        {"sinBlueChanger", sinBlueChanger, "blue", 255, 0, 2, 0, 0.5, Fast},
        {"sinRedChanger2", sinRedChanger2, "red", 0, 210, 2, 210, 1, Slow},
        {"sinGreenChanger2", sinGreenChanger2, "green", 0, 180, 2, 180, 1, Slow},
        {"sinBlueChanger2", sinBlueChanger2, "blue", 0, 140, 2, 140, 1, Slow},
        {"linRotate", linRotate, "angle", 0, 90, 1, 90, 1, Even},
        {"sinRotate", sinRotate, "angle", 0, 90, 1, 90, 1, Fast},
        {"cosRotate", cosRotate, "angle", 0, 90, 1, 90, 1, Slow},
        {"sinRotate2 within the turn", sinRotate2, "angle", 370, 90, 2, 450, 1, Slow},
        {"sinRotate2 from a negative angle", sinRotate2, "angle", -30, 90, 2, -270, 1, Slow},
        {"sinRotate2b", sinRotate2b, "angle", 370, 90, 2, 90, 1, Slow},
    };
}

TEST_F(AnimationPresets, ReachTheirEndValuesAfterTheirTime) {
    const std::vector<PresetCase> cases = presetCases();
    std::vector<ObjectRef> objects;
    for (const PresetCase& c : cases) {
        objects.push_back(object(c.property, c.c));
        c.fn(*objects.back(), c.dest, c.rate, 0, "");
    }
    // The cases run side by side on one clock: walk it to each case's checkpoints.
    double now = 0;
    // The small tolerance absorbs the rounding that builds up in now, which could otherwise cause
    // an extra step at a checkpoint.
    auto walkTo = [&](double t) {
        while (now < t - 1e-9) {
            platform().step(kFrame);
            now += kFrame;
        }
    };
    std::vector<double> half(cases.size()), before(cases.size()), end(cases.size());
    // Half a frame of tolerance ties a checkpoint to its nearest frame: a case of 0.5 s is sampled
    // at frames 15, 29 and 30.
    for (double t = 0; t <= 1 + 1e-9; t += kFrame) {
        walkTo(t);
        for (std::size_t i = 0; i < cases.size(); ++i) {
            double v = objects[i]->number(cases[i].property);
            double s = cases[i].seconds;
            if (std::abs(t - s / 2) < kFrame / 2) half[i] = v;
            if (std::abs(t - (s - kFrame)) < kFrame / 2) before[i] = v;
            if (std::abs(t - s) < kFrame / 2) end[i] = v;
        }
    }
    // Goes half a second past the longest case, so that the last value read shows whether the
    // property stays at its end.
    walkTo(1.5);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const PresetCase& c = cases[i];
        double range = std::abs(c.end - c.c);
        // From 100 to 300 the middle is 200; standing at 150 gives (150 - 200) / 200 = -0.25,
        // which counts as Slow. For a falling value the sign is turned: from 0 to -40, standing at
        // -30 gives +0.25, which counts as Fast.
        double mid = c.c + (c.end - c.c) / 2;
        // How far past the middle the value stands half way through, as a share of the way.
        double ahead = (half[i] - mid) * (c.end > c.c ? 1 : -1) / range;
        EXPECT_NEAR(end[i], c.end, 1e-6) << c.preset;
        // A curve that slows into its end is very near it one frame early, hence the small bound:
        // a quarter sine over 60 frames is then still about 0.00034 of the way short.
        EXPECT_GT(std::abs(before[i] - c.end) / range, 1e-4) << c.preset << " arrived early";
        EXPECT_NEAR(objects[i]->number(c.property), c.end, 1e-6) << c.preset << " stays";
        switch (c.shape) {
            case Fast:
                EXPECT_GT(ahead, 0.05) << c.preset;
                break;
            case Slow:
                EXPECT_LT(ahead, -0.05) << c.preset;
                break;
            case Even:
                EXPECT_NEAR(ahead, 0, 1e-9) << c.preset;
                break;
        }
    }
}

TEST_F(AnimationPresets, DelayAndNameReachTheAnimator) {
    ObjectRef o = object("x", 100);
    ObjectRef a = sinMoveX(*o, 300, 2, 0.5, "slide");
    EXPECT_EQ(a->name(), "slide");
    // The whole delay passes without a change; rate 2 then needs another 0.5 s, and the extra
    // frame keeps rounding from leaving the value short.
    advance(0.5);
    EXPECT_EQ(o->x(), 100);
    advance(0.5 + kFrame);
    EXPECT_NEAR(o->x(), 300, 1e-6);
}

TEST_F(AnimationPresets, RetainedAnimatorGoesOnWhenTheEntryPointAttachesItAgain) {
    build = [](RoomScene&) {
        Table p{{"name", "lamp"}, {"x", 100}};
        sinMoveX(*Container(p), 300, 2, 0, "slide__retain");
    };
    enterRoom();
    ObjectRef slide = tree().findRef("test.slide__retain");
    advance(0.25);
    // The reset runs the build callback again, which calls the preset again. The reference taken
    // before it must still be the one in the tree, now under the lamp found there.
    platform().scenes.reset();
    EXPECT_EQ(tree().findRef("test.slide__retain"), slide);
    EXPECT_EQ(slide->parent(), tree().find("test.lamp"));
    advance(0.25 + kFrame);
    EXPECT_NEAR(tree().find("test.lamp")->x(), 300, 1e-6);  // on time: not started over
}

TEST_F(AnimationPresets, BrightnessChangersAreThreeUnnamedChannels) {
    ObjectRef o = object("red", 255);
    Rgb rgb = sinBrightnessChanger(*o, 0, 2, 0, "ignored");
    std::vector<std::string> kinds;
    for (const ObjectRef& a : rgb) {
        kinds.push_back(a->kind());
        EXPECT_TRUE(a->name().starts_with("__unnamed_")) << a->name();
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"RedChanger", "GreenChanger", "BlueChanger"}));
    // Both sets work on the same object, head for 0 and take 0.5 s (1 / 2, and the square root of
    // 2 / 8), so one check after that time covers them.
    Rgb again = sinBrightnessChanger2(*o, 0, 8, 0, "ignored");
    advance(0.5 + kFrame);
    for (const char* channel : {"red", "green", "blue"})
        EXPECT_NEAR(o->number(channel), 0, 1e-6) << channel;
    EXPECT_EQ(again[2]->kind(), "BlueChanger");
}

// A preset made when its delay ends starts from what shows then: a fade-out after a
// fade-in fades from full; one made while another fade still runs takes over from where
// that one stands; an object gone by then gets none; a pause holds the wait of an object
// held by a pausable parent, as it holds that object's animators.
TEST_F(AnimationPresets, APresetMadeWhenItsDelayEndsStartsFromWhatShowsThen) {
    // The preset is made inside the callback, so it takes its start value when the delay is over
    // and not when the wait is set up.
    auto fadeOutWhenDue = [](const ObjectRef& o, double delay) {
        whenDelayEnds(o, delay, [](Object& shown) { sinFader(shown, 0, 2); });
    };
    {
        SCOPED_TRACE("after a fade-in");
        ObjectRef o = object("alpha", 0);
        // The fade-in is full by 0.25 s. The fade-out starts at 1 s and takes 0.5 s, so the first
        // check is 0.1 s into it and the second is after its end.
        sinFader(*o, 255, 4);
        fadeOutWhenDue(o, 1);
        advance(1 + 0.1);
        EXPECT_GT(o->alpha(), 150) << "fading from full, not from the 0 it showed";
        advance(0.5);
        EXPECT_NEAR(o->alpha(), 0, 1e-6);
    }
    {
        SCOPED_TRACE("while another fade runs");
        ObjectRef o = object("alpha", 255);
        // This fade spans 0.25 s to 0.75 s, so the one made at 0.5 s meets it half way. The final
        // check lies past 0.75 s, where the older fade would have brought the value to 0.
        sinFader(*o, 0, 2, 0.25);
        whenDelayEnds(o, 0.5, [](Object& shown) { sinFader(shown, 255, 3); });
        advance(0.5);
        const double low = o->alpha();
        EXPECT_LT(low, 250);
        advance(2 * kFrame);
        EXPECT_GT(o->alpha(), low) << "it takes over at once, with no jump";
        EXPECT_LT(o->alpha(), low + 60);
        advance(0.5);
        EXPECT_NEAR(o->alpha(), 255, 1e-6) << "and ends where it was sent";
    }
    {
        SCOPED_TRACE("gone before its time");
        ObjectRef o = object("alpha", 255);
        int made = 0;
        whenDelayEnds(o, 0.5, [&made](Object&) { ++made; });
        o->destroy();
        advance(1);
        EXPECT_EQ(made, 0);
    }
    {
        SCOPED_TRACE("held by a pause");
        Table holder;
        ObjectRef pausable = PausableObject(holder);
        Table p{{"parent", Value(pausable)}, {"alpha", 255}};
        ObjectRef o = Container(p);
        fadeOutWhenDue(o, 0.5);
        platform().scenes.pause();
        advance(1);
        EXPECT_EQ(o->alpha(), 255) << "no fade while paused";
        platform().scenes.unpause();
        // The pause used up none of the delay, so the full 0.5 s wait and the 0.5 s fade both come
        // after it.
        advance(0.5 + 0.5 + kFrame);
        EXPECT_NEAR(o->alpha(), 0, 1e-6);
    }
}

// --- Flickers ---

class Flickers : public FoundationTest {
protected:
    Flickers() {
        game_.registerScene("test.Hall", [this] { return std::make_unique<RoomScene>(build); });
    }
    ObjectRef lamp;
    std::string flicker_name = "glow";
    bool soft = false;

    // Runs within the build callback, so lamp refers to the object of the latest build after a
    // scene entry or a reset.
    void attachOnLamp() {
        Table o{{"name", "lamp"}};
        lamp = Container(o);
        Table p{{1, Value(lamp)},
                {"name", flicker_name},
                {"offset", 100},
                {"amplitude", 100},
                {"speed", 5}};
        soft ? attachSoftAlphaFlicker(p) : attachAlphaFlicker(p);
    }
    // Soft and plain flickers live in separate maps, so soft must keep the value it had at
    // attaching until the state is read.
    FlickerStates& states() {
        return soft ? animationPresetsState().soft_alpha_flicker
                    : animationPresetsState().alpha_flicker;
    }
    // The key is the scene's location plus the name, as in test.Room.glow, unlike the tree path
    // test.glow. A missing state makes at() throw.
    FlickerState& state() { return states().at("test.Room." + flicker_name); }
};

TEST_F(Flickers, StayBetweenOffsetAndOffsetPlusAmplitude) {
    for (bool s : {false, true}) {
        soft = s;
        build = [this](RoomScene&) { attachOnLamp(); };
        enterRoom();
        double first = lamp->alpha();
        // One step of speed 5 from offset 100 gives 105; a lower value is accepted if the flicker
        // is already counting down.
        EXPECT_TRUE(first == 105 || (first < 105 && state().count_down)) << first;
        double low = 255, high = 0;
        bool changed = false;
        for (int frame = 0; frame < 600; ++frame) {
            platform().step(kFrame);
            low = std::min(low, lamp->alpha());
            high = std::max(high, lamp->alpha());
            changed = changed || lamp->alpha() != first;
        }
        EXPECT_GE(low, 100) << "soft " << s;
        EXPECT_LE(high, 200) << "soft " << s;
        EXPECT_TRUE(changed) << "soft " << s;
        EXPECT_EQ(state().location, "test.Room");
    }
}

TEST_F(Flickers, SoftFlickerFallsAllTheWayDown) {
    soft = true;
    build = [this](RoomScene&) { attachOnLamp(); };
    enterRoom();
    int lows = 0;
    for (int frame = 0; frame < 600; ++frame) {
        platform().step(kFrame);
        if (lamp->alpha() == 100) ++lows;
    }
    EXPECT_GT(lows, 3);
}

TEST_F(Flickers, HoldStillWhilePaused) {
    build = [this](RoomScene&) { attachOnLamp(); };
    enterRoom();
    std::string full = "test." + flicker_name;
    double now = alpha_flicker(full, 0);
    platform().scenes.pause();
    // The times passed in go up, yet the value must not move during the pause. A name without a
    // flicker gives 0.
    EXPECT_EQ(alpha_flicker(full, 1), now);
    EXPECT_EQ(alpha_flicker(full, 2), now);
    EXPECT_EQ(alpha_flicker("test.nothing", 0), 0);
}

TEST_F(Flickers, RetainedFlickerKeepsItsStateThroughAReset) {
    struct Case {
        const char* name;
        bool keeps;
    };
    for (const Case& c : {Case{"glow__retain", true}, Case{"glow", false}}) {
        flicker_name = c.name;
        build = [this](RoomScene&) { attachOnLamp(); };
        enterRoom();
        ObjectRef animator = tree().findRef(std::string("test.") + c.name);
        FlickerState& s = state();
        // Counting up from 150 towards 190 leaves room for a whole step, so a kept state reads 150
        // + 5 = 155 after the reset.
        s.current_value = 150;
        s.target_value = 190;
        s.count_down = false;
        platform().scenes.reset();
        if (c.keeps)
            EXPECT_EQ(state().current_value, 155);
        else
            EXPECT_LE(state().current_value, 105);  // started over from the offset
        EXPECT_EQ(lamp->alpha(), state().current_value) << c.name;
        EXPECT_EQ(tree().findRef(std::string("test.") + c.name) == animator, c.keeps) << c.name;
    }
}

TEST_F(Flickers, AnotherScenesAttachDropsTheFirstScenesStates) {
    build = [this](RoomScene&) { attachOnLamp(); };
    enterRoom();
    ASSERT_EQ(states().count("test.Room.glow"), 1u);
    platform().scenes.switchTo("test.Hall", "none");
    // A step of zero time carries out the requested switch without letting the clock move on.
    platform().step(0);
    EXPECT_EQ(states().count("test.Room.glow"), 0u);
    EXPECT_EQ(states().count("test.Hall.glow"), 1u);
}

}  // namespace
}  // namespace foundation_test
