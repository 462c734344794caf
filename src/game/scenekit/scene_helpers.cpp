#include "game/scenekit/scene_helpers.h"

#include <cstdlib>

#include "game/core/game.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/state/var_stash.h"
#include "game/foundation/util/const.h"
#include "game/runtime/say.h"
#include "game/scenekit/scene_actions.h"
#include "platform/error.h"

namespace {

double fadeSeconds(const platform::Value& fade_time) {
    if (fade_time.isNumber()) return fade_time.asNumber();
    if (fade_time.isText()) {
        const std::string& text = fade_time.asText();
        char* end = nullptr;
        double seconds = std::strtod(text.c_str(), &end);
        if (!text.empty() && end && *end == '\0') return seconds;
    }
    throw platform::ScriptError("switchSceneEx: fade_time must be a number");
}

platform::ObjectRef alphaAnimator(platform::Object& img, double offset, double amplitude,
                                  double speed, double delay) {
    platform::Table p{{1, platform::Value(img.ref())},
                      {"offset", offset},
                      {"amplitude", amplitude},
                      {"speed", speed},
                      {"delay", delay}};
    return attachAlphaChanger(p);
}

}  // namespace

void switchSceneEx(const std::string& scene_name, const platform::Value& fade_time,
                   const platform::Value& extra) {
    double seconds = fadeSeconds(fade_time);
    platform::TablePtr options = scene_actions::_preProcessExtra(extra, "none");
    platform::Value sound = options->get("sound");
    if (sound.isText() && !sound.asText().empty()) game::platform().sounds.play(sound.asText());
    game::platform().scenes.switchTo(scene_name, seconds == 0 ? "none" : "fade", seconds);
}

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

void sayOnce(const std::string& text_key, const platform::Value& optional_sound) {
    varstash::_initializeSerializedVar(text_key, 0);
    if (varstash::_getSerializedVar(text_key) != "0") return;
    ui::say(text_key, platform::tbl({{"sound", optional_sound}}));
    varstash::_setSerializedVar(text_key, 1);
}

void selectItemIfAvailable(const std::string& item_name) {
    platform::Platform& p = game::platform();
    if (p.inventory.count(item_name) > 0) p.inventory.select(item_name);
}

platform::ObjectRef aniFadeIn(platform::Object& img, double speed, double delay) {
    return alphaAnimator(img, 0, const_::MAX_ALPHA, speed, delay);
}

platform::ObjectRef aniFadeOut(platform::Object& img, double speed, double delay) {
    return alphaAnimator(img, const_::MAX_ALPHA, -const_::MAX_ALPHA, speed, delay);
}
