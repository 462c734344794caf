#pragma once
// The game's data folder (data/): every path built from data is resolved here and refused
// when it would leave the folder, lexically ("..", absolute paths) or through a symbolic
// link that points outside.
//
// Paths are relative to the folder and use '/' between parts; "" and "." name the folder
// itself. Errors: a path that leaves the folder raises ScriptError("path leaves the data
// folder: <path>"); a file or folder that is missing or unreadable raises DataError naming
// its absolute path.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace platform {

class DataFolder {
public:
    // A relative root is taken from the current folder ("" is the current folder itself).
    explicit DataFolder(std::filesystem::path root);

    // The folder as an absolute, normalised path.
    const std::filesystem::path& root() const { return root_; }
    // The absolute path of a relative one; ScriptError when it is absolute or leaves the folder.
    std::filesystem::path resolve(const std::string& relative) const;
    // Whether a file or folder exists there; false, not an error, for a path that leaves.
    bool exists(const std::string& relative) const;
    // The absolute path of a file or folder that exists there, nothing when none does:
    // the check and resolve() in one, for a caller that goes on to use the file.
    // ScriptError, as resolve's, for a path that leaves the folder.
    std::optional<std::filesystem::path> find(const std::string& relative) const;
    // The whole contents of a file; DataError when it is missing or unreadable.
    std::string readText(const std::string& relative) const;
    // Names of the entries of a folder, sorted by byte order; DataError when it is missing.
    std::vector<std::string> list(const std::string& relative_dir) const;

    // A file's parsed form: `parse(text, absolute_path)` returns a Parsed and runs again only
    // when the file's text differs from the text it last parsed for that file and type, so a
    // file read at every scene build is parsed once. The file is read at every call (reading
    // is cheap beside parsing, and no time stamp can miss a change); errors as readText's
    // and parse's own, after which nothing is kept for the file.
    template <class Parsed, class Parse>
    std::shared_ptr<const Parsed> parsed(const std::string& relative, Parse&& parse) const;
    // The same for a file find() or resolve() gave, without resolving it again.
    template <class Parsed, class Parse>
    std::shared_ptr<const Parsed> parsedAt(const std::filesystem::path& file, Parse&& parse) const;

private:
    std::string readFile(const std::filesystem::path& file) const;
    // The folder with its own links followed: looked up once the folder exists.
    const std::filesystem::path& realRoot() const;

    struct ParsedFile {
        std::string text;
        std::shared_ptr<const void> value;
    };

    std::filesystem::path root_;
    mutable std::filesystem::path real_root_;  // empty until the folder exists
    mutable std::map<std::pair<std::string, std::type_index>, ParsedFile> parsed_;
};

template <class Parsed, class Parse>
std::shared_ptr<const Parsed> DataFolder::parsed(const std::string& relative, Parse&& parse) const {
    return parsedAt<Parsed>(resolve(relative), std::forward<Parse>(parse));
}

template <class Parsed, class Parse>
std::shared_ptr<const Parsed> DataFolder::parsedAt(const std::filesystem::path& file,
                                                   Parse&& parse) const {
    std::string text = readFile(file);
    const auto key = std::make_pair(file.string(), std::type_index(typeid(Parsed)));
    auto kept = parsed_.find(key);
    if (kept != parsed_.end() && kept->second.text == text)
        return std::static_pointer_cast<const Parsed>(kept->second.value);
    if (kept != parsed_.end()) parsed_.erase(kept);
    auto value = std::make_shared<const Parsed>(parse(text, key.first));
    parsed_.emplace(key, ParsedFile{std::move(text), value});
    return value;
}

}  // namespace platform
