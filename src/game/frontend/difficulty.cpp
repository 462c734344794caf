/*
 * Translates between a preset's name and the values of the five options, in both directions.
 * Writing looks the name up and stores the values one by one; reading compares the options with
 * each preset in turn. The overloads for the persisted variables and for a table only supply a
 * different source to the same comparison.
 */
#include "game/frontend/difficulty.h"

#include "game/core/function_error.h"
#include "game/foundation/state/vars.h"

namespace ui {

// The array is static, so the pointers findDifficultyPreset returns stay valid for the rest of the
// program.
const std::array<DifficultyPreset, 3>& PRESETS() {
    static const std::array<DifficultyPreset, 3> presets = {{
        {"easy", {3, 1, 1, 1, 1}},
        {"medium", {2, 1, 1, 0, 0}},
        {"hard", {1, 0, 0, 0, 0}},
    }};
    return presets;
}

const DifficultyPreset* findDifficultyPreset(const std::string& idiom) {
    for (const DifficultyPreset& preset : PRESETS())
        if (idiom == preset.idiom) return &preset;
    return nullptr;
}

void setDifficultyByIdiom(const std::string& difficulty_idiom) {
    const DifficultyPreset* preset = findDifficultyPreset(difficulty_idiom);
    // Tested before the loop, so an unknown name changes none of the options.
    if (!preset)
        functionError("setDifficultyByIdiom", "Undefined difficulty idiom: " + difficulty_idiom);
    for (std::size_t i = 0; i < kDifficultyOptions.size(); ++i)
        setVarValueSilent(kDifficultyOptions[i], preset->values[i]);
}

std::string getCurrentDifficultyIdiom(
    const std::function<platform::Value(const std::string& option)>& source) {
    for (const DifficultyPreset& preset : PRESETS()) {
        bool matches = true;
        // Stops at the first option that differs. Values 2, 1, 1, 0, 0 fail "easy" at once (2
        // against 3) and match "medium"; 2, 1, 1, 1, 0 match no preset and give "custom".
        for (std::size_t i = 0; i < kDifficultyOptions.size() && matches; ++i) {
            const platform::Value value = source(kDifficultyOptions[i]);
            matches = value.isNumber() && value.asNumber() == preset.values[i];
        }
        if (matches) return preset.idiom;
    }
    return "custom";
}

std::string getCurrentDifficultyIdiom() {
    return getCurrentDifficultyIdiom([](const std::string& option) { return getVarValue(option); });
}

std::string getCurrentDifficultyIdiom(const platform::Table& source) {
    return getCurrentDifficultyIdiom(
        [&source](const std::string& option) { return source.get(option); });
}

std::string getDifficultyIdiomFromProps(const platform::Table& props) {
    return getCurrentDifficultyIdiom(props);
}

}  // namespace ui
