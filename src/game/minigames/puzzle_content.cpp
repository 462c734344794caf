/*
 * Loads one JSON file and answers typed questions about it by path, turning a mismatch into a
 * DataError that carries the file and a line. at() walks the path and the typed readers check what
 * it returns, so they share one wording for a missing member. The raw text stays beside the parsed
 * tree because line numbers are looked up in the text.
 */
#include "game/minigames/puzzle_content.h"

#include <cmath>

#include "game/core/game.h"
#include "platform/data_folder.h"

namespace minigames {

namespace {

std::string joined(const std::vector<std::string>& path) {
    std::string out;
    for (const std::string& part : path) out += "/" + part;
    return out;
}

// A float passes when it has no fraction, so 3.0 is accepted and 2.5 is not. The 1e9 bound keeps
// such a float inside int's range for the cast in integer().
bool isWhole(const platform::Json& j) {
    if (j.is_number_integer() || j.is_number_unsigned()) return true;
    if (!j.is_number_float()) return false;
    const double d = j.get<double>();
    return std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 1e9;
}

}  // namespace

std::string PuzzleContent::fileOf(const std::string& chapter, const std::string& scene,
                                  const std::string& name) {
    return "chapters/" + chapter + "/scenes/" + scene + "/" + name + ".json";
}

PuzzleContent PuzzleContent::read(const std::string& relative) {
    const platform::DataFolder& data = game::platform().data;
    return PuzzleContent(data.resolve(relative).string(), data.readText(relative));
}

PuzzleContent::PuzzleContent(std::string file, std::string text)
    : file_(std::move(file)), text_(std::move(text)), json_(platform::parseJson(text_, file_)) {}

// Returns the error for the caller to throw, so puzzles can use it for their own rules. The path
// is printed as in /shuffle/3.
platform::DataError PuzzleContent::error(const std::vector<std::string>& path,
                                         const std::string& what) const {
    return platform::DataError(file_, platform::jsonLineOf(text_, path),
                               joined(path) + ": " + what);
}

const platform::Json& PuzzleContent::at(const std::vector<std::string>& path) const {
    const platform::Json* j = &json_;
    std::vector<std::string> found;  // the path down to the member that holds the missing one
    for (const std::string& part : path) {
        if (j->is_object() && j->contains(part)) {
            j = &(*j)[part];
        } else if (j->is_array() && !part.empty() &&
                   part.find_first_not_of("0123456789") == std::string::npos &&
                   std::stoul(part) < j->size()) {
            j = &(*j)[std::stoul(part)];
        } else {
            const int line = found.empty() ? 1 : platform::jsonLineOf(text_, found);
            throw platform::DataError(file_, line, joined(path) + ": missing");
        }
        found.push_back(part);
    }
    return *j;
}

int PuzzleContent::integer(const std::vector<std::string>& path) const {
    const platform::Json& j = at(path);
    if (!isWhole(j)) throw error(path, "must be a whole number");
    return static_cast<int>(j.get<double>());
}

std::vector<int> PuzzleContent::integers(const std::vector<std::string>& path) const {
    const platform::Json& j = at(path);
    if (!j.is_array()) throw error(path, "must be a list of whole numbers");
    std::vector<int> out;
    for (std::size_t i = 0; i < j.size(); ++i) {
        // Reading each element by its own full path makes a bad one report its position and line,
        // not the list's.
        std::vector<std::string> item = path;
        item.push_back(std::to_string(i));
        out.push_back(integer(item));
    }
    return out;
}

std::string PuzzleContent::text(const std::vector<std::string>& path) const {
    const platform::Json& j = at(path);
    if (!j.is_string()) throw error(path, "must be a text");
    return j.get<std::string>();
}

std::size_t PuzzleContent::count(const std::vector<std::string>& path) const {
    const platform::Json& j = at(path);
    if (!j.is_array()) throw error(path, "must be a list");
    return j.size();
}

}  // namespace minigames
