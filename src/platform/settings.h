#pragma once
// The player's settings: keys to texts or numbers, kept in `settings.json` in the save
// folder beside the profiles. The file has the signature "hopa-settings", a version and
// a section "values".
//
// Decisions: a missing file (with no backup) is a first start, not an error. A file that
// does not parse or validate is restored from its backup when that reads
// (readSaveOrBackup, save_file.h), with a warning. When both fail, load() throws DataError
// (file and line) and nothing of either is applied; the folder is still remembered, so the
// next save replaces the bad file, which then stays as the backup, and lost() tells the
// profiles that the setting naming the player's profile is gone. Values are kept in key
// order, so the file is the same for the same settings. A `settings.json.tmp` left by an
// interrupted save is removed by load().

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/value.h"

namespace platform {

class Log;

class Settings {
public:
    static constexpr const char* kFileName = "settings.json";
    static constexpr const char* kFormat = "hopa-settings";
    static constexpr int kVersion = 1;

    Settings() = default;
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // Nothing when the key is absent.
    Value get(std::string_view key) const;
    // A finite number or a text; anything else raises ScriptError.
    void set(const std::string& key, const Value& value);
    bool has(std::string_view key) const;
    void remove(std::string_view key);
    // Every value, in key order.
    const std::map<std::string, Value, std::less<>>& values() const { return values_; }

    // Reads `<save_dir>/settings.json` in place of the current values and remembers the
    // folder; false when there is no file yet (the values stay as they are). A restore
    // from the backup is told to `log` when given.
    bool load(const std::filesystem::path& save_dir, Log* log = nullptr);
    // Writes the file atomically; ScriptError before any load() (no folder known).
    void save();
    // Whether a value changed since the last load() or save().
    bool changed() const { return changed_; }
    // The file load() named; empty before.
    const std::filesystem::path& file() const { return file_; }
    // Whether the last load() found a file that neither it nor its backup could read.
    bool lost() const { return lost_; }

private:
    std::map<std::string, Value, std::less<>> values_;
    std::filesystem::path file_;
    bool lost_ = false;
    bool changed_ = false;
};

}  // namespace platform
