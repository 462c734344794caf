#pragma once
// The chapter manifest `data/chapters.json`: the one list of the game's chapters, in the
// order they are played, with the scenes of each that keep a named-states file. Whatever
// goes through every chapter reads it here: the declarations (lib/vars/<chapter>.vars) and
// the named states (chapters/<chapter>/lib/namedStates_<Scene>) are read in its order.
//
//   { "chapters": [
//       { "name": "prologue", "first_scene": "IntroVideo", "named_states": ["StreetEnd"] },
//       { "name": "chapter2" } ] }
//
// Decisions:
// - A chapter's and a scene's name is a letter, then letters, digits or "_": both become
//   parts of data paths. A name given twice, a key the manifest does not know (a misspelt
//   "named_states" would drop the chapter's steps unseen) or a misshapen entry is a
//   DataError naming the file and the JSON pointer, and nothing of the file is used.
// - A data folder without the file has no chapters: `read` gives nothing and the callers
//   warn, as for any missing data of a chapter, so the game still starts.

#include <optional>
#include <string>
#include <vector>

namespace platform {
class DataFolder;
}

namespace chapter_manifest {

inline constexpr const char* kFile = "chapters.json";

struct Chapter {
    std::string name;                       // "chapter1"
    std::vector<std::string> named_states;  // scenes with a named-states file, in order
    std::string first_scene;                // where the chapter begins ("" when not named)
};

// The chapters of the folder's manifest, in order; nothing when the file is missing.
std::optional<std::vector<Chapter>> read(const platform::DataFolder& data);

// "lib/vars/<chapter>.vars"
std::string varsFile(const std::string& chapter);
// "chapters/<chapter>/lib/namedStates_<scene>"
std::string namedStatesFile(const std::string& chapter, const std::string& scene);
// Every named-states file the chapters name, in the manifest's order.
std::vector<std::string> namedStatesFiles(const std::vector<Chapter>& chapters);

}  // namespace chapter_manifest
