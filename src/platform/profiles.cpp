/*
 * Keeps a list of profiles and the name of the current one in memory, and mirrors both to disk:
 * one file per profile, an index, and a setting. Construction settles the list from the index or
 * the folders; later operations look profiles up in that list. Profile files are read into a
 * record first and reach the variables only when whole, while saving takes the variables' values
 * and writes them out. Changes to the current profile end in rememberCurrent(), which carries
 * `current_` into the settings.
 */
#include "platform/profiles.h"

#include <algorithm>
#include <map>
#include <system_error>

#include "platform/atomic_file.h"
#include "platform/error.h"
#include "platform/log.h"
#include "platform/save_file.h"
#include "platform/settings.h"
#include "platform/variables.h"

namespace platform {

namespace {

using SavedValues = std::map<std::string, Value, std::less<>>;

// What a profile file holds, read in full before anything of it is applied.
struct ProfileRecord {
    std::string name;
    SavedValues values;
};

// Only the names this store makes: "p" and a number without leading zeros. Anything else
// in an index could lead a path out of the save folder.
bool isProfileFolder(std::string_view folder) {
    // At most nine digits follow the "p", so folderNumber() can convert the name without
    // overflowing a long. "p12" passes; "p", "p0", "p012" and "p3.retired" do not.
    if (folder.size() < 2 || folder.size() > 10 || folder[0] != 'p' || folder[1] == '0')
        return false;
    return std::all_of(folder.begin() + 1, folder.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

long folderNumber(const std::string& folder) {
    return std::stol(folder.substr(1));
}

// Each doc.fail() must leave by throwing, since the lines after it use what was just checked. The
// caller then gets either a full record or none.
ProfileRecord readProfile(const std::filesystem::path& file) {
    SaveDocument doc = SaveDocument::read(file, Profiles::kFormat, Profiles::kVersion);
    ProfileRecord record;
    auto name = doc.root().find("name");
    if (name == doc.root().end()) doc.fail({}, "the profile has no \"name\"");
    if (!name->is_string()) doc.fail({"name"}, "the profile's \"name\" is not a text");
    record.name = name->get<std::string>();
    for (const auto& [key, json] : doc.section("variables").items()) {
        // A nil value here means that the JSON could not become a number or a text; one such
        // variable rejects the whole profile.
        Value value = fromSaveJson(json);
        if (value.isNil())
            doc.fail({"variables", key},
                     "variable '" + quoteCut(key) + "' is neither a finite number nor a text");
        record.values[key] = std::move(value);
    }
    return record;
}

// A profile's file, or its backup when the file fails (restored over it, with a warning).
ProfileRecord readProfileOrBackup(const std::filesystem::path& file, Log& log) {
    ProfileRecord record;
    readSaveOrBackup(
        file, [&log](const std::string& note) { log.warning(note); },
        [&record](const std::filesystem::path& path) { record = readProfile(path); });
    return record;
}

// Whether a profile's folder holds its file or the backup of it.
bool hasSave(const std::filesystem::path& file) {
    // Errors from the file system are taken as "not there". The backup alone is enough, because
    // readProfileOrBackup() can restore the file from it.
    std::error_code ec;
    return std::filesystem::exists(file, ec) || std::filesystem::exists(backupPath(file), ec);
}

std::string profileText(const std::string& name, const SavedValues& values) {
    SaveJson sections = SaveJson::object();
    sections["name"] = name;
    sections["variables"] = toSaveJsonObject(values);
    return saveText(Profiles::kFormat, Profiles::kVersion, sections);
}

// One bad entry fails the whole index, which sends the constructor to the backup and then to the
// folders. Entries keep the order of the file.
std::vector<ProfileEntry> readIndex(const std::filesystem::path& file) {
    SaveDocument doc = SaveDocument::read(file, Profiles::kIndexFormat, Profiles::kVersion);
    const SaveJson& list = doc.list("profiles");
    std::vector<ProfileEntry> entries;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The entry's position goes into the error's path, so that the message can point at the
        // entry that failed.
        const SavePath at{"profiles", std::to_string(i)};
        const SaveJson& item = list[i];
        if (!item.is_object()) doc.fail(at, "a profile entry is not an object");
        auto folder = item.find("folder");
        auto name = item.find("name");
        if (folder == item.end() || !folder->is_string() ||
            !isProfileFolder(folder->get<std::string>()))
            doc.fail(at, "a profile entry has no valid \"folder\"");
        if (name == item.end() || !name->is_string())
            doc.fail(at, "a profile entry has no text \"name\"");
        ProfileEntry entry{folder->get<std::string>(), name->get<std::string>()};
        // Folders identify profiles throughout, so two entries must not share one; player names
        // may repeat.
        for (const ProfileEntry& earlier : entries)
            if (earlier.folder == entry.folder)
                doc.fail(at, "profile '" + entry.folder + "' is listed twice");
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace

Profiles::Profiles(std::filesystem::path save_dir, Variables& variables, Settings& settings,
                   Log& log)
    : save_dir_(std::move(save_dir)), variables_(variables), settings_(settings), log_(log) {
    // With a plain file in the folder's place nothing below could work, so the list stays empty
    // and the object is still constructed.
    if (const std::string problem = folderProblem(); !problem.empty()) {
        log_.error(problem + ": no profile can be read or saved");
        return;
    }
    removeStaleTemporaries();
    // Neither index nor backup exists, as on a first start: the folders are listed, without a
    // warning. A folder not made yet gives an empty list.
    if (!hasSave(indexFile())) {
        entries_ = scanFolders();
        return;
    }
    // `entries_` is assigned only after readIndex() returns, so a failed read leaves it untouched
    // for the backup or the scan.
    try {
        readSaveOrBackup(
            indexFile(), [this](const std::string& note) { log_.warning(note); },
            [&](const std::filesystem::path& file) { entries_ = readIndex(file); });
    } catch (const DataError& e) {
        log_.error(std::string("profile list not read: ") + e.what() +
                   "; listing the profile folders instead");
        entries_ = scanFolders();
        return;
    }
    settleWithFolders();
}

std::string Profiles::create(const std::string& player_name) {
    if (player_name.empty()) throw ScriptError("a profile needs a player name");
    // Must come first: further down the variables are emptied for the new profile, and unsaved
    // progress of the current one would go with them. If this throws, nothing has been created.
    save();
    const std::string folder = nextFolder();
    // The profile's file is written before the index names it, so the list on disk does not name a
    // profile that has no save yet.
    writeProfile(folder, player_name, {});
    entries_.push_back({folder, player_name});
    try {
        writeIndex();
    } catch (...) {
        // Puts the list in memory back in line with the index on disk. The current profile and the
        // variables have not been touched yet.
        entries_.pop_back();
        throw;
    }
    variables_.loadValues({});
    current_ = folder;
    rememberCurrent();
    return folder;
}

bool Profiles::load(const std::string& folder) {
    // Only listed profiles are loaded, so a name that merely looks like a path is turned away
    // before fileOf() is used.
    if (!find(folder)) {
        const std::string problem = folderProblem();
        log_.error("no profile '" + quoteCut(folder) + "' to load" +
                   (problem.empty() ? "" : ": " + problem));
        return false;
    }
    ProfileRecord record;
    try {
        record = readProfileOrBackup(fileOf(folder), log_);
    } catch (const DataError& e) {
        log_.error(std::string("profile not loaded: ") + e.what());
        return false;
    }
    // From here on the record is complete. Before this point the failures return false with the
    // variables, `current_` and the setting as they were.
    variables_.loadValues(record.values);
    current_ = folder;
    rememberCurrent();
    return true;
}

// Tries the named profile, then the one saved last. If the settings say "p7" while only p1 and p2
// are listed and p2 was written later, it warns and loads p2. With no name, no profiles and
// settings that were not lost, it stays silent.
bool Profiles::loadCurrent() {
    const Value named = settings_.get(kSetting);
    const std::string folder = named.isText() ? std::string(named.asText()) : std::string();
    // A listed profile that does not load fails here, and so does any named while the
    // profiles folder cannot be used: no other would load.
    if (find(folder) || (!folder.empty() && !folderProblem().empty())) return load(folder);
    // The settings name no listed profile: the one saved last is the player's most likely.
    const std::string latest = lastSaved();
    // An empty reason means there is nothing to warn about. The branches tell apart a name not
    // listed, a value that is not text, and a name that is absent or blank.
    std::string why;
    if (!named.isNil() && !folder.empty())
        why = "the settings name profile '" + quoteCut(folder) + "', which is not listed";
    else if (!named.isNil() && !named.isText())
        why = settings_.file().string() + ": setting \"" + kSetting + "\" is " +
              quoteCut(named.toString()) + ", not the name of a profile's folder";
    else if (!latest.empty() || settings_.lost())
        why = "the settings name no profile";
    if (!why.empty()) {
        if (latest.empty())
            log_.warning(why);
        else
            log_.warning(why + "; loading '" + latest + "', the one saved last");
    }
    // When the one saved last does not load either, nothing more can be tried.
    if (!latest.empty()) load(latest);
    // True even when that load failed: load() has logged the error and changed nothing.
    return true;
}

bool Profiles::change(const std::string& folder) {
    // If saving throws, the other profile is not loaded and the current one keeps its values in
    // the variables.
    save();
    return load(folder);
}

void Profiles::reset() {
    // Touches only the variables; the profile's file keeps its old values until the next save().
    variables_.resetToDefaults();
}

void Profiles::remove(const std::string& folder) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const ProfileEntry& e) { return e.folder == folder; });
    if (it == entries_.end()) throw ScriptError("no profile '" + folder + "'");
    // The entry and its position are kept so that a failed index write can put it back exactly
    // where it was.
    const ProfileEntry removed = *it;
    const auto position = entries_.erase(it) - entries_.begin();
    try {
        // The index is written before the files are deleted: if writing fails, the profile is
        // still listed and its folder is intact.
        writeIndex();
    } catch (...) {
        entries_.insert(entries_.begin() + position, removed);
        throw;
    }
    std::error_code ec;
    std::filesystem::remove_all(folderOf(folder), ec);
    // A folder that will not go is only a warning, as the profile has already left the list.
    if (ec)
        log_.warning("profile folder '" + folderOf(folder).string() +
                     "' not removed: " + ec.message());
    if (current_ != folder) return;
    current_.clear();
    variables_.loadValues({});
    rememberCurrent();
}

std::filesystem::path Profiles::retire(const std::string& folder) {
    std::filesystem::path backup;
    std::error_code ec;
    // Only names this store makes lead to a path: the setting may hold anything.
    if (isProfileFolder(folder) && std::filesystem::exists(folderOf(folder), ec)) {
        backup = folderOf(folder + ".retired");
        // Looks for the first free name, so an earlier backup is not overwritten: p3 goes to
        // "p3.retired", and when that exists to "p3.retired2".
        for (int n = 2; std::filesystem::exists(backup, ec); ++n)
            backup = folderOf(folder + ".retired" + std::to_string(n));
        std::filesystem::rename(folderOf(folder), backup, ec);
        if (ec) {
            log_.warning("profile folder '" + folderOf(folder).string() +
                         "' not moved aside: " + ec.message());
            backup.clear();
        }
    }
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const ProfileEntry& e) { return e.folder == folder; });
    // Unlike in remove(), a failed index write is logged and the entry stays out of the list, so
    // retiring goes on to its end.
    if (it != entries_.end()) {
        entries_.erase(it);
        try {
            writeIndex();
        } catch (const std::exception& e) {
            log_.error(std::string("profile list not written: ") + e.what());
        }
    }
    // Both answers are needed: the settings may name a profile that never became current because
    // its file failed to load.
    const bool named = settings_.get(kSetting).asText() == folder;
    const bool was_current = current_ == folder;
    if (was_current) {
        current_.clear();
        variables_.loadValues({});
    }
    // Runs after `current_` was cleared. If only the setting named the folder, this replaces it
    // with the profile that is current, or removes it when none is.
    if (was_current || named) rememberCurrent();
    return backup;
}

