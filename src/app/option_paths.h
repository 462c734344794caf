#pragma once
// Checks of the folders the options name, made before the game starts: a run over a data
// folder the game cannot read from would show a black screen and pass, and saves into a
// folder that cannot be made would be lost at the end. Each failure raises OptionsError
// naming the folder, so the program ends with exit status 2 and that message.
//
// Decisions:
// - A data folder must hold at least one of the entries the game reads at its top
//   (kDataEntries); a folder with none of them is not the game's data (an empty folder,
//   a folder one level too high or too low).
// - The save folder is made when it is missing (with its parents), as the first save would.

#include <array>
#include <filesystem>

namespace app {

struct Options;

// The top-level entries of a data folder that the game reads.
inline constexpr std::array<const char*, 8> kDataEntries = {
    "chapters", "lib", "ui", "images", "texts", "actionmaps", "media.json", "images.json"};

// The data folder exists, is a folder and holds one of kDataEntries.
void checkDataFolder(const std::filesystem::path& dir);
// The save folder is a folder, made when missing.
void prepareSaveFolder(const std::filesystem::path& dir);
// Both of the above for the options' folders.
void checkOptionPaths(const Options& options);

}  // namespace app
