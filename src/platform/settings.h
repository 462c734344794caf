#pragma once
// The player's settings: keys to texts or numbers, kept in `settings.json` in the save
// folder beside the profiles. The file has the signature "hopa-settings", a version and
// a section "values".
//
// Decisions: a missing file is a first start, not an error. A file that does not parse or
// validate throws DataError (file and line) and nothing of it is applied; the folder is
// still remembered, so the next save replaces the bad file, which then stays as the
// backup. Values are kept in key order, so the file is the same for the same settings.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/value.h"

namespace platform {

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
    // folder; false when there is no file yet (the values stay as they are).
    bool load(const std::filesystem::path& save_dir);
    // Writes the file atomically; ScriptError before any load() (no folder known).
    void save() const;
    // The file load() named; empty before.
    const std::filesystem::path& file() const { return file_; }

private:
    std::map<std::string, Value, std::less<>> values_;
    std::filesystem::path file_;
};

}  // namespace platform
