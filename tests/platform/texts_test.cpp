#include "platform/texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/data_folder.h"
#include "platform/error.h"
#include "support/temp_dir.h"

using platform::DataError;
using platform::DataFolder;
using platform::Texts;

namespace {

class TextsTest : public ::testing::Test {
protected:
    TextsTest() : data_(temp_.path()), texts_(data_) {
        temp_.write("texts/en/ui.json",
                    R"({ "ui.ok": "OK", "ui.greeting": "Hello, %name%!", "plain": "in ui" })");
        temp_.write("texts/en/chapter1.json",
                    R"({ "lamp": "An old lamp", "ui.ok": "not here", "dog.bone": "dotted" })");
        temp_.write("texts/de/ui.json", R"({ "ui.ok": "Gut" })");
        temp_.write("texts/de/chapter1.json", R"({ "lamp": "Eine alte Lampe" })");
    }

    testing_support::TempDir temp_;
    DataFolder data_;
    Texts texts_;
};

TEST_F(TextsTest, KeysByNamespace) {
    struct Case {
        const char* key;
        const char* chapter;
        const char* text;
        bool exists;
    };
    const Case cases[] = {
        {"ui.ok", "chapter1", "OK", true},                    // ui keys come from ui.json
        {"ui.ok", "", "OK", true},                            // with no chapter too
        {"ui.greeting", "chapter1", "Hello, %name%!", true},  // placeholders stay
        {"lamp", "chapter1", "An old lamp", true},            // a key without a dot: the chapter
        {"lamp", "chapter2", "lamp", false},                  // another chapter has no such key
        {"lamp", "", "lamp", false},                          // no chapter: nothing to look in
        {"plain", "chapter1", "plain", false},                // not in the chapter's file
        {"dog.bone", "chapter1", "dog.bone", false},          // no file dog.json
        {"chapter1.lamp", "", "An old lamp", true},           // a chapter's key by its full name
        {"chapter1.lamp", "chapter2", "An old lamp", true},   // from any chapter
        {"chapter1.dog.bone", "chapter1", "dotted", true},    // the name ends at the first dot
        {".lamp", "chapter1", ".lamp", false},                // no name before the dot
        {"ui.missing", "chapter1", "ui.missing", false},      // a missing key gives itself
        {"{%s} {Any text}", "chapter1", "Any text", true},
        {"{%s} {}", "chapter1", "", true},
        {"{%s} {with {braces}}", "", "with {braces}", true},
        {"{%s} ui.ok", "chapter1", "OK", true},  // %s before a key gives its text
        {"{%s} lamp", "chapter1", "An old lamp", true},
        {"{%d} lamp", "chapter1", "{%d} lamp", false},  // other formats are not known
        // Text around the %s stays around the key's text.
        {"{[c:FFFF00]%s[/c]}ui.ok", "chapter1", "[c:FFFF00]OK[/c]", true},
        {"{<%s>} lamp", "chapter1", "<An old lamp>", true},
        {"{[c:FFFF00]%s[/c]}ui.missing", "", "{[c:FFFF00]%s[/c]}ui.missing", false},
        {"{%s %d} lamp", "chapter1", "{%s %d} lamp", false},  // a second conversion: unknown
        {"{%s} {unclosed", "chapter1", "{%s} {unclosed", false},
        {"", "chapter1", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(texts_.get(c.key, c.chapter), c.text) << c.key << " in " << c.chapter;
        EXPECT_EQ(texts_.exists(c.key, c.chapter), c.exists) << c.key << " in " << c.chapter;
    }
}

TEST_F(TextsTest, LocaleChange) {
    EXPECT_EQ(texts_.locale(), "en");
    EXPECT_EQ(texts_.get("lamp", "chapter1"), "An old lamp");
    texts_.setLocale("de");
    EXPECT_EQ(texts_.locale(), "de");
    EXPECT_EQ(texts_.get("ui.ok", "chapter1"), "Gut");
    EXPECT_EQ(texts_.get("lamp", "chapter1"), "Eine alte Lampe");
    EXPECT_EQ(texts_.get("ui.greeting", ""), "ui.greeting");  // no fallback to another locale
    texts_.setLocale("fr");  // a locale without files: every key is missing
    EXPECT_EQ(texts_.get("ui.ok", ""), "ui.ok");
    texts_.setLocale("en");
    EXPECT_EQ(texts_.get("ui.ok", ""), "OK");
    EXPECT_THROW(texts_.setLocale(""), platform::ScriptError);
    EXPECT_EQ(texts_.locale(), "en");
}

TEST_F(TextsTest, LocalizationCodesNameOnlyFolders) {
    struct Case {
        const char* code;
        const char* locale;  // nullptr: refused, the locale stays
    };
    const Case cases[] = {{"de", "de"},       {"", "en"},
                          {"pt-BR", "pt-BR"}, {"zh_TW", "zh_TW"},
                          {"../de", nullptr}, {"de/../../x", nullptr},
                          {"d e", nullptr},   {"averyveryverylongcode", nullptr}};
    for (const Case& c : cases) {
        texts_.setLocale("fr");
        if (c.locale) {
            texts_.setLocalization(c.code);
            EXPECT_EQ(texts_.locale(), c.locale) << c.code;
        } else {
            EXPECT_THROW(texts_.setLocalization(c.code), platform::ScriptError) << c.code;
            EXPECT_EQ(texts_.locale(), "fr") << c.code;
        }
    }
    texts_.setLocalization("");
    EXPECT_EQ(texts_.get("ui.ok", ""), "OK") << "the base language is the English texts";
}

TEST_F(TextsTest, FilesAreReadOnce) {
    EXPECT_EQ(texts_.get("lamp", "chapter1"), "An old lamp");
    temp_.write("texts/en/chapter1.json", R"({ "lamp": "changed" })");
    EXPECT_EQ(texts_.get("lamp", "chapter1"), "An old lamp");
    // A namespace first asked for after the change reads the file as it is then.
    temp_.write("texts/en/chapter2.json", R"({ "lamp": "second" })");
    EXPECT_EQ(texts_.get("lamp", "chapter2"), "second");
}

TEST_F(TextsTest, BadFileIsReportedOnceThenEmpty) {
    struct Case {
        std::string contents;
        int line;
        std::string message_part;
    };
    const std::string huge_key(1 << 20, 'k');
    const Case cases[] = {
        {"{\n  \"a\": \"x\",\n  \"b\": oops\n}", 3, "invalid JSON"},
        {"[\"not\", \"an object\"]", 0, "expected an object of texts"},
        {"{\n\"a\": \"x\", \"b\": 5 }", 0, "text of \"b\" is not a string"},
        {"{\n\"a\": \"x\",\n \"b\": 1e999 }", 3, "number overflow"},
        // A key of a megabyte is quoted in part.
        {"{\"" + huge_key + "\": 5 }", 0,
         "text of \"" + huge_key.substr(0, platform::kQuoteLimit) + "...\" is not a string"},
    };
    int n = 0;
    for (const Case& c : cases) {
        std::string chapter = "bad" + std::to_string(n++);
        std::filesystem::path file = temp_.write("texts/en/" + chapter + ".json", c.contents);
        try {
            texts_.get("a", chapter);
            ADD_FAILURE() << c.message_part << " was read";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), file.string());
            EXPECT_EQ(e.line(), c.line) << c.message_part;
            EXPECT_NE(std::string(e.what()).find(c.message_part), std::string::npos) << e.what();
            EXPECT_LT(std::string(e.what()).size(), file.string().size() + 200);
        }
        EXPECT_EQ(texts_.get("a", chapter), "a");  // nothing of the file was taken
        EXPECT_FALSE(texts_.exists("a", chapter));
    }
    EXPECT_EQ(texts_.get("ui.ok", ""), "OK");  // other namespaces are not touched
}

TEST_F(TextsTest, ChapterNamesStayInsideTheDataFolder) {
    EXPECT_THROW(texts_.get("lamp", "../../../outside"), platform::ScriptError);
}

}  // namespace
