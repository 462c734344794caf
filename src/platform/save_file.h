#pragma once
// The common shape of the platform's save files (settings, profiles, the profile index):
// JSON with a signature ("format"), a format version ("version") and named sections
// beside them. Reading checks the signature and the version before anything else and
// keeps the line of every member, so that the code validating a section reports a bad
// value with the file and the line where it sits. Nothing is applied here: callers read
// a document into a staging record and apply it only once all of it validated.

#include <filesystem>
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

class SaveDocument {
public:
    // Parses `text` as the contents of `file`. A syntax error, a top that is not an
    // object, a wrong signature or another version throws DataError with file and line.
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
    SaveJson root_;
    std::map<SavePath, int> lines_;
};

// The text of a save file: the signature and the version first, then the sections in
// their order. Invalid UTF-8 in a text is replaced rather than failing the save.
std::string saveText(std::string_view format, int version, const SaveJson& sections);

// A stored value (number or text) as JSON: whole numbers are written without a fraction.
SaveJson toSaveJson(const Value& value);
// A JSON number (finite as a double) or string as a Value; nothing for any other JSON.
Value fromSaveJson(const SaveJson& json);

}  // namespace platform
