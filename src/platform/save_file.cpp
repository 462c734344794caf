/*
 * Writes and reads signed, versioned JSON saves and falls back to a backup when a save is damaged.
 * A SaveDocument keeps the source text beside the parsed tree, so that a fault found later can
 * still be traced to its line through fail(). Callers normally pass a read function to
 * readSaveOrBackup, which may run it a second time on the backup and then restores the file. The
 * last functions convert single values between Value and JSON.
 */
#include "platform/save_file.h"

#include <unistd.h>

#include <cmath>
#include <system_error>
#include <utility>

#include "platform/atomic_file.h"
#include "platform/error.h"
#include "platform/json_file.h"

namespace platform {

namespace {

// A quoted value of a file (the signature or version found), cut short.
std::string shown(const SaveJson& json) {
    // The replace handler keeps dump() from throwing on invalid UTF-8, which would hide the fault
    // being reported.
    return quoteCut(json.dump(-1, ' ', false, SaveJson::error_handler_t::replace));
}

// Keeps a damaged save beside it for a mend by hand; best effort, as the backup is whole.
void keepDamaged(const std::filesystem::path& file) {
    // The error_code overloads report failures without throwing, so a failed step here does not
    // stop the restore that follows.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return;
    const std::filesystem::path kept(file.string() + ".damaged");
    // link() fails when its target exists, so an older kept file has to go first. Where a hard
    // link cannot be made, the contents are copied instead.
    std::filesystem::remove(kept, ec);
    if (::link(file.c_str(), kept.c_str()) == 0) return;
    std::filesystem::copy_file(file, kept, std::filesystem::copy_options::overwrite_existing, ec);
}

}  // namespace

SaveDocument::SaveDocument(std::filesystem::path file, std::string_view text,
                           std::string_view format, int version)
    : file_(std::move(file)) {
    // Checked before the text is copied and parsed. Exactly 8388608 bytes (8 << 20) still pass.
    if (text.size() > kMaxSaveBytes)
        throw DataError(file_.string(), 0,
                        "is larger than the " + std::to_string(kMaxSaveBytes >> 20) +
                            " MB that such a file may hold; not read");
    // The text must be stored before the first fail() below, since lineOf() searches it.
    text_ = std::string(text);
    root_ = parseJson(text_, file_.string());

    const std::string kind(format);
    if (!root_.is_object()) fail({}, "not a " + kind + " file: its top is not an object");
    auto signature = root_.find("format");
    if (signature == root_.end()) fail({}, "not a " + kind + " file: it has no \"format\"");
    if (*signature != kind)
        fail({"format"}, "not a " + kind + " file: its format is " + shown(*signature));
    // A missing version is reported at the top of the document, one of the wrong type at its own
    // line. A version written as 1.0 is a floating-point number in JSON and is refused.
    auto found = root_.find("version");
    if (found == root_.end() || !found->is_number_integer())
        fail(found == root_.end() ? SavePath{} : SavePath{"version"},
             "the " + kind + " file has no whole-number \"version\"");
    // Only an exact match passes, so older versions are refused like newer ones.
    if (*found != version)
        fail({"version"}, "unsupported " + kind + " version " + shown(*found) +
                              " (this build reads version " + std::to_string(version) + ")");
}

SaveDocument SaveDocument::read(const std::filesystem::path& file, std::string_view format,
                                int version) {
    return SaveDocument(file, readFile(file, kMaxSaveBytes), format, version);
}

// The reference points into this document's tree, so the document must outlive its use.
const SaveJson& SaveDocument::section(const std::string& name) const {
    return member(name, SaveJson::value_t::object, "an object");
}

const SaveJson& SaveDocument::list(const std::string& name) const {
    return member(name, SaveJson::value_t::array, "a list");
}

const SaveJson& SaveDocument::member(const std::string& name, SaveJson::value_t type,
                                     const char* type_name) const {
    auto found = root_.find(name);
    if (found == root_.end()) fail({}, "no section \"" + name + "\"");
    if (found->type() != type) fail({name}, "section \"" + name + "\" is not " + type_name);
    return *found;
}

int SaveDocument::lineOf(const SavePath& path) const {
    return jsonLineOf(text_, path);
}

void SaveDocument::fail(const SavePath& path, const std::string& what) const {
    throw DataError(file_.string(), path.empty() ? 1 : lineOf(path), what);
}

std::string saveText(std::string_view format, int version, const SaveJson& sections) {
    SaveJson doc = SaveJson::object();
    doc["format"] = format;
    doc["version"] = version;
    // The ordered object keeps the order of insertion, which puts the signature and version first.
    // Sections must not use those two names, as assigning by name would replace the values set
    // above.
    for (const auto& [name, section] : sections.items()) doc[name] = section;
    std::string text = doc.dump(2, ' ', false, SaveJson::error_handler_t::replace) + "\n";
    if (text.size() > kMaxSaveBytes)
        throw ScriptError("a " + std::string(format) + " file of " +
                          std::to_string(text.size() >> 20) + " MB is larger than the " +
                          std::to_string(kMaxSaveBytes >> 20) +
                          " MB that a save may hold: it would not read back");
    return text;
}

void readSaveOrBackup(const std::filesystem::path& file, const SaveWarning& warn,
                      const std::function<void(const std::filesystem::path&)>& read) {
    const std::filesystem::path backup = backupPath(file);
    try {
        // `read` must not leave half-applied state behind when it throws, because it may run again
        // on the backup. Only a DataError leads there; other exceptions pass through.
        read(file);
        return;
    } catch (const DataError& damaged) {
        std::error_code ec;
        if (!std::filesystem::exists(backup, ec)) throw;
        try {
            read(backup);
        } catch (const DataError& also) {
            // The file and line stay those of the save itself; the backup's failure is only added
            // to the reason.
            throw DataError(damaged.file(), damaged.line(),
                            damaged.reason() + "; its backup fails too: " + also.what());
        }
        std::string note =
            std::string(damaged.what()) + "; restored from its backup " + backup.string();
        // The backup has been read by now, so a ScriptError while restoring only changes the
        // warning. The damaged file is kept first, because the replacement puts the backup's
        // contents in its place.
        try {
            keepDamaged(file);
            replaceFileAtomically(file, readFile(backup, kMaxSaveBytes));
        } catch (const ScriptError& e) {
            note += " (read from the backup only: " + std::string(e.what()) + ")";
        }
        if (warn) warn(note);
    }
}

SaveJson toSaveJson(const Value& value) {
    if (value.isText()) return value.asText();
    // A value that is not text must be a number here. 3.0 is written as 3 and 0.5 stays as it is.
    // Negative zero stays a double, since an integer would lose its sign, and the finite test
    // comes before the cast, which is undefined for infinity or NaN.
    double n = value.asNumber();
    // Whole numbers within the exact range of a double read back as the same number.
    if (std::isfinite(n) && n == std::floor(n) && std::fabs(n) < 9007199254740992.0 &&
        !(n == 0 && std::signbit(n)))
        return static_cast<std::int64_t>(n);
    return n;
}

SaveJson toSaveJsonObject(const std::map<std::string, Value, std::less<>>& values) {
    SaveJson object = SaveJson::object();
    auto& members = object.get_ref<SaveJson::object_t&>();
    members.reserve(values.size());
    // The map's keys are distinct: appended as they come, none needs the search for its twin.
    for (const auto& [key, value] : values) members.emplace_back(key, toSaveJson(value));
    return object;
}

// Null, booleans, lists and objects give an empty Value, so callers can test for that instead of
// catching an error.
Value fromSaveJson(const SaveJson& json) {
    if (json.is_string()) return Value(json.get<std::string>());
    // A literal too large for a double reads as infinity, which no save could write back.
    if (json.is_number() && std::isfinite(json.get<double>())) return Value(json.get<double>());
    return Value();
}

}  // namespace platform
