/*
 * Checks how message texts are built and where they end up. error() and warning() share one rule:
 * with no arguments the text goes out as it stands, and with arguments it goes through the format
 * directives. errorOf turns a raised error back into its text, so failures are compared as plain
 * strings. The static assertions stop the build rather than the test run.
 */
#include "game/core/messages.h"

#include <gtest/gtest.h>

#include <string>

#include "support/game_test.h"

namespace {

using platform::Value;
using testing_support::errorOf;

TEST(Messages, ErrorRaisesTheTextUnchangedOrFormatted) {
    EXPECT_EQ(errorOf([] { error("100% done %s"); }), "100% done %s");
    EXPECT_EQ(errorOf([] {
                  error("Trying to get invalid key type ('%s') in TableVar object", "boolean");
              }),
              "Trying to get invalid key type ('boolean') in TableVar object");
    // A first argument that is nothing counts as none.
    EXPECT_EQ(errorOf([] { error("keep %s", Value()); }), "keep %s");
}

TEST(Messages, DirectivesFormatTheirArguments) {
    struct Case {
        std::string got, expected;
    };
    std::string data = "%s%d";  // data goes in as an argument, never as the format
    // Integer directives take 12.0 because it has a whole value, and the string "12" converts to a
    // number. In %6.2s the precision cuts first and the width pads after, so "abcdef" becomes "ab"
    // behind four spaces.
    const Case cases[] = {
        {messages::format("%d/%i/%u", 7, -3, 12.0), "7/-3/12"},
        {messages::format("%5d|%-5d|%05d|%+d|% d", 42, 42, 42, 42, 42),
         "   42|42   |00042|+42| 42"},
        {messages::format("%x %X %o %c", 255, 255, 8, 65), "ff FF 10 A"},
        {messages::format("%.2f %e %g %G", 3.14159, 1500.0, 0.0001, 1e20),
         "3.14 1.500000e+03 0.0001 1E+20"},
        {messages::format("%s %s %s %s", 2.5, true, Value(), "it"), "2.5 true nil it"},
        {messages::format("[%6.2s]", "abcdef"), "[    ab]"},
        {messages::format("%s and %%", data), "%s%d and %"},
        {messages::format("%d", "12"), "12"},
        {messages::format("%.3d", 7), "007"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(Messages, BadArgumentsAreNamed) {
    // The format string itself is argument #1, so the first value after it is reported as #2.
    EXPECT_EQ(errorOf([] { messages::format("%d", 1.5); }),
              "bad argument #2 to 'format' (number has no integer representation)");
    EXPECT_EQ(errorOf([] { messages::format("%s %f", 1, "x"); }),
              "bad argument #3 to 'format' (number expected, got string)");
}

// The format's directives are checked against the arguments when the program is built.
static_assert(messages::directiveCount("%s %d %%") == 2);
// Flags, width and precision belong to one directive. An unsupported letter or a lone % at the end
// gives -1 instead of a count.
static_assert(messages::directiveCount("%-08.3f") == 1);
static_assert(messages::directiveCount("%q") == -1);
static_assert(messages::directiveCount("end %") == -1);

class WarningTest : public testing_support::GameTest {};

TEST_F(WarningTest, WarningsGoToTheLog) {
    warning("plain 100%");
    warning("var %s value %s", "diary", "{a=");
    EXPECT_TRUE(logged("plain 100%"));
    EXPECT_TRUE(logged("var diary value {a="));
    EXPECT_EQ(platform().log.recent().back().level, platform::Log::Level::Warning);
}

}  // namespace
