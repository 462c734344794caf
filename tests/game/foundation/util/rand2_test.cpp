/*
 * Checks a seeded generator that multiplies its seed by 16807 modulo 2^31 - 1 and returns the new
 * seed divided by that modulus. The seed is shared state of the running game, so the order of
 * calls in a test matters, and setting the same seed again replays the same values.
 */
#include "game/foundation/util/rand2.h"

#include <gtest/gtest.h>

#include <set>

#include "support/game_test.h"

namespace {

class Rand2Test : public testing_support::GameTest {};

TEST_F(Rand2Test, TheFirstValuesOfAGame) {
    EXPECT_NEAR(util::rand2(), 228222253.0 / 2147483647.0, 1e-15);
    EXPECT_EQ(util::rand2getSeed(), 228222253.0);
    EXPECT_NEAR(228222253.0 / 2147483647.0, 0.10627, 1e-5);
    // The next steps follow the same rule.
    double seed = 228222253.0;
    // The product stays below 2^46, which a double holds exactly, so the results can be compared
    // for equality.
    for (int i = 0; i < 5; ++i) {
        seed = std::fmod(seed * 16807, 2147483647.0);
        EXPECT_EQ(util::rand2(10, 20), 10 + seed / 2147483647.0 * 10);
    }
}

TEST_F(Rand2Test, SeedsAndTheirEdges) {
    struct Case {
        double given, seed;
    };
    // The seed becomes the absolute value plus one, which keeps 0 from being set directly. The
    // largest case must stay last, because the checks after the loop continue from its seed.
    const Case cases[] = {{0, 1}, {-5, 6}, {2147483646.0, 2147483647.0}};
    for (const Case& c : cases) {
        util::rand2seed(c.given);
        EXPECT_EQ(util::rand2getSeed(), c.seed);
    }
    // From 2^31 - 1 every step gives the seed 0 and r = 0.
    EXPECT_EQ(util::rand2(), 0);
    EXPECT_EQ(util::rand2(), 0);
    EXPECT_EQ(util::rand2getSeed(), 0);
}

TEST_F(Rand2Test, WholeNumbersCoverTheRangeWithHalfWeightEnds) {
    util::rand2seed(41);
    std::map<double, int> seen;
    for (int i = 0; i < 4000; ++i) ++seen[util::irand2(1, 4)];
    ASSERT_EQ(seen.size(), 4u);
    // Rounding 1 + 3r gives 1 only for r below 1/6 but 2 for r from 1/6 to 1/2, hence 4000 / 6 =
    // 667 and 4000 / 3 = 1333.
    EXPECT_NEAR(seen[1], 667, 120);
    EXPECT_NEAR(seen[2], 1333, 150);
    EXPECT_NEAR(seen[4], 667, 120);
    util::rand2seed(7);
    double r = util::rand2();
    util::rand2seed(7);
    EXPECT_EQ(util::irand2(), std::floor(r * 4294967296.0 + 0.5));
    util::rand2seed(7);
    EXPECT_EQ(util::rand2(3), r * 3);
}

TEST(Rand2PerGame, EachGameStartsFromTheSameSeed) {
    testing_support::TempDir dir;
    double first;
    {
        Game g(testing_support::configIn(dir));
        first = util::rand2();
        // A second draw moves the seed on, so a state carried over into the next game would show.
        util::rand2();
    }
    Game g(testing_support::configIn(dir));
    EXPECT_EQ(util::rand2(), first);
}

}  // namespace
