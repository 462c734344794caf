/*
 * Holds settings in a sorted map and moves them to and from a validated JSON save file. load()
 * names the file that save() writes, so it must run first, even when it finds nothing to read.
 * Reading fills a separate map, which replaces the live one only after a whole file has passed.
 * set() and remove() raise the changed flag when the content really differs; a completed read or
 * save lowers it.
 */
#include "platform/settings.h"

#include <cmath>
#include <system_error>

#include "platform/atomic_file.h"
#include "platform/error.h"
#include "platform/log.h"
#include "platform/save_file.h"

namespace platform {

Value Settings::get(std::string_view key) const {
    auto found = values_.find(key);
    return found == values_.end() ? Value() : found->second;
}

void Settings::set(const std::string& key, const Value& value) {
    bool storable = value.isText() || (value.isNumber() && std::isfinite(value.asNumber()));
    if (!storable)
        throw ScriptError("setting '" + key + "' takes a number or a text, not " +
                          (value.isNumber() ? value.toString() : std::string(value.typeName())));
    // try_emplace leaves an existing value alone, so the old one can be compared: 5 over 5 changes
    // nothing, while a new key counts as a change.
    auto [at, made] = values_.try_emplace(key, value);
    if (!made && at->second == value) return;
    at->second = value;
    changed_ = true;
}

bool Settings::has(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Settings::remove(std::string_view key) {
    auto found = values_.find(key);
    if (found == values_.end()) return;
    values_.erase(found);
    changed_ = true;
}

bool Settings::load(const std::filesystem::path& save_dir, Log* log) {
    file_ = save_dir / kFileName;
    lost_ = false;
    removeStaleTemporary(file_);
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec) && !std::filesystem::exists(backupPath(file_), ec))
        return false;
    std::map<std::string, Value, std::less<>> staged;
    auto read = [&staged](const std::filesystem::path& file) {
        SaveDocument doc = SaveDocument::read(file, kFormat, kVersion);
        // The reader may run again on the backup after the main file failed halfway; keys already
        // staged from that one must go.
        staged.clear();
        for (const auto& [key, json] : doc.section("values").items()) {
            Value value = fromSaveJson(json);
            if (value.isNil())
                doc.fail({"values", key},
                         "setting '" + quoteCut(key) + "' is neither a text nor a finite number");
            staged[key] = value;
        }
    };
    try {
        readSaveOrBackup(
            file_,
            [log](const std::string& note) {
                if (log) log->warning(note);
            },
            read);
    } catch (const DataError&) {
        lost_ = true;
        throw;
    }
    values_ = std::move(staged);
    changed_ = false;
    return true;
}

void Settings::save() {
    if (file_.empty()) throw ScriptError("settings have no save folder: load them first");
    SaveJson sections = SaveJson::object();
    sections["values"] = toSaveJsonObject(values_);
    writeFileAtomically(file_, saveText(kFormat, kVersion, sections));
    // Comes after the write, so if that throws the changes stay marked as unsaved.
    changed_ = false;
}

}  // namespace platform
