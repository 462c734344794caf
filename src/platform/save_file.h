#pragma once
// The common shape of the platform's save files (settings, profiles, the profile index):
// JSON with a signature ("format"), a format version ("version") and named sections
// beside them. Reading checks the signature and the version before anything else, and the
// code validating a section reports a bad value with the file and the line where it sits
// (found only then, from the text kept for it). Nothing is applied here: callers read a
// document into a staging record and apply it only once all of it validated.
//
// Limits: reading costs time in proportion to the file; a file larger than kMaxSaveBytes
// is refused before it is read, and nesting deeper than kMaxJsonDepth before it is built
// (json_file.h). Writing refuses a save larger than kMaxSaveBytes, so that every save
// written reads back.
//
// Backups: readSaveOrBackup() reads a save, and its backup when the save itself fails (see
// there), with a warning naming both files.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/value.h"

namespace platform {

using SaveJson = nlohmann::ordered_json;
// Keys and list indices from the top of a document: {"variables", "coins"}, {"profiles", "0"}.
using SavePath = std::vector<std::string>;

// The largest save read or written. A profile holds some thousands of values of a few dozen
// bytes each, well under a megabyte; eight leave room to grow and refuse at once a file that
// only damage could make this large.
inline constexpr std::size_t kMaxSaveBytes = std::size_t{8} << 20;

class SaveDocument {
public:
    // Parses `text` as the contents of `file`. A syntax error, a top that is not an
    // object, a wrong signature or another version throws DataError with file and line;
    // so does a text beyond the limits above.
    SaveDocument(std::filesystem::path file, std::string_view text, std::string_view format,
                 int version);
    // Reads the file and parses it (DataError also when it cannot be read).
    static SaveDocument read(const std::filesystem::path& file, std::string_view format,
                             int version);

    const std::filesystem::path& file() const { return file_; }
    const SaveJson& root() const { return root_; }
    // A section that must be present and an object (list: an array); DataError otherwise.
    const SaveJson& section(const std::string& name) const;
    const SaveJson& list(const std::string& name) const;
    // The line of the member at `path`, 0 when the path names none.
    int lineOf(const SavePath& path) const;
    // Throws DataError for the member at `path`.
    [[noreturn]] void fail(const SavePath& path, const std::string& what) const;

private:
    const SaveJson& member(const std::string& name, SaveJson::value_t type,
                           const char* type_name) const;

    std::filesystem::path file_;
    std::string text_;
    SaveJson root_;
};

// The text of a save file: the signature and the version first, then the sections in
// their order. Invalid UTF-8 in a text is replaced rather than failing the save. A text
// larger than kMaxSaveBytes raises ScriptError: it would not read back.
std::string saveText(std::string_view format, int version, const SaveJson& sections);

// Runs `read` on a save. When it throws DataError and the save's backup (`<file>.bak`)
// reads, the backup's contents are put back over the file, the damaged file is kept as
// `<file>.damaged` (replacing an older one) for a mend by hand, and a warning names both
// files (given to `warn`); the backup itself stays. When the backup fails too, or there is
// none, the file's own DataError goes out, with the backup's reason added. A file that is
// missing while its backup is there counts as failed.
using SaveWarning = std::function<void(const std::string&)>;
void readSaveOrBackup(const std::filesystem::path& file, const SaveWarning& warn,
                      const std::function<void(const std::filesystem::path&)>& read);

// A stored value (number or text) as JSON: whole numbers are written without a fraction.
SaveJson toSaveJson(const Value& value);
// Stored values by name as a JSON object, in the map's order. Built in one pass: the
// ordered object's own insert searches its keys, which made a save cost the square of its
// values.
SaveJson toSaveJsonObject(const std::map<std::string, Value, std::less<>>& values);
// A JSON number (finite as a double) or string as a Value; nothing for any other JSON.
Value fromSaveJson(const SaveJson& json);

}  // namespace platform
