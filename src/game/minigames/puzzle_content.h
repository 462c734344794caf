#pragma once
// A puzzle's level content (winning orders, starting pieces, winning slots): a JSON file
// beside the scene's data, data/chapters/<chapter>/scenes/<Scene>/<name>.json, read at the
// scene's entry. What the content must hold is the puzzle's to say; this reads numbers out
// of it and names the file and line of whatever is wrong.
//
// Decisions:
// - A file that is missing or does not parse, a member that is missing or is not a whole
//   number (or a list of them, or a text where one is read) raises DataError naming the
//   file and line; the puzzle then builds nothing.

#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/json_file.h"

namespace minigames {

class PuzzleContent {
public:
    // "chapters/<chapter>/scenes/<scene>/<name>.json"
    static std::string fileOf(const std::string& chapter, const std::string& scene,
                              const std::string& name);
    // Reads the file of the game's data folder.
    static PuzzleContent read(const std::string& relative);
    // Content given as text (for tests); `file` names it in errors.
    PuzzleContent(std::string file, std::string text);

    // The path is object keys and list positions from the top: {"rounds", "0", "pieces"}.
    int integer(const std::vector<std::string>& path) const;
    std::vector<int> integers(const std::vector<std::string>& path) const;
    std::string text(const std::vector<std::string>& path) const;  // a name: "left"
    // The number of elements of the list at the path.
    std::size_t count(const std::vector<std::string>& path) const;
    // A DataError at the member's line.
    platform::DataError error(const std::vector<std::string>& path, const std::string& what) const;
    const std::string& file() const { return file_; }

private:
    const platform::Json& at(const std::vector<std::string>& path) const;

    std::string file_;
    std::string text_;
    platform::Json json_;
};

}  // namespace minigames
