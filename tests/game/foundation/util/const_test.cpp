/*
 * Checks the table of named constants, which can be read by text name through const_::get or
 * directly as C++ constants. The tests fix single values, the error for an unknown name, and the
 * agreement between the table and the lookup. Names are matched exactly, letter case included.
 */
#include "game/foundation/util/const.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/error.h"

namespace {

TEST(Const, ZeroValuedConstantsReadAsZeroWithoutError) {
    // A lookup that took 0 for "not found" would raise on these names.
    for (const char* name : {"MIN_ALPHA", "DELAYED_CALL_SKIP_FRAME", "COUNT_ZERO", "VAR_FALSE"}) {
        platform::Value v;
        ASSERT_NO_THROW(v = const_::get(name)) << name;
        EXPECT_TRUE(v.isNumber()) << name;
        // The fallback -1 differs from 0, so a value without a number cannot pass as zero.
        EXPECT_EQ(v.asNumber(-1), 0) << name;
    }
}

TEST(Const, UnknownNameRaisesWithTheNameQuoted) {
    // A misspelling, an empty name, the wrong letter case, and a spelling the table does not use:
    // it holds ANGLE_FOURTY_FIVE.
    for (const char* name : {"MAX_ALHPA", "", "max_alpha", "ANGLE_FORTY_FIVE"}) {
        try {
            const_::get(name);
            FAIL() << "no error for '" << name << "'";
        } catch (const platform::ScriptError& e) {
            EXPECT_EQ(std::string(e.what()), "Unknown constant '" + std::string(name) + "'");
        }
        EXPECT_FALSE(const_::has(name));
    }
}

TEST(Const, ValuesThatAreEasyToGetWrong) {
    struct Case {
        const char* name;
        // A double, since some values are fractions and 4294967295 does not fit a signed 32-bit
        // integer.
        double expected;
    } cases[] = {
        {"THIRD_OF_A_SECOND", 0.33},
        {"MAX_INT", 4294967295.0},
        {"ANIM_SPEED_INSTANT", 2000},
        {"ONE_MB", 1048576},
        {"BYTES_IN_MB", 1048576},
        {"CFG_TRUE", 1},
        {"VAR_TRUE", 1},
        {"ZORDER_BEHIND_ALL", -1},
        {"PERIODS_INFINITE", -1},
        {"ANGLE_FOURTY_FIVE", 45},
        {"FRACTION_OF_A_SECOND", 0.001},
        {"MOBILE_DEFAULT_TAP_SCALE", 1.6},
        {"SIX_AND_A_HALF_SECOND", 6.5},
        {"SECONDS_IN_DAY", 86400},
        {"KEY_F7", 118},
        {"KEY_F11", 122},
    };
    for (const Case& c : cases) EXPECT_EQ(const_::get(c.name).asNumber(), c.expected) << c.name;
    EXPECT_EQ(const_::THIRD_OF_A_SECOND, 0.33);
    EXPECT_EQ(const_::MAX_INT, 4294967295.0);
    EXPECT_EQ(const_::ANIM_SPEED_INSTANT, 2000);
}

TEST(Const, DigitKeysAreConsecutive) {
    // The digit codes have no gaps, so the key of digit 7 is KEY_0 + 7.
    for (int n = 0; n <= 9; ++n)
        EXPECT_EQ(const_::get("KEY_" + std::to_string(n)).asNumber(), const_::KEY_0 + n) << n;
}

TEST(Const, EmptyTextKeyIsTheOnlyText) {
    EXPECT_EQ(const_::get("EMPTY_TEXT_KEY"), platform::Value("{%s} {}"));
    EXPECT_EQ(const_::EMPTY_TEXT_KEY, "{%s} {}");
    int texts = 0;
    for (const const_::Entry& e : const_::entries) texts += e.is_text;
    EXPECT_EQ(texts, 1);
}

TEST(Const, HoldsEveryNameOnceAndEachReadsBack) {
    // Adding or removing a constant means changing this number too. Two entries with one name and
    // different values would fail below, because get returns a single value for a name.
    EXPECT_EQ(const_::entries.size(), 121u);
    for (const const_::Entry& e : const_::entries) {
        platform::Value v = const_::get(e.name);
        if (e.is_text)
            EXPECT_EQ(v.asText(), e.text);
        else
            EXPECT_EQ(v.asNumber(), e.number) << e.name;
    }
}

}  // namespace
