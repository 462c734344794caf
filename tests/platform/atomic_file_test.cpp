/*
 * Checks that a save replaces its file in one go: the new data goes to a temporary beside the
 * file, the old contents become the backup, and a rename puts the new file in place. A hook just
 * before that rename lets a test break off there as a crash would. Other tests cover blocked
 * paths, leftovers of broken saves, exact bytes and the kind of error raised.
 */
#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/error.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// A type of its own, so that the test can tell its own crash from an error raised by the writer.
struct SimulatedCrash : std::runtime_error {
    SimulatedCrash() : std::runtime_error("crash") {}
};

TEST(AtomicFileTest, SavesKeepThePreviousFileAsBackup) {
    TempDir dir;
    const fs::path file = dir.path() / "nested" / "save.json";  // folder made on the way
    writeFileAtomically(file, "first");
    EXPECT_EQ(readFile(file), "first");
    EXPECT_FALSE(fs::exists(backupPath(file)));

    // One generation is kept: after the third save the backup holds the second and the first is
    // gone.
    writeFileAtomically(file, "second");
    writeFileAtomically(file, "third");
    EXPECT_EQ(readFile(file), "third");
    EXPECT_EQ(readFile(backupPath(file)), "second");
    EXPECT_FALSE(fs::exists(temporaryPath(file)));
}

TEST(AtomicFileTest, CrashBeforeTheRenameLeavesTheOldFileWhole) {
    TempDir dir;
    const fs::path file = dir.path() / "save.json";
    writeFileAtomically(file, "old save");
    writeFileAtomically(file, "last save");

    bool hook_ran = false;
    auto crash = [&] {
        hook_ran = true;
        // The moment of the crash: new data complete on the side, old file in place.
        EXPECT_EQ(readFile(temporaryPath(file)), "new save");
        EXPECT_EQ(readFile(file), "last save");
        EXPECT_EQ(readFile(backupPath(file)), "last save");
        throw SimulatedCrash();
    };
    // The exception must come out unchanged and not be turned into a ScriptError.
    EXPECT_THROW(writeFileAtomically(file, "new save", crash), SimulatedCrash);
    ASSERT_TRUE(hook_ran);
    EXPECT_EQ(readFile(file), "last save");

    // The next save goes through despite the temporary left behind.
    writeFileAtomically(file, "after restart");
    EXPECT_EQ(readFile(file), "after restart");
    EXPECT_EQ(readFile(backupPath(file)), "last save");
}

// A folder where the file should be (a hand's mistake, a tool's) takes no save: the backup
// beside it is all that is left, and a save that cannot write keeps it as it was.
TEST(AtomicFileTest, ASaveThatCannotReplaceTheFileKeepsItsBackup) {
    for (const bool empty : {true, false}) {
        SCOPED_TRACE(empty ? "an empty folder" : "a folder with a file in it");
        TempDir dir;
        const fs::path file = dir.path() / "save.json";
        dir.write("save.json.bak", "the last good save");
        fs::create_directories(file);
        if (!empty) dir.write("save.json/note", "kept");
        // The second attempt starts from whatever the first left behind, and must not spoil the
        // backup either.
        for (int attempt = 0; attempt < 2; ++attempt)
            EXPECT_THROW(writeFileAtomically(file, "a new save"), ScriptError);
        EXPECT_EQ(readFile(backupPath(file)), "the last good save");
        EXPECT_TRUE(fs::is_directory(file));
        if (!empty) {
            EXPECT_EQ(dir.read("save.json/note"), "kept");
        }
        // Neither the temporary of the file nor that of its backup may stay after a failed save.
        EXPECT_FALSE(fs::exists(temporaryPath(file)));
        EXPECT_FALSE(fs::exists(temporaryPath(backupPath(file))));
    }
}

TEST(AtomicFileTest, TheBackupOfAnInterruptedSaveIsRemovedWithItsTemporary) {
    TempDir dir;
    const fs::path file = dir.path() / "save.json";
    writeFileAtomically(file, "saved");
    // The result tells whether there was something to remove; after a completed save there is not.
    EXPECT_FALSE(removeStaleTemporary(file));
    // The backup is written through a temporary too, so a broken save can leave this name behind.
    dir.write("save.json.bak.tmp", "half a backup");
    EXPECT_TRUE(removeStaleTemporary(file));
    EXPECT_FALSE(fs::exists(temporaryPath(backupPath(file))));
    EXPECT_EQ(readFile(file), "saved");
}

TEST(AtomicFileTest, ContentsRoundTripByteForByte) {
    TempDir dir;
    const fs::path file = dir.path() / "bytes";
    // Longer than 64 KiB, with a zero byte, a line feed and a 0xff, to catch a writer that stops
    // at a terminator, translates line ends or drops data in large files.
    std::string contents(70000, 'x');
    contents[10] = '\0';
    contents[20] = '\n';
    contents.back() = '\xff';
    writeFileAtomically(file, contents);
    EXPECT_EQ(readFile(file), contents);
    // Empty contents are a valid save and give an empty file.
    writeFileAtomically(file, "");
    EXPECT_EQ(readFile(file), "");
}

TEST(AtomicFileTest, FailuresNameThePath) {
    TempDir dir;
    // A plain file stands where the parent folder should be, so the folder cannot be made. The
    // error must name the file being saved, and the obstacle must stay untouched.
    dir.write("blocker", "a file where a folder should be");
    const fs::path file = dir.path() / "blocker" / "save.json";
    try {
        writeFileAtomically(file, "x");
        FAIL() << "expected ScriptError";
    } catch (const ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
    EXPECT_EQ(dir.read("blocker"), "a file where a folder should be");
}

TEST(AtomicFileTest, ReadingAMissingFileIsADataError) {
    TempDir dir;
    const fs::path file = dir.path() / "absent.json";
    try {
        // Reading raises DataError, which carries the path as a field, whereas a failed save
        // raises ScriptError.
        readFile(file);
        FAIL() << "expected DataError";
    } catch (const DataError& e) {
        EXPECT_EQ(e.file(), file.string());
    }
    EXPECT_THROW(readFile(dir.path()), DataError);  // a folder
}

}  // namespace
}  // namespace platform
