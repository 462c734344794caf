/*
 * Drives harmonic animations in steps of 0.25 s and compares the animated property with values
 * worked out from sines. harmonicAnimator creates an event, or finds the one already running under
 * a name and points it at a new object. Update passes then move the property until the duration
 * ends or the object is gone. The last test calls genHarmonicAnimator directly to read its
 * parameter errors.
 */
#include "game/core/harmonic_animator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/game_test.h"

namespace {

using namespace event;

class HarmonicAnimatorTest : public testing_support::GameTest {
protected:
    platform::ObjectRef object(double x = 0) {
        platform::ObjectTree& tree = platform().tree;
        return tree.create("ImageBox", tree.root(), {{"x", x}}).ref();
    }
    void passes(int n) {
        for (int i = 0; i < n; ++i) update(0.25);
    }
};

TEST_F(HarmonicAnimatorTest, APropertyMovesByItsWeightedSumOfSines) {
    struct Case {
        const char* what;
        std::vector<Harmonic> harmonics;
        double amplitude, offset;
        bool inherit;
        double delay, start_x, expected;  // after 1 s
    };
    // A harmonic is a frequency and an amplitude, and the sum is divided by the total of the
    // absolute amplitudes. For {1, 2} and {3, -1} that total is 2 + 1 = 3, hence the division by
    // 3. With a total of 0 the property still goes to its offset, from 5 to 7.
    const Case cases[] = {
        {"one sine about the offset", {{1, 1}}, 10, 100, false, 0, 5, 100 + 10 * std::sin(1.0)},
        {"harmonics weighted by their share of the amplitudes",
         {{1, 2}, {3, -1}},
         6,
         0,
         false,
         0,
         5,
         6 * (2 * std::sin(1.0) - std::sin(3.0)) / 3},
        {"about the property's own value", {{2, 1}}, 1, 10, true, 0, 50, 60 + std::sin(2.0)},
        {"time starts after the delay", {{1, 1}}, 10, 0, true, 0.5, 50, 50 + 10 * std::sin(0.5)},
        {"amplitudes of 0 move nothing", {{1, 0}}, 10, 7, false, 0, 5, 7},
    };
    for (const Case& c : cases) {
        platform::ObjectRef o = object(c.start_x);
        HarmonicPtr h = harmonicAnimator(o, "x", c.harmonics, "",
                                         {.amplitude = c.amplitude,
                                          .offset = c.offset,
                                          .inherit_property = c.inherit,
                                          .delay = c.delay,
                                          .speed = 1.0,
                                          .duration = -1});
        passes(4);
        EXPECT_NEAR(o->x(), c.expected, 1e-9) << c.what;
        // Ended by hand, since a duration of -1 does not run out and the event would go on through
        // the passes of the next cases.
        destroy(h);
    }
}

TEST_F(HarmonicAnimatorTest, ItRunsForItsDurationAsksItsSpeedAndIsReAimedByName) {
    platform::ObjectRef bob = object(20);
    int asked = 0;
    HarmonicPtr h =
        harmonicAnimator(bob, "y", {{1, 1}}, "bob_float",
                         {.speed = [&](HarmonicEvent&) { return ++asked, 2.0; }, .duration = 1});
    passes(3);
    EXPECT_EQ(asked, 3);
    EXPECT_NEAR(bob->y(), std::sin(0.75 * 2), 1e-9);
    platform::ObjectRef other = object(0);
    other->set("y", 40);
    // The name matches a running event, so the same pointer comes back, now aimed at other. The
    // empty parameters leave its clock and duration alone: 0.75 s have gone, and the next pass
    // reaches 1.
    EXPECT_EQ(harmonicAnimator(other, "y", {{5, 1}}, "bob_float", {}), h);
    passes(1);  // the time runs out in this pass: nothing moves
    EXPECT_EQ(asked, 3);
    EXPECT_DOUBLE_EQ(other->y(), 40);
    EXPECT_FALSE(exists(h));

    HarmonicPtr gone = harmonicAnimator(other, "y", {{1, 1}}, "", {.speed = 1.0, .duration = -1});
    other->destroy();
    passes(1);
    EXPECT_FALSE(exists(gone));
}

TEST_F(HarmonicAnimatorTest, MissingParametersAreNamedInTheirOrder) {
    platform::ObjectRef o = object();
    platform::ObjectRef dead = object();
    dead->destroy();
    HarmonicParams full{.animated_object = o,
                        .property = "alpha",
                        .harmonics = {{1, 1}},
                        .speed = 1.0,
                        .duration = 1};
    struct Case {
        HarmonicParams params;
        const char* error;
    };
    // Works on a copy, so full stays valid and each case breaks exactly one parameter.
    auto with = [&](auto change) {
        HarmonicParams p = full;
        change(p);
        return p;
    };
    const Case cases[] = {
        {with([&](HarmonicParams& p) { p.animated_object = dead; }),
         "Parameter 'animated_object' must exist!"},
        {with([](HarmonicParams& p) { p.property = ""; }), "Parameter 'property' must be defined"},
        {with([](HarmonicParams& p) { p.property = "wobble"; }), "Parameter wobble does no exist!"},
        {with([](HarmonicParams& p) { p.harmonics.clear(); }),
         "Parameter 'harmonics' must be defined"},
        {with([](HarmonicParams& p) { p.duration.reset(); }),
         "Parameters 'f' and 'duration' must be defined!"},
        {with([](HarmonicParams& p) { p.speed = {}; }), "Parameter 'speed' must be defined"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(testing_support::errorOf([&] { genHarmonicAnimator(c.params); }), c.error);
    // A refused animator must leave no event behind.
    EXPECT_EQ(getNumEvents(), 0u);
}

}  // namespace
