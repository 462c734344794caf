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
#include <string>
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
    // The whole contents of a file; DataError when it is missing or unreadable.
    std::string readText(const std::string& relative) const;
    // Names of the entries of a folder, sorted by byte order; DataError when it is missing.
    std::vector<std::string> list(const std::string& relative_dir) const;

private:
    std::filesystem::path root_;
};

}  // namespace platform
