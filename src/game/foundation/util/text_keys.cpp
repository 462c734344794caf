/*
 * Looks up texts for the chapter that is current at the time of the call, as nothing is kept
 * between calls. One function merges two texts through a placeholder; the other picks a key and
 * leaves fetching its text to the caller.
 */
#include "game/foundation/util/text_keys.h"

#include <utility>

#include "game/core/game.h"
#include "game/foundation/util/strings.h"

namespace {

std::string chapter() {
    return game::platform().scenes.currentChapter();
}

}  // namespace

std::string getSimpleCompoundLocalizedText(const std::string& base_key,
                                           const std::string& placeholder,
                                           const std::string& addition_key) {
    std::string text = game::platform().texts.get(base_key, chapter());
    // Without a placeholder there is nothing to replace, so the addition key isn't looked up.
    if (placeholder.empty()) return text;
    return replaceAll(std::move(text), placeholder,
                      game::platform().texts.get(addition_key, chapter()));
}

std::string getInputSpecificTextKey(const std::string& base_key) {
    if (game::platform().device.idiom() == "pc") return base_key;
    std::string touch = base_key + "_TOUCH";
    return game::platform().texts.exists(touch, chapter()) ? touch : base_key;
}
