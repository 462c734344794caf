/*
 * Drives a whole Platform frame by frame and checks when the profile and settings files get
 * written. The fixture builds the platform over two temporary folders, creates a profile and
 * enters a scene; a test then changes a variable or setting and triggers a timer, a scene switch,
 * a lock release or a loss of focus. Results are read back from the files on disk, not from the
 * platform's memory, and compared with the dirty flag and the log. Two tests walk tables of cases
 * and call SetUp again for each row, so each case gets a platform of its own.
 */
#include "platform/autosave.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/platform.h"
#include "platform/save_file.h"
#include "support/platform_config.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class Room : public Scene {
public:
    void activate(const std::string&, const std::string&) override {}
};

constexpr double kFrame = 1.0 / 60;

class AutosaveTest : public ::testing::Test {
public:
    // Also called by hand from the table loops. The platform, the current profile folder and
    // may_save are replaced, while the two temporary folders and what earlier cases left in them
    // remain.
    void SetUp() override {
        may_save = true;
        platform = std::make_unique<Platform>(testing_support::configOf(data, saves));
        platform->log.setQuiet(true);
        // Reads the flag at each call, so a case can forbid or allow saving in the middle of its
        // play.
        platform->entryPoints().canSyncProfile = [this] { return may_save; };
        for (const char* name : {"ch.Room", "ch.Hall"})
            platform->scenes.registerScene(name, [] { return std::make_unique<Room>(); });
        platform->start();
        platform->variables.declare("coins", 0);
        folder = platform->profiles.create("Ann");
        platform->scenes.switchTo("ch.Room", "none");
        // The switch asked for above gets its frame here, before a test makes its first change.
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) platform->step(kFrame);
    }
    // The cast cuts off the fraction, so adding 0.5 rounds to the nearest frame: 1.2 s gives 72.5,
    // which becomes 72 frames.
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
    // Follows the folder of the latest SetUp, so it must be asked again after each one.
    fs::path file() const { return platform->profiles.fileOf(folder); }
    // The coins the profile file holds; -1 when it holds none or does not read.
    double savedCoins() const {
        try {
            const SaveDocument doc =
                SaveDocument::read(file(), Profiles::kFormat, Profiles::kVersion);
            const SaveJson& vars = doc.section("variables");
            return vars.contains("coins") ? vars["coins"].get<double>() : -1;
        } catch (const std::exception&) {
            // A missing or broken file becomes a plain value here, so the cases that expect no
            // save can compare numbers without handling errors.
            return -1;
        }
    }
    int errorsWith(const std::string& text) const {
        int n = 0;
        // Adds one for each recent line that is both an error and holds the text, so a test can
        // demand exactly one report.
        for (const Log::Line& line : platform->log.recent())
            n += line.level == Log::Level::Error && line.text.find(text) != std::string::npos;
        return n;
    }

    // Declared before the platform so that they are destroyed after it: the folders outlive the
    // object that writes into them.
    testing_support::TempDir data, saves;
    std::unique_ptr<Platform> platform;
    std::string folder;
    bool may_save = true;
};

