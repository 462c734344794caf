/*
 * Checks the random generator from outside: equal seeds give equal sequences, and the numbers for
 * some seeds are pinned so that recorded runs stay valid. Integer ranges include both ends, real
 * ranges leave out the upper one, and reversed or non-finite ranges raise a ScriptError. Seeds are
 * fixed in the statistical tests, so their outcome does not vary between runs.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "platform/error.h"

using platform::Random;

namespace {

// Advances the caller's generator, so a second call goes on where the first stopped.
std::vector<std::int64_t> draws(Random& random, int count, std::int64_t lo, std::int64_t hi) {
    std::vector<std::int64_t> out;
    for (int i = 0; i < count; ++i) out.push_back(random.integer(lo, hi));
    return out;
}

TEST(Random, SameSeedSameSequence) {
    Random a, b;
    a.seed(12345);
    b.seed(12345);
    EXPECT_EQ(draws(a, 50, 0, 1000), draws(b, 50, 0, 1000));
    // Also shows that the 50 integers before left both generators in the same state.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.real(-1, 1), b.real(-1, 1));

    b.seed(12346);
    a.seed(12345);
    EXPECT_NE(draws(a, 50, 0, 1000), draws(b, 50, 0, 1000));

    // Seeding again restarts; a fresh generator is seeded with 1.
    Random fresh;
    // This generator has been used with another seed, so equality with a fresh one shows that
    // seeding leaves no trace of earlier draws.
    a.seed(1);
    EXPECT_EQ(draws(fresh, 20, 1, 6), draws(a, 20, 1, 6));
}

// The numbers themselves are fixed, so that recorded runs replay on every platform.
TEST(Random, KnownSequence) {
    // A change to the generator or to the way its words are mapped onto a range breaks these
    // values, and with them the replay of recorded runs.
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    Random r;
    r.seed(1);
    // The full range hands the generator's words through, offset by 2^63.
    EXPECT_EQ(static_cast<std::uint64_t>(r.integer(kMin, kMax)), 0x33f2af6d0fc710c5u);
    // The word drawn here is 0x853b559647364cea; adding the lower bound, -2^63, flips its top bit
    // and gives the value below.
    EXPECT_EQ(static_cast<std::uint64_t>(r.integer(kMin, kMax)), 0x053b559647364ceau);
    EXPECT_EQ(static_cast<std::uint64_t>(r.integer(kMin, kMax)), 0x12f89756082a4514u);
    r.seed(42);
    EXPECT_EQ(draws(r, 5, 0, 99), (std::vector<std::int64_t>{42, 2, 9, 93, 76}));
    r.seed(7);
    EXPECT_DOUBLE_EQ(r.real(0, 1), 0.7005764821796896);
    EXPECT_DOUBLE_EQ(r.real(0, 1), 0.2787512294737843);
}

TEST(Random, IntegerBoundsAreIncluded) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    struct Case {
        std::int64_t lo, hi;
        bool every_value_seen;  // small ranges: all of them turn up in the draws
    };
    const Case cases[] = {
        {1, 3, true},           {0, 0, true},
        {-5, -2, true},         {-1, 1, true},
        {7, 7, true},           {0, 1, true},
        {kMax - 2, kMax, true}, {kMin, kMin + 2, true},
        {kMin, kMax, false},    {-1000000, 1000000, false},
    };
    Random random;
    random.seed(99);
    for (const Case& c : cases) {
        std::set<std::int64_t> seen;
        // Enough for the small ranges, the widest of which has four values.
        for (int i = 0; i < 400; ++i) {
            std::int64_t n = random.integer(c.lo, c.hi);
            ASSERT_GE(n, c.lo) << c.lo << ".." << c.hi;
            ASSERT_LE(n, c.hi) << c.lo << ".." << c.hi;
            seen.insert(n);
        }
        if (c.every_value_seen) {
            // This difference would overflow for kMin..kMax, so it is computed only for the small
            // ranges.
            EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.hi - c.lo + 1))
                << c.lo << ".." << c.hi;
        } else {
            // Among about two million values or more, 400 draws hardly ever repeat.
            EXPECT_GT(seen.size(), 390u) << c.lo << ".." << c.hi;
        }
    }
}

TEST(Random, RealStaysInTheHalfOpenRange) {
    struct Case {
        double lo, hi;
    };
    const Case cases[] = {
        {0, 1},
        {-3.5, 2.25},
        {100, 100.000001},
        {-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()},
        {1, std::nextafter(1.0, 2.0)},  // only lo itself lies in the range
    };
    Random random;
    random.seed(5);
    for (const Case& c : cases) {
        // Start at the opposite ends, so the first draw replaces both.
        double low = c.hi, high = c.lo;
        for (int i = 0; i < 500; ++i) {
            double x = random.real(c.lo, c.hi);
            ASSERT_GE(x, c.lo);
            ASSERT_LT(x, c.hi);
            low = std::min(low, x);
            high = std::max(high, x);
        }
        // Spread over the range, not stuck at one end.
        double span = c.hi / 2 - c.lo / 2;
        // When hi is the very next double after lo, each draw is lo and there is no spread to
        // measure.
        if (c.hi > std::nextafter(c.lo, c.hi)) {
            EXPECT_LT(low / 2 - c.lo / 2, span * 0.1) << c.lo << ".." << c.hi;
            EXPECT_GT(high / 2 - c.lo / 2, span * 0.9) << c.lo << ".." << c.hi;
        }
    }
    // Equal bounds are the exception to the open upper end: the bound itself comes back, without
    // an error.
    EXPECT_EQ(random.real(2.5, 2.5), 2.5);
}

TEST(Random, EmptyRangesAreErrors) {
    Random random;
    try {
        random.integer(5, 4);
        // Reached only when nothing was thrown.
        FAIL() << "5..4 drew a number";
    } catch (const platform::ScriptError& e) {
        EXPECT_STREQ(e.what(), "random range is empty: 5 > 4");
    }
    try {
        random.real(1.5, 0.5);
        FAIL() << "1.5..0.5 drew a number";
    } catch (const platform::ScriptError& e) {
        EXPECT_STREQ(e.what(), "random range is empty: 1.5 > 0.5");
    }
    // An infinite bound is refused although 0 is below it. NaN compares false with everything, so
    // a plain lo > hi test would let it through.
    EXPECT_THROW(random.real(0, std::numeric_limits<double>::infinity()), platform::ScriptError);
    EXPECT_THROW(random.real(std::nan(""), 1), platform::ScriptError);
}

}  // namespace