std::string Profiles::currentName() const {
    const ProfileEntry* entry = find(current_);
    return entry ? entry->name : std::string();
}

void Profiles::save() {
    if (current_.empty()) return;
    // The name comes from the list, not from the profile's old file, so the index decides what is
    // written there.
    writeProfile(current_, currentName(), variables_.savedValues());
    // Reached only when the write did not throw, so values that failed to reach the disk are not
    // marked clean.
    variables_.markClean();
}

void Profiles::writeProfile(const std::string& folder, const std::string& name,
                            const SavedValues& values) const {
    const std::string text = profileText(name, values);
    // The hook runs for profile files only; writeIndex() passes none.
    writeFileAtomically(fileOf(folder), text, before_rename_);
    if (!on_written_) return;
    // The profile stands written: a watcher that fails (its copy finds no room) reports
    // its own failure, not the save's.
    try {
        on_written_(text);
    } catch (const std::exception& e) {
        log_.error(std::string("profile saved, but its watcher failed: ") + e.what());
    }
}

std::filesystem::path Profiles::fileOf(const std::string& folder) const {
    return folderOf(folder) / kFileName;
}

std::filesystem::path Profiles::folderOf(const std::string& folder) const {
    return save_dir_ / "profiles" / folder;
}

std::filesystem::path Profiles::indexFile() const {
    return save_dir_ / "profiles" / "index.json";
}

