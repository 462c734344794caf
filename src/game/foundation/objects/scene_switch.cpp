/*
 * Settles the fade time before anything else, so a bad one throws before a sound plays or the
 * scene changes. The sound from the preprocessed options then starts ahead of the switch itself.
 */
#include "game/foundation/objects/scene_switch.h"

#include <cstdlib>

#include "game/core/game.h"
#include "game/foundation/objects/scene_action.h"
#include "platform/error.h"

namespace {

double fadeSeconds(const platform::Value& fade_time) {
    if (fade_time.isNumber()) return fade_time.asNumber();
    if (fade_time.isText()) {
        const std::string text(fade_time.asText());
        char* end = nullptr;
        double seconds = std::strtod(text.c_str(), &end);
        // The whole text has to parse: "0.5" gives 0.5, while "0.5s" or an empty text falls
        // through to the error.
        if (!text.empty() && end && *end == '\0') return seconds;
    }
    throw platform::ScriptError("switchSceneEx: fade_time must be a number");
}

}  // namespace

void switchSceneEx(const std::string& scene_name, const platform::Value& fade_time,
                   const platform::Value& extra) {
    double seconds = fadeSeconds(fade_time);
    platform::TablePtr options = scene_actions::_preProcessExtra(extra, "none");
    platform::Value sound = options->get("sound");
    if (sound.isText() && !sound.asText().empty())
        game::platform().sounds.play(std::string(sound.asText()));
    game::platform().scenes.switchTo(scene_name, seconds == 0 ? "none" : "fade", seconds);
}
