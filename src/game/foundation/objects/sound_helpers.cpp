#include "game/foundation/objects/sound_helpers.h"

#include "game/core/game.h"

void delayedSound(const std::string& snd, const std::vector<double>& tt) {
    for (double delay : tt)
        game::platform().scenes.delayedCall(delay, [snd] { game::platform().sounds.play(snd); });
}

void playSounds(const platform::Value& sounds_table) {
    platform::Platform& p = game::platform();
    auto playUnlessPlaying = [&p](const std::string& name) {
        if (!p.sounds.isPlaying(name)) p.sounds.play(name);
    };
    if (sounds_table.isText()) {
        playUnlessPlaying(sounds_table.asText());
        return;
    }
    if (!sounds_table.isTable()) return;
    const platform::Table& list = *sounds_table.asTable();
    for (std::size_t i = 1; i <= list.length(); ++i) {
        platform::Value name = list.get(i);
        if (name.isText()) playUnlessPlaying(name.asText());
    }
}