// The pointer leads into `entries_` and holds only until that list changes. An empty folder, as
// when no profile is current, matches no entry, since listed folders have names like "p1".
const ProfileEntry* Profiles::find(const std::string& folder) const {
    for (const ProfileEntry& entry : entries_)
        if (entry.folder == folder) return &entry;
    return nullptr;
}

std::string Profiles::nextFolder() const {
    for (long n = 1;; ++n) {
        std::string folder(1, 'p');
        folder += std::to_string(n);
        std::error_code ec;
        // The list and the disk are both checked, so a folder left behind without being listed is
        // not written over. With p1 listed and an unlisted p2 on disk, the answer is "p3".
        if (!find(folder) && !std::filesystem::exists(folderOf(folder), ec)) return folder;
    }
}

std::vector<ProfileEntry> Profiles::scanFolders(const std::vector<ProfileEntry>& known) const {
    std::vector<ProfileEntry> entries;
    std::error_code ec;
    // When the folder cannot be opened, the error code form gives an empty range, so the result is
    // an empty list and not an exception.
    for (const auto& item : std::filesystem::directory_iterator(save_dir_ / "profiles", ec)) {
        const std::string folder = item.path().filename().string();
        // The name is checked before a path is built from it. Retired folders fall out here
        // because of their dot.
        if (!isProfileFolder(folder) || !hasSave(fileOf(folder))) continue;
        // Skipped before the file is read, so profiles already known cost no parsing.
        if (std::any_of(known.begin(), known.end(),
                        [&](const ProfileEntry& e) { return e.folder == folder; }))
            continue;
        try {
            // Reading the profile is what recovers the player's name, and it may restore the file
            // from its backup. One that fails is left out without stopping the scan.
            entries.push_back({folder, readProfileOrBackup(fileOf(folder), log_).name});
        } catch (const DataError& e) {
            log_.warning(std::string("profile left out of the list: ") + e.what());
        }
    }
    // Directory order is unspecified, and sorting by text would put p10 before p2.
    std::sort(entries.begin(), entries.end(), [](const ProfileEntry& a, const ProfileEntry& b) {
        return folderNumber(a.folder) < folderNumber(b.folder);
    });
    return entries;
}

