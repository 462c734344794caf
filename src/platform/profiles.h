#pragma once
// The players' profiles: each one the saved values of the persisted variables, in
// `<save>/profiles/<folder>/profile.json`, listed in order by `<save>/profiles/index.json`.
// The folder names are made here ("p1", "p2", ...: the first number free on disk and in
// the list), never from the player's name. The current profile's folder is kept in the
// settings under "profile", which the game reads at start to load it again.
//
// A profile file has the signature "hopa-profile", a version, the player's "name" and a
// section "variables" of numbers and texts. Loading reads it into a staging record and
// applies it to the variables only once all of it validated; a file that fails is logged
// with its file and line and changes nothing.
//
// Decisions:
// - create() saves the current profile first, writes the new one at once (declared
//   defaults, so that it can be loaded before its first save) and makes it current.
// - A load that fails leaves the current profile current; change() is save, then load.
// - Removing the current profile leaves none current and the variables at their defaults.
// - save() without a current profile does nothing: there is nowhere to write.
// - Every file read (the index, a profile) that fails is restored from its backup when that
//   reads, with a warning (readSaveOrBackup, save_file.h).
// - The index read (or restored) is settled with the folders on disk: a profile whose folder
//   holds a save but is not listed (made after the backup, a kill between the profile and
//   the list, a list emptied by damage) is listed again, one whose folder holds no save is
//   dropped, each with a warning, and the list is written again at once when it changed.
// - A missing index, or one that fails with its backup, is rebuilt from the profile
//   folders on disk (by number), so that a damaged list loses no player's progress; the
//   index is written again at the next create or remove.
// - When the settings name no listed profile under "profile" (their file and its backup
//   unreadable or missing, a number, an unknown folder, a path), loadCurrent() loads the
//   profile saved last, if any, with a warning: a player on disk is never asked to start
//   again. Only a listed profile that does not load makes loadCurrent() fail.
// - A "profiles" that is a file is reported as such at start and by load().
// - The `.tmp` files that interrupted saves left are removed when the store opens.
// - The settings are saved whenever "profile" changes, once they have a file.
// - loadCurrent() with no profile on disk has nothing to load and succeeds: a player who
//   made no profile yet has lost nothing.
// - retire() keeps a profile's files: an unreadable profile may still be mended by hand.
//   The backup folder's name has a dot, so neither the list nor a folder scan takes it for
//   a profile, and its number may be given to a new profile.
// - While no profile is current the game runs on the placeholder profile kPlaceholder: the
//   variables at their defaults, kept by no save. Its name is no folder this store makes,
//   so nothing can load, save or remove it.
// - There is no separate sync before a save: the variables are the current profile's
//   record, and save() writes them as they stand.

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/value.h"

namespace platform {

class Log;
class Settings;
class Variables;

struct ProfileEntry {
    std::string folder;  // made by the platform
    std::string name;    // the player's name as given
    bool operator==(const ProfileEntry&) const = default;
};

class Profiles {
public:
    static constexpr const char* kFormat = "hopa-profile";
    static constexpr const char* kIndexFormat = "hopa-profiles";
    static constexpr int kVersion = 1;
    static constexpr const char* kFileName = "profile.json";
    static constexpr const char* kSetting = "profile";
    static constexpr const char* kPlaceholder = "DummyProfile";

    // Reads the index (failures are logged, see above); loads no profile.
    Profiles(std::filesystem::path save_dir, Variables& variables, Settings& settings, Log& log);
    Profiles(const Profiles&) = delete;
    Profiles& operator=(const Profiles&) = delete;

    // A new profile for the player; returns its folder, which becomes current. An empty
    // name raises ScriptError.
    std::string create(const std::string& player_name);
    // Makes a listed profile current with its saved values; false (and a logged error)
    // when it is not listed or its file fails, and then nothing changes.
    bool load(const std::string& folder);
    // Loads the profile that the settings name under "profile", else the one saved last
    // (see the top); false only when a listed profile named does not load.
    bool loadCurrent();
    // Saves the current profile, then loads the other one.
    bool change(const std::string& folder);
    // The current profile's variables back to their declared defaults.
    void reset();
    // Deletes a profile and its folder; ScriptError when it is not listed.
    void remove(const std::string& folder);
    // Takes a profile out of use and keeps its files: its folder is moved aside to
    // "<folder>.retired" ("<folder>.retired2", ... when taken) and it leaves the list; a
    // current profile, or the one the settings name, leaves none current. Returns the
    // backup folder, empty when there was no folder to move (or it would not move: logged).
    std::filesystem::path retire(const std::string& folder);
    // Every profile, in the order they were created.
    const std::vector<ProfileEntry>& list() const { return entries_; }
    // The current profile's folder and player name; "" when none.
    const std::string& current() const { return current_; }
    std::string currentName() const;
    // The current profile's folder, kPlaceholder while none is current.
    std::string directory() const { return current_.empty() ? kPlaceholder : current_; }
    // Writes the current profile's values atomically and marks the variables clean.
    void save();
    // Where a profile's file is.
    std::filesystem::path fileOf(const std::string& folder) const;

    // --- Watching the writes (crash tests and benchmarks) ---
    // Called with the text of every profile file written, once it stands under its name;
    // what it throws is logged as its own failure, and the save stands.
    void setOnWritten(std::function<void(std::string_view text)> fn) {
        on_written_ = std::move(fn);
    }
    // Called inside every profile file's write, just before its rename (atomic_file.h).
    void setBeforeRename(BeforeRename fn) { before_rename_ = std::move(fn); }

private:
    std::filesystem::path folderOf(const std::string& folder) const;
    std::filesystem::path indexFile() const;
    const ProfileEntry* find(const std::string& folder) const;
    std::string nextFolder() const;
    // The readable profiles on disk but those already known, by number.
    std::vector<ProfileEntry> scanFolders(const std::vector<ProfileEntry>& known = {}) const;
    void settleWithFolders();
    // The listed profile whose file was written last; "" when none has a file.
    std::string lastSaved() const;
    // What keeps the profiles folder from being used ("" when it is a folder or not made yet).
    std::string folderProblem() const;
    // The `.tmp` files of the index and the profiles that interrupted saves left behind.
    void removeStaleTemporaries() const;
    void writeIndex() const;
    void rememberCurrent();
    void writeProfile(const std::string& folder, const std::string& name,
                      const std::map<std::string, Value, std::less<>>& values) const;

    std::filesystem::path save_dir_;
    Variables& variables_;
    Settings& settings_;
    Log& log_;
    std::vector<ProfileEntry> entries_;
    std::string current_;
    std::function<void(std::string_view)> on_written_;
    BeforeRename before_rename_;
};

}  // namespace platform
