#pragma once
// The difficulty: five gameplay options, each a persisted variable of the player's profile.
// Three presets set all five at once; the idiom of a combination is the name of the preset
// it equals, else "custom". The boxes that choose them are in difficulty_boxes.h.
//
// Decisions:
// - A combination is compared option by option as numbers: a value that is missing or no
//   number (a table lacking an option, a damaged variable) matches no preset.
// - The options are written silently (no scene reset): a reader sees them at its next read.

#include <array>
#include <functional>
#include <string>

#include "platform/value.h"

namespace ui {

// The five options, in the order of the presets' values.
inline constexpr std::array<const char*, 5> kDifficultyOptions = {
    "hint_skip_speed", "combiner_hints_enabled", "map_objectives_enabled", "sparkles_enabled",
    "tutorial_enabled"};

// One preset: its idiom and the options' values in kDifficultyOptions' order.
struct DifficultyPreset {
    const char* idiom;
    std::array<double, 5> values;
};

// "easy", "medium", "hard": the chooser's order.
const std::array<DifficultyPreset, 3>& PRESETS();
// The preset of that idiom; null for any other name ("custom" included).
const DifficultyPreset* findDifficultyPreset(const std::string& idiom);

// Writes the five options of the preset; any other name raises through functionError
// ("setDifficultyByIdiom", "Undefined difficulty idiom: <name>").
void setDifficultyByIdiom(const std::string& difficulty_idiom);

// The idiom of the options as the persisted variables hold them.
std::string getCurrentDifficultyIdiom();
// The idiom of the options as the source gives them: a function of the option's name...
std::string getCurrentDifficultyIdiom(
    const std::function<platform::Value(const std::string& option)>& source);
// ... or a table keyed by option name.
std::string getCurrentDifficultyIdiom(const platform::Table& source);
// The same over a table of the five values.
std::string getDifficultyIdiomFromProps(const platform::Table& props);

}  // namespace ui