// Each case writes coins = 7 and then plays its moments: whether the profile then holds it.
TEST_F(AutosaveTest, SavesAChangedProfileAtItsSafePointsAndOnlyWhenItMay) {
    struct Case {
        const char* what;
        std::function<void(AutosaveTest&)> play;
        // Also decides the expected dirty flag, which must be its opposite.
        bool saved;
    };
    const std::vector<Case> cases = {
        {"no safe point within the period",
         [](AutosaveTest& t) { t.seconds(Autosave::kPeriod - 1); }, false},
        {"the period of play passed", [](AutosaveTest& t) { t.seconds(Autosave::kPeriod + 0.1); },
         true},
        {"a switch ended",
         [](AutosaveTest& t) {
             t.platform->scenes.switchTo("ch.Hall", "fade", 1);
             // Runs 72 frames, a little past the one-second fade, so that the end of the switch
             // falls inside the case.
             t.seconds(1.2);
         },
         true},
        {"a switch under way never saves",
         [](AutosaveTest& t) {
             // The fade has to last longer than the two periods played below; otherwise the switch
             // would end within the case and bring a save of its own.
             t.platform->scenes.switchTo("ch.Hall", "fade", 60);
             t.seconds(Autosave::kPeriod * 2);
         },
         false},
        {"a lock taken and released within a frame",
         [](AutosaveTest& t) {
             t.platform->scenes.lock();
             // No frame runs between the lock and its release, so the frame that follows finds the
             // scenes unlocked again and must still treat the release as a safe point.
             t.platform->scenes.unlock();
             t.frames(1);
         },
         true},
        {"a held lock keeps the timed save away",
         [](AutosaveTest& t) {
             t.platform->scenes.lock();
             t.seconds(Autosave::kPeriod * 2);
         },
         false},
        {"a lock released after many seconds saves at its release",
         [](AutosaveTest& t) {
             t.platform->scenes.lock();
             // Two whole periods pass under the lock, so the save is overdue by the time of the
             // release, and one frame must be enough for it.
             t.seconds(Autosave::kPeriod * 2);
             t.platform->scenes.unlock();
             t.frames(1);
         },
         true},
        {"a safe point the game forbids waits till it may",
         [](AutosaveTest& t) {
             t.may_save = false;
             t.platform->scenes.lock();
             t.platform->scenes.unlock();
             // The safe point passes while saving is forbidden. After the flag turns, one frame
             // without a new lock or switch must save, so the request has to be kept.
             t.frames(3);
             EXPECT_NE(t.savedCoins(), 7);
             t.may_save = true;
             t.frames(1);
         },
         true},
        {"the focus lost", [](AutosaveTest& t) { t.platform->setFocus(false); }, true},
        {"the focus lost while the game forbids",
         [](AutosaveTest& t) {
             t.may_save = false;
             t.platform->setFocus(false);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The test framework has already run this once, so even the first case starts on a second
        // platform.
        SetUp();
        platform->variables.set("coins", 7);
        c.play(*this);
        EXPECT_EQ(savedCoins() == 7, c.saved);
        // A save clears the dirty flag, and a case without a save must leave it set, or the change
        // would be lost to later safe points.
        EXPECT_EQ(platform->variables.dirty(), !c.saved);
    }
}

TEST_F(AutosaveTest, AnUnchangedProfileOrSettingsWriteNothing) {
    platform->variables.set("coins", 7);
    platform->settings.set("volume", 50);
    seconds(Autosave::kPeriod + 0.1);
    ASSERT_EQ(savedCoins(), 7);
    ASSERT_TRUE(fs::exists(platform->settings.file()));
    const std::uint64_t written = platform->autosave.profileSaves();
    // With both files gone, any later write shows itself by bringing a file back, even if it would
    // hold the same values.
    fs::remove(file());
    fs::remove(platform->settings.file());
    platform->variables.set("coins", 7);  // the same value: no change
    platform->settings.set("volume", 50);
    // From here each trigger is tried in turn: a lock release, the loss of focus and two full
    // periods of play.
    platform->scenes.lock();
    platform->scenes.unlock();
    platform->setFocus(false);
    seconds(Autosave::kPeriod * 2);
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_FALSE(fs::exists(platform->settings.file()));
    EXPECT_EQ(platform->autosave.profileSaves(), written);
}

TEST_F(AutosaveTest, ChangedSettingsAreSavedAtTheNextFrameAtMostOnceASecond) {
    platform->settings.set("volume", 10);
    frames(1);
    // A separate Settings object loads from the folder, so the checks see what was written and not
    // the platform's own copy.
    Settings read;
    read.load(saves.path());
    EXPECT_EQ(read.get("volume"), Value(10));
    platform->settings.set("volume", 20);  // a slider still moving
    // Half a second after the first write: too soon for a second one, so the file must still hold
    // 10.
    frames(30);
    read.load(saves.path());
    EXPECT_EQ(read.get("volume"), Value(10));
    seconds(Autosave::kSettingsPeriod);
    read.load(saves.path());
    EXPECT_EQ(read.get("volume"), Value(20));
}

// A save folder that takes no file: as root, whom permissions do not stop, the temporary's
// path is taken by a folder, which fails the same opening of the temporary.
void makeReadOnly(const fs::path& folder, const fs::path& temporary) {
    ::chmod(folder.c_str(), 0555);
    // Tries the permissions instead of asking who runs the test. The temporary stream is closed at
    // the end of the condition, before the probe is removed.
    const fs::path probe = folder / "probe";
    if (std::ofstream(probe)) {
        fs::remove(probe);
        ::chmod(folder.c_str(), 0755);
        // The inner folder keeps the temporary's path from being an empty folder that a plain
        // remove could clear away. Repeating the call for the next try does no harm.
        fs::create_directories(temporary / "taken");
    }
}

// The permissions come back first, since entries cannot be removed from a folder that is not
// writable. A temporary that was never made is no error for remove_all.
void makeWritable(const fs::path& folder, const fs::path& temporary) {
    ::chmod(folder.c_str(), 0755);
    fs::remove_all(temporary);
}

// A full disk: the temporary's path leads to /dev/full, whose every write fails with
// "No space left on device". A failed save removes its temporary, so each try is armed anew.
void fillDisk(const fs::path&, const fs::path& temporary) {
    std::error_code ec;
    // Looks at the link itself, not at its target. The check is needed because create_symlink
    // throws when the path is already taken, as when a try left the link in place.
    if (!fs::is_symlink(temporary, ec)) fs::create_symlink("/dev/full", temporary);
}

TEST_F(AutosaveTest, AFailedSaveIsLoggedOnceTheGameGoesOnAndTheOldFileStaysWhole) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&, const fs::path&)> arm, disarm;
    };
    const std::vector<Case> cases = {
        {"a full disk", fillDisk, [](const fs::path&, const fs::path& tmp) { fs::remove(tmp); }},
        {"a read-only save folder", makeReadOnly, makeWritable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        platform->variables.set("coins", 1);
        // Losing the focus writes coins = 1 at once, which gives the failing saves below an intact
        // older file to spare.
        platform->setFocus(false);
        platform->setFocus(true);
        ASSERT_EQ(savedCoins(), 1);
        const fs::path tmp = temporaryPath(file());
        platform->variables.set("coins", 2);
        for (int tries = 0; tries < 3; ++tries) {  // three safe points, each failing
            c.arm(file().parent_path(), tmp);
            platform->scenes.lock();
            platform->scenes.unlock();
            frames(1);
        }
        // Three failures but one line: repeats of the same trouble must not fill the log.
        EXPECT_EQ(errorsWith("progress not saved, the game goes on"), 1);
        EXPECT_EQ(savedCoins(), 1);
        EXPECT_TRUE(platform->variables.dirty());
        const std::uint64_t frame = platform->frame();
        seconds(1);
        // One second is 60 frames, and the counter must move by all of them although progress is
        // still unsaved.
        EXPECT_EQ(platform->frame(), frame + 60);
        // With the obstacle gone, the next safe point must write the value kept since the
        // failures, 2, and log the recovery.
        c.disarm(file().parent_path(), tmp);
        platform->scenes.lock();
        platform->scenes.unlock();
        frames(1);
        EXPECT_EQ(savedCoins(), 2);
        EXPECT_TRUE(platform->log.contains("progress saved again"));
    }
}

// A save that stands on disk is reported as saved, whatever fails after it: a watcher of the
// writes (the crash tests' copy of each save) that finds no room reports its own failure.
TEST_F(AutosaveTest, EachSaveReportsItsOwnResult) {
    // The watcher throws after the file is written, so the save must still return true and clear
    // the dirty flag, and the failure gets an error line of its own.
    platform->profiles.setOnWritten(
        [](std::string_view) { throw ScriptError("the copy of the save: No space left"); });
    platform->variables.set("coins", 3);
    EXPECT_TRUE(platform->autosave.saveProfile());
    EXPECT_EQ(savedCoins(), 3);
    EXPECT_FALSE(platform->variables.dirty());
    EXPECT_EQ(errorsWith("progress not saved"), 0);
    EXPECT_EQ(errorsWith("profile saved, but its watcher failed: the copy of the save"), 1);
}

}  // namespace
}  // namespace platform
