#include "platform/settings.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/atomic_file.h"
#include "platform/error.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

using testing_support::TempDir;

TEST(SettingsTest, KeysReadSetAndRemove) {
    Settings settings;
    EXPECT_TRUE(settings.get("volume").isNil());
    EXPECT_FALSE(settings.has("volume"));
    settings.set("volume", 0.5);
    settings.set("locale", "en");
    EXPECT_EQ(settings.get("volume"), Value(0.5));
    EXPECT_TRUE(settings.has("locale"));
    settings.remove("locale");
    settings.remove("never set");
    EXPECT_FALSE(settings.has("locale"));
    for (const Value& bad :
         {Value(true), tbl(), Value(), Value(std::numeric_limits<double>::infinity())})
        EXPECT_THROW(settings.set("volume", bad), ScriptError) << bad.toString();
    EXPECT_EQ(settings.get("volume"), Value(0.5));
}

TEST(SettingsTest, SaveAndLoadRoundTrip) {
    TempDir dir;
    Settings settings;
    EXPECT_FALSE(settings.load(dir.path()));  // first start: no file
    const Value values[] = {Value("say \"hi\"\nand\tgo \\ \xc3\xa9"),
                            Value(3),
                            Value(-2),
                            Value(0.1),
                            Value(1e300),
                            Value(""),
                            Value(-0.0)};
    for (std::size_t i = 0; i < std::size(values); ++i)
        settings.set("key" + std::to_string(i), values[i]);
    settings.save();

    Settings again;
    EXPECT_TRUE(again.load(dir.path()));
    EXPECT_EQ(again.values(), settings.values());
    const std::string text = dir.read("settings.json");
    EXPECT_NE(text.find("\"format\": \"hopa-settings\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"version\": 1"), std::string::npos) << text;
}

TEST(SettingsTest, SaveNeedsAFolder) {
    Settings settings;
    settings.set("a", 1);
    EXPECT_THROW(settings.save(), ScriptError);
}

TEST(SettingsTest, BadFilesAreReportedWithTheLineAndNotApplied) {
    struct Case {
        const char* name;
        const char* contents;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"syntax", "{\n  \"format\": \"hopa-settings\",\n  \"version\": 1\n  \"values\": {}\n}", 4,
         "parsing object"},
        {"cut short", "{\n  \"format\": \"hopa-settings\",\n  \"values\": {\n", 4, "unexpected"},
        {"not an object", "[1, 2]", 1, "top is not an object"},
        {"no signature", "{\"version\": 1, \"values\": {}}", 1, "no \"format\""},
        {"other signature", "{\n\"format\": \"hopa-profile\",\n\"version\": 1}", 2,
         "not a hopa-settings file"},
        {"newer version", "{\"format\": \"hopa-settings\",\n\"version\": 2,\n\"values\": {}}", 2,
         "unsupported hopa-settings version 2"},
        {"no values", "{\"format\": \"hopa-settings\", \"version\": 1}", 1, "no section"},
        {"value of a wrong kind",
         "{\"format\": \"hopa-settings\", \"version\": 1, \"values\": {\n"
         "  \"locale\": \"fr\",\n  \"volume\": [1]\n}}",
         3, "setting 'volume' is neither"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        Settings settings;
        settings.load(dir.path());
        settings.set("locale", "en");
        dir.write("settings.json", c.contents);
        try {
            settings.load(dir.path());
            ADD_FAILURE() << "expected DataError";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), (dir.path() / "settings.json").string());
            EXPECT_EQ(e.line(), c.line) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_EQ(settings.values().size(), 1u);
        EXPECT_EQ(settings.get("locale"), Value("en"));
    }
}

TEST(SettingsTest, SavingAfterABadFileKeepsItAsTheBackup) {
    TempDir dir;
    const auto file = dir.write("settings.json", "{ broken");
    Settings settings;
    EXPECT_THROW(settings.load(dir.path()), DataError);
    settings.set("volume", 1);
    settings.save();
    EXPECT_EQ(readFile(backupPath(file)), "{ broken");
    Settings again;
    EXPECT_TRUE(again.load(dir.path()));
    EXPECT_EQ(again.get("volume"), Value(1));
}

}  // namespace
}  // namespace platform