// An index may miss a profile made since it was written (its backup, a kill between the
// profile and the list, a list emptied by damage), or list one whose folder went: the
// folders on disk settle both, and the list settled is written at once.
void Profiles::settleWithFolders() {
    // Listed profiles keep their order and found ones follow by number. If the index says p3, p1,
    // p2, p1 has no save and p4 is on disk, the result is p3, p2, p4.
    std::vector<ProfileEntry> settled;
    for (const ProfileEntry& entry : entries_) {
        if (hasSave(fileOf(entry.folder)))
            settled.push_back(entry);
        else
            log_.warning("profile '" + entry.folder + "' (" + quoteCut(entry.name) +
                         ") is listed but its folder holds no save: dropped from the list");
    }
    // Sees only dropped entries, as `settled` holds nothing else yet; the loop below sets the flag
    // for added ones, so one of each still counts as a change.
    bool changed = settled.size() != entries_.size();
    for (ProfileEntry& found : scanFolders(settled)) {
        log_.warning("profile '" + found.folder + "' (" + quoteCut(found.name) +
                     ") was not listed: listed again from its folder");
        settled.push_back(std::move(found));
        changed = true;
    }
    entries_ = std::move(settled);
    if (!changed) return;
    // A failed write is only logged: the settled list in memory is good for this run.
    try {
        writeIndex();
    } catch (const std::exception& e) {
        log_.error(std::string("profile list not written: ") + e.what());
    }
}

