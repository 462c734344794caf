/*
 * Saves settings into temporary folders, damages the files in chosen ways and loads them again, to
 * pin down what survives. A load ties the object to its folder, so it comes before a save even
 * when there is no file yet. A save keeps the file it replaces as the backup, and a later load
 * falls back on that backup when the main file fails. The tests tell the two apart by the value of
 * "volume": 2 in the file, 1 in the backup. When neither can be used, the load throws and the
 * values in memory stay as they were.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/error.h"
#include "platform/log.h"
#include "platform/save_file.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// Damage in place, as a disk fault or a hand edit would: no backup is made of the file.
void overwrite(const fs::path& file, const std::string& contents) {
    // The stream is a temporary, closed at the end of this statement, so the contents are in the
    // file before a caller loads it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << contents;
}

// Settings saved twice, so that the backup holds the first save: {"volume": 1}.
fs::path savedTwice(const TempDir& dir) {
    Settings settings;
    // Finds no file, but gives the object the folder that save() needs.
    settings.load(dir.path());
    settings.set("volume", 1);
    settings.save();
    // The second save turns the first into the backup and leaves 2 in the main file.
    settings.set("volume", 2);
    settings.save();
    return dir.path() / Settings::kFileName;
}

TEST(SettingsTest, KeysReadSetAndRemove) {
    Settings settings;
    EXPECT_TRUE(settings.get("volume").isNil());
    EXPECT_FALSE(settings.has("volume"));
    settings.set("volume", 0.5);
    settings.set("locale", "en");
    EXPECT_EQ(settings.get("volume"), Value(0.5));
    EXPECT_TRUE(settings.has("locale"));
    settings.remove("locale");
    // Removing a key that was never set does nothing and throws nothing.
    settings.remove("never set");
    EXPECT_FALSE(settings.has("locale"));
    // Only strings and finite numbers are accepted. A refused value throws before it replaces the
    // old one, so "volume" is still 0.5 after the loop.
    for (const Value& bad :
         {Value(true), tbl(), Value(), Value(std::numeric_limits<double>::infinity())})
        EXPECT_THROW(settings.set("volume", bad), ScriptError) << bad.toString();
    EXPECT_EQ(settings.get("volume"), Value(0.5));
}

TEST(SettingsTest, SaveAndLoadRoundTrip) {
    TempDir dir;
    Settings settings;
    EXPECT_FALSE(settings.load(dir.path()));  // first start: no file
    // Text that needs escaping or holds a two-byte UTF-8 character, numbers that need all their
    // digits or a large exponent, and the empty string, which must come back as a value and not as
    // a missing key.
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
    // Searched in the raw text, so the space after the colon is part of what is checked.
    EXPECT_NE(text.find("\"format\": \"hopa-settings\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"version\": 1"), std::string::npos) << text;
}

TEST(SettingsTest, SaveNeedsAFolder) {
    Settings settings;
    settings.set("a", 1);
    // No load came before, so there is no folder to write to.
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
        // Nothing was saved in this folder, so there is no backup to restore from and the load has
        // to throw.
        dir.write("settings.json", c.contents);
        try {
            settings.load(dir.path());
            ADD_FAILURE() << "expected DataError";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), (dir.path() / "settings.json").string());
            EXPECT_EQ(e.line(), c.line) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // In the last case a good "locale" of "fr" stands before the bad "volume". Finding "en"
        // here shows that values are applied only once the whole file has passed.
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
    // Works although the load threw, since the folder was already taken. The save backs up what is
    // in place without parsing it, so even unreadable text is kept.
    settings.save();
    EXPECT_EQ(readFile(backupPath(file)), "{ broken");
    Settings again;
    EXPECT_TRUE(again.load(dir.path()));
    EXPECT_EQ(again.get("volume"), Value(1));
}

TEST(SettingsTest, ADamagedFileIsRestoredFromItsBackup) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
        const char* reason;
    };
    // Well-formed JSON, so that only its depth can be the reason for refusing it.
    const std::string deep =
        "{\"format\": \"hopa-settings\", \"version\": 1, \"values\": {\"a\": " +
        std::string(20000, '[') + std::string(20000, ']') + "}}";
    const Case cases[] = {
        {"cut short", [](const fs::path& file) { overwrite(file, "{\"format\": \"hopa-set"); },
         "invalid JSON"},
        // Once 36 s and 6 GB to read: refused at the nesting limit.
        {"nested 20000 deep", [&](const fs::path& file) { overwrite(file, deep); },
         "nested deeper than 128 levels"},
        // Refused from its size, unread (a sparse file: nothing is written to the disk).
        {"100 MB", [](const fs::path& file) { fs::resize_file(file, 100 << 20); },
         "larger than the 8 MB"},
        {"missing", [](const fs::path& file) { fs::remove(file); }, "cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path file = savedTwice(dir);
        // Read before the damage, to compare both files with it after the restore.
        const std::string backup = readFile(backupPath(file));
        // A file that is gone leaves nothing to put aside, so this case expects no ".damaged"
        // file.
        const bool missing = std::string(c.name) == "missing";
        c.damage(file);
        Log log;
        log.setQuiet(true);
        Settings settings;
        // A restore counts as a successful load: it returns true, with the backup's 1 and not the
        // lost 2.
        EXPECT_TRUE(settings.load(dir.path(), &log));
        EXPECT_EQ(settings.get("volume"), Value(1));
        EXPECT_FALSE(settings.lost());
        ASSERT_EQ(log.recent().size(), 1u);
        EXPECT_EQ(log.recent().front().level, Log::Level::Warning);
        const std::string& note = log.recent().front().text;
        EXPECT_NE(note.find(file.string() + ":"), std::string::npos) << note;
        EXPECT_NE(note.find(c.reason), std::string::npos) << note;
        EXPECT_NE(note.find("restored from its backup " + backupPath(file).string()),
                  std::string::npos)
            << note;
        // The damaged file may be 40,000 characters on one line; the note must not quote it whole.
        EXPECT_LT(note.size(), 600u);
        // The file is the backup again; the backup stays; the damaged one is kept aside.
        EXPECT_EQ(readFile(file), backup);
        EXPECT_EQ(readFile(backupPath(file)), backup);
        EXPECT_EQ(fs::exists(file.string() + ".damaged"), !missing);
        EXPECT_FALSE(fs::exists(temporaryPath(file)));
    }
}

TEST(SettingsTest, WhenTheBackupFailsTooNothingIsAppliedAndTheSettingsAreLost) {
    TempDir dir;
    const fs::path file = savedTwice(dir);
    dir.write("settings.json", "{ broken");
    // Valid JSON with the wrong signature, so the backup fails for another reason than the main
    // file and the message must carry both.
    dir.write("settings.json.bak", "{\"format\": \"hopa-profile\"}");
    Settings settings;
    settings.set("locale", "en");
    try {
        settings.load(dir.path());
        ADD_FAILURE() << "expected DataError";
    } catch (const DataError& e) {
        // The error's file and line are those of the main file; the backup's appear only in the
        // text.
        EXPECT_EQ(e.file(), file.string());
        EXPECT_EQ(e.line(), 1);
        const std::string what = e.what();
        EXPECT_NE(what.find("; its backup fails too: " + backupPath(file).string() + ":1: not a"),
                  std::string::npos)
            << what;
    }
    EXPECT_TRUE(settings.lost());
    // Only the "locale" set before the load is left: no "volume" came in from either file.
    EXPECT_EQ(settings.values().size(), 1u);
    EXPECT_EQ(readFile(file), "{ broken");  // nothing written over either
    EXPECT_FALSE(fs::exists(file.string() + ".damaged"));
}

TEST(SettingsTest, AnInterruptedSaveLeavesNoTemporaryAfterTheNextLoad) {
    TempDir dir;
    const fs::path file = savedTwice(dir);
    Settings settings;
    settings.load(dir.path());
    settings.set("volume", 3);
    struct Crash {};
    // The callback throws once the temporary is written but before it replaces the file, as a
    // crash there would. A local type proves that the exception came from the callback.
    EXPECT_THROW(writeFileAtomically(file, "{ half", [] { throw Crash(); }), Crash);
    ASSERT_TRUE(fs::exists(temporaryPath(file)));
    Settings next;
    EXPECT_TRUE(next.load(dir.path()));
    // Neither the half-written text nor the 3, which was set but never saved, reaches the next
    // start.
    EXPECT_EQ(next.get("volume"), Value(2));
    EXPECT_FALSE(fs::exists(temporaryPath(file)));
}

TEST(SettingsTest, ASaveTooLargeToReadBackIsRefusedAndTheLastOneStays) {
    TempDir dir;
    const fs::path file = savedTwice(dir);
    Settings settings;
    settings.load(dir.path());
    // The string alone fills the limit, so the format, version and quotes around it take the file
    // past it.
    settings.set("notes", std::string(kMaxSaveBytes, 'n'));
    EXPECT_THROW(settings.save(), ScriptError);
    Settings again;
    again.load(dir.path());
    // The refusal comes before the main file is replaced, so the last good save still loads.
    EXPECT_EQ(again.get("volume"), Value(2));
    EXPECT_FALSE(fs::exists(temporaryPath(file)));
}

}  // namespace
}  // namespace platform
