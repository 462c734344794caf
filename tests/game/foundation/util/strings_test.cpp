/*
 * Checks the text helpers: changing the case form of names, splitting, cutting, trimming, joining
 * and replacing. The calls are made directly on literals, and only the delimiter check of stringTo
 * needs a Game, because it depends on a setting.
 */
#include "game/foundation/util/strings.h"

#include <gtest/gtest.h>

#include "support/game_test.h"

namespace {

using platform::Value;

// Keeps only the texts of the tokens, so that splits can be compared without their separators.
std::vector<std::string> pieces(const std::vector<Token>& tokens) {
    std::vector<std::string> out;
    for (const Token& t : tokens) out.push_back(t.piece);
    return out;
}

TEST(UtilStrings, CaseFormsOfNames) {
    EXPECT_EQ(camelize("hint_skip_speed"), "hintSkipSpeed");
    EXPECT_EQ(camelize("a__b"), "aB");
    EXPECT_EQ(camelize("trailing_"), "trailing");
    EXPECT_EQ(uncamelize("hintSkipSpeed"), "hint_skip_speed");
    // A leading capital gains an underscore too, so camelize does not bring every name back:
    // "_leading" has no capital to start from.
    EXPECT_EQ(uncamelize("Leading"), "_leading");
}

TEST(UtilStrings, SplittingKeepsEmptyPieces) {
    using V = std::vector<std::string>;
    EXPECT_EQ(pieces(split_to_token("a,,b", ",")), (V{"a", "", "b"}));
    EXPECT_EQ(pieces(split_to_token("a,", ",")), (V{"a", ""}));
    EXPECT_EQ(pieces(split_to_token("", ",")), (V{""}));
    // Without a separator the text is split at white space, and a run of it counts as one, unlike
    // the two commas above, which enclose an empty piece.
    EXPECT_EQ(pieces(split_to_token("a  b\tc")), (V{"a", "b", "c"}));
    auto tokens = split_to_token("x/y", "/");
    EXPECT_EQ(tokens[0].separator, "/");
    // The last piece has nothing after it, so its separator is unset.
    EXPECT_FALSE(tokens[1].separator);
    platform::Table t = getTableFromString("");
    EXPECT_EQ(t.length(), 1u);
    EXPECT_EQ(t.get(1), Value(""));
    t = getTableFromString("a/b", "/");
    EXPECT_EQ(t.length(), 2u);
    EXPECT_EQ(t.get(2), Value("b"));
}

TEST(UtilStrings, CuttingTexts) {
    EXPECT_EQ(stringAfter("data/video/clip", "video/"), "clip");
    EXPECT_EQ(stringAfter("data/clip", "video/"), "data/clip");
    EXPECT_EQ(stringTo("chapter1.Riverside", "."), "chapter1");
    EXPECT_EQ(stringTo("nodot", "."), "nodot");
    // A number is turned into its text first, so 12.5 is cut as "12.5".
    EXPECT_EQ(stringTo(12.5, "."), "12");
    EXPECT_EQ(getTrimmedString("  a b \n"), "a b");
    EXPECT_EQ(getStringItemsFromSimpleTable(platform::Table{Value(1), Value("x"), Value(true)}),
              "1,x,true");
    EXPECT_EQ(getStringItemsFromSimpleTable(platform::Table()), "");
}

TEST(UtilStrings, ReplaceAllReplacesEachOccurrenceOnce) {
    struct Case {
        const char* text;
        const char* what;
        const char* with;
        const char* expected;
    };
    // The search goes from left to right and resumes after each match: in "aaa" the first two
    // letters become "b" and the remaining "a" is too short to match.
    const Case cases[] = {
        {"%n% of %n%", "%n%", "3", "3 of 3"},
        {"%n%", "%n%", "<%n%>", "<%n%>"},  // the replacement is not searched again
        {"aaa", "aa", "b", "ba"},
        {"none here", "%n%", "3", "none here"},
        {"%n%%n%", "%n%", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(replaceAll(c.text, c.what, c.with), c.expected) << c.text;
}

TEST(UtilStrings, StringToChecksItsDelimiterInDeveloperMode) {
    testing_support::TempDir dir;
    Game game(testing_support::configIn(dir));
    EXPECT_EQ(stringTo("a..b", ".."), "a");  // no check outside developer mode
    // The setting is read at the time of the call, so the same cut that passed above now raises.
    game.platform().settings.set("developer_mode", 1);
    EXPECT_EQ(testing_support::errorOf([] { stringTo("a..b", ".."); }),
              "stringTo delimiter cannot have more than one character");
}

}  // namespace
