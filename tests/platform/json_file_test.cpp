/*
 * Tests the JSON reading shared by the data files: parsing with a file name for errors, a limit on
 * nesting, finding the line of a value by its path, and shortening quoted text. Faults must come
 * out as a data error that holds the file, the line and a reason of bounded length, even when the
 * text is huge or nested thousands of levels deep.
 */
#include "platform/json_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/error.h"

namespace platform {
namespace {

// `depth` lists inside each other, on one line.
std::string nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonFileTest, FaultsNameTheFileAndTheLine) {
    struct Case {
        std::string name;
        std::string text;
        int line;
        std::string message;  // after "<file>:<line>: "
    };
    // A megabyte of text without a closing quote; an error that quoted it whole would be as long.
    const std::string huge(1 << 20, 'x');
    const std::vector<Case> cases{
        {"syntax", "{\n  \"a\": 1,\n  \"b\": oops\n}", 3, "invalid JSON: syntax error"},
        {"a number beyond a double", "{\n\"a\": [1,\n 1e999]}", 3,
         "invalid JSON: number overflow parsing '1e999'"},
        {"nested beyond it", "{\"a\":\n" + nested(20000) + "}", 2,
         "invalid JSON: lists and objects nested deeper than 128 levels"},
        // What the message quotes of a text is cut short.
        {"a huge unclosed text", "\n\"" + huge, 2,
         "invalid JSON: syntax error while parsing value - invalid string: missing closing "
         "quote; last read: '\"" +
             std::string(kQuoteLimit - 1, 'x') + "...'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            parseJson(c.text, "f.json");
            ADD_FAILURE() << "parsed";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), "f.json");
            EXPECT_EQ(e.line(), c.line) << e.what();
            // Only the start is compared, so wording that follows it may differ.
            EXPECT_EQ(e.reason().substr(0, c.message.size()), c.message);
            EXPECT_LT(e.reason().size(), 2 * kQuoteLimit + 100);
        }
    }
    EXPECT_NO_THROW(parseJson(nested(kMaxJsonDepth), "f.json"));  // the limit itself reads
    // One level past the limit is refused, so the boundary is pinned from both sides.
    EXPECT_THROW(parseJson(nested(kMaxJsonDepth + 1), "f.json"), DataError);
}

TEST(JsonFileTest, ObjectsKeepTheOrderOfTheFileAndTheLastOfARepeatedKey) {
    // Past the size from which an object keeps an index of its keys, and below it.
    for (int count : {5, 40}) {
        SCOPED_TRACE(count);
        std::string text = "{";
        // Keys run downwards, k5 to k1 for a count of 5, so that file order differs from sorted
        // order.
        for (int i = count; i > 0; --i) text += "\"k" + std::to_string(i) + "\": " + "0, ";
        // The repeated k3 adds no new key, so with "last" there are count + 1 keys. For a count of
        // 5, k3 stays at index 5 - 3 = 2.
        text += "\"k3\": {\"inner\": [true, null]}, \"last\": \"x\"}";
        Json json = parseJson(text, "f.json");
        std::vector<std::string> keys;
        for (const auto& [key, value] : json.items()) keys.push_back(key);
        ASSERT_EQ(keys.size(), static_cast<std::size_t>(count) + 1);
        EXPECT_EQ(keys.front(), "k" + std::to_string(count));
        EXPECT_EQ(keys[static_cast<std::size_t>(count) - 3], "k3");  // its first place
        EXPECT_EQ(keys.back(), "last");
        EXPECT_EQ(json["k3"]["inner"][0], true);           // its last value
        EXPECT_EQ(json.dump(), Json::parse(text).dump());  // as the library reads it
    }
}

TEST(JsonFileTest, TheLineOfAMemberByItsPath) {
    // Spread over lines so that nearly each nested value begins on a line of its own; the last
    // line repeats the key "a".
    const std::string text =
        "{\n"
        "  \"a\": {\"x\": 1,\n"
        "         \"y\": [10,\n"
        "                [\"deep\", {\"z\": 3}],\n"
        "                12]},\n"
        "  \"b\": [{\"y\": 0}], \"a\": {\"w\": 5}\n"
        "}\n";
    struct Case {
        std::vector<std::string> path;
        int line;
    };
    // List positions are written as texts and count from 0. The result is 0 for a missing key, an
    // index past the end, a step into a plain number, and an empty path. A path that occurs only
    // in the first "a" still gives its line there.
    const Case cases[] = {
        {{"a"}, 2},           {{"a", "y"}, 3},
        {{"a", "y", "0"}, 3}, {{"a", "y", "1", "1", "z"}, 4},
        {{"a", "y", "2"}, 5}, {{"b", "0", "y"}, 6},
        {{"a", "w"}, 6},  // a repeated key: its last value is the one read
        {{"a", "y", "3"}, 0}, {{"c"}, 0},
        {{"a", "x", "0"}, 0}, {{}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.path));
        EXPECT_EQ(jsonLineOf(text, c.path), c.line);
    }
}

TEST(JsonFileTest, QuotesAreCutOnACharacterBoundary) {
    EXPECT_EQ(quoteCut("short"), "short");
    EXPECT_EQ(quoteCut(std::string(kQuoteLimit, 'a')), std::string(kQuoteLimit, 'a'));
    EXPECT_EQ(quoteCut("abcdef", 4), "abcd...");
    // Three bytes would end in the middle of the two-byte letter, so the cut moves back to two.
    // The literal is split because d, e and f are hex digits and would otherwise be read as part
    // of the escape before them.
    EXPECT_EQ(quoteCut("ab\xc3\xa9"
                       "def",
                       3),
              "ab...");  // not inside the two bytes of é
}

}  // namespace
}  // namespace platform
