#include "game/runtime/say.h"

#include <cmath>

#include "game/game.h"

namespace ui {

void say(const std::string& text_key, const platform::Value& extra) {
    platform::Platform& p = game::current().platform();
    std::string key = text_key;
    if (key.find('.') == std::string::npos && !p.scenes.currentChapter().empty())
        key = p.scenes.currentChapter() + "." + key;
    game::current().sayBar().said.push_back(key);
    platform::Value voice = extra.isTable() ? extra.asTable()->get("sound") : extra;
    if (voice.isText() && !voice.asText().empty()) p.sounds.play(voice.asText());
}

void sayGeneric() {
    int n = static_cast<int>(std::floor(game::current().platform().random.real(1, 10)));
    say("ui.GENERIC_" + std::to_string(n));
}

void OnUseItemFail(const std::string&) {
    sayGeneric();
}

std::string lastSaid() {
    const std::vector<std::string>& said = game::current().sayBar().said;
    return said.empty() ? "" : said.back();
}

}  // namespace ui
