/*
 * Checks the number helpers: rounding, the text form of doubles and its strict reading, colour
 * conversion, and random picks. The fixed results come from small case tables; the random picks
 * run with a Game in place.
 */
#include "game/foundation/util/numbers.h"

#include <gtest/gtest.h>

#include <set>

#include "support/game_test.h"

namespace {

using platform::Value;

TEST(UtilNumbers, RoundingGoesHalfUpwards) {
    struct Case {
        double num;
        int idp;
        double expected;
    };
    // A half goes towards positive infinity, so -2.5 gives -2 and not -3. The double nearest 1.005
    // lies slightly below it and stays under 100.5 when multiplied by 100, so it gives 1 and not
    // 1.01.
    const Case cases[] = {
        {2.5, 0, 3}, {-2.5, 0, -2}, {12.25, 1, 12.3}, {1.005, 2, 1}, {-0.4, 0, 0}};
    for (const Case& c : cases) EXPECT_EQ(util::round(c.num, c.idp), c.expected) << c.num;
    EXPECT_EQ(util::roundAsFloatInString(3.96, 1), "4.0");
    EXPECT_EQ(util::roundAsFloatInString(12, 0), "12.0");
    EXPECT_EQ(util::roundAsFloatInString(12.34, 1), "12.3");
}

TEST(UtilNumbers, NumberTextsAndTheirReading) {
    struct Case {
        double n;
        std::string text;
    };
    // Fourteen significant digits are kept. The last case has fifteen, and its final 5 is an exact
    // tie that goes to the even digit 4.
    const Case cases[] = {
        {0, "0"},   {3, "3"},        {2.5, "2.5"}, {1.0, "1"},
        {-1, "-1"}, {1e20, "1e+20"}, {0.1, "0.1"}, {123456789012345.0, "1.2345678901234e+14"}};
    for (const Case& c : cases) EXPECT_EQ(numberText(c.n), c.text);
    EXPECT_EQ(parseNumber(" -2.5e3 "), -2500);
    EXPECT_FALSE(parseNumber("12x"));
    EXPECT_FALSE(parseNumber("inf"));
    EXPECT_FALSE(parseNumber(""));
    EXPECT_FALSE(parseNumber("+1"));
    EXPECT_TRUE(isInt(3));
    EXPECT_FALSE(isInt(3.5));
}

TEST(UtilNumbers, HslToRgb) {
    struct Case {
        double h, s, l;
        std::array<double, 3> rgb;
    };
    // Hue runs over 255, so 85 and 170 are one and two thirds of the circle. Lightness 128 is just
    // above half, which leaves the weak channels at 2 * 128 - 255 = 1 instead of 0.
    const Case cases[] = {{0, 255, 128, {255, 1, 1}},
                          {85, 255, 128, {1, 255, 1}},
                          {170, 255, 128, {1, 1, 255}},
                          {0, 0, 77, {77, 77, 77}}};
    for (const Case& c : cases) EXPECT_EQ(hslToRgb(c.h, c.s, c.l), c.rgb) << c.h;
}

TEST(UtilNumbers, ChoicesAndTheConditionalValue) {
    EXPECT_EQ(iif(Value(0), "a", "b"), Value("a"));  // 0 is true
    EXPECT_EQ(iif(Value(false), "a", "b"), Value("b"));
    EXPECT_EQ(iif(Value(), "a", "b"), Value("b"));
    testing_support::TempDir dir;
    Game game(testing_support::configIn(dir));
    EXPECT_EQ(randInt(1), 1);
    EXPECT_EQ(randInt(0), 0);
    EXPECT_EQ(randInt(-3), -3);
    // With five equally likely values, 200 draws miss a given one with a chance of 0.8^200, about
    // 4e-20. The equality also rules out 0 and 6.
    std::set<std::int64_t> seen;
    for (int i = 0; i < 200; ++i) seen.insert(randInt(5));
    EXPECT_EQ(seen, (std::set<std::int64_t>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(randomChoice(platform::Table()).isNil());
    EXPECT_EQ(randomChoice(platform::Table{Value("only")}), Value("only"));
}

}  // namespace