std::string Profiles::lastSaved() const {
    std::string latest;
    std::filesystem::file_time_type latest_time;
    for (const ProfileEntry& entry : entries_) {
        std::error_code ec;
        const auto written = std::filesystem::last_write_time(fileOf(entry.folder), ec);
        // A profile without a readable time, such as one with only its backup left, is passed
        // over. On equal times the later entry in the list wins.
        if (ec || (!latest.empty() && written < latest_time)) continue;
        latest = entry.folder;
        latest_time = written;
    }
    return latest;
}

std::string Profiles::folderProblem() const {
    const std::filesystem::path folder = save_dir_ / "profiles";
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(folder, ec);
    // A folder that does not exist yet is no problem.
    if (!std::filesystem::exists(status) || std::filesystem::is_directory(status)) return "";
    return folder.string() + " is a file, not the profiles folder";
}

// Looks only beside the index and in folders with a profile's name, leaving other files alone. A
// folder that cannot be opened is passed over.
void Profiles::removeStaleTemporaries() const {
    removeStaleTemporary(indexFile());
    std::error_code ec;
    for (const auto& item : std::filesystem::directory_iterator(save_dir_ / "profiles", ec)) {
        const std::string folder = item.path().filename().string();
        if (isProfileFolder(folder)) removeStaleTemporary(fileOf(folder));
    }
}

// Writes the whole list as it stands in memory, so callers change `entries_` first and undo that
// themselves if this throws.
void Profiles::writeIndex() const {
    SaveJson list = SaveJson::array();
    for (const ProfileEntry& entry : entries_)
        list.push_back({{"folder", entry.folder}, {"name", entry.name}});
    SaveJson sections = SaveJson::object();
    sections["profiles"] = std::move(list);
    writeFileAtomically(indexFile(), saveText(kIndexFormat, kVersion, sections));
}

void Profiles::rememberCurrent() {
    // With no current profile the setting is removed, not left blank, so the next loadCurrent()
    // finds no value there.
    if (current_.empty())
        settings_.remove(kSetting);
    else
        settings_.set(kSetting, current_);
    // Without a file the change stays in memory, since there is nowhere to save it.
    if (settings_.file().empty()) return;
    try {
        settings_.save();
    } catch (const ScriptError& e) {
        log_.error(e.what());
    }
}

}  // namespace platform
