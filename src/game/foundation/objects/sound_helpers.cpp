/*
 * Plays sounds at once, later or unless already playing, and fades category volumes. A fade is a
 * named update event that moves the volume a step per call until it arrives; playSoundFocused
 * builds on it, lowering the music now and leaving a named delayed event to raise it again.
 */
#include "game/foundation/objects/sound_helpers.h"

#include <algorithm>

#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/foundation/util/numbers.h"

namespace {

void soundFader(event::Params& p) {
    const std::string category(p.user.get("category").asText());
    double target = p.user.get("volume").asNumber();
    double speed = p.user.get("speed").asNumber();
    double now = game::platform().sounds.categoryVolume(category);
    double step = p.k * speed;
    // The step never passes the target, so the equality test below can succeed: from 0.25 towards
    // 0.2 with a step of 0.1 the result is 0.2, not 0.15.
    double next = now < target ? std::min(now + step, target) : std::max(now - step, target);
    game::platform().sounds.setCategoryVolume(category, next);
    // The store clamps to 0..1: a target outside it ends where the clamp holds it.
    if (game::platform().sounds.categoryVolume(category) == std::clamp(target, 0.0, 1.0))
        p.last_call = true;
}

// The setting is a percentage, 100 when it holds no number: 70 gives 0.7.
double musicSetting() {
    return game::platform().settings.get("music_volume").asNumber(100) / 100;
}

}  // namespace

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
        playUnlessPlaying(std::string(sounds_table.asText()));
        return;
    }
    if (!sounds_table.isTable()) return;
    const platform::Table& list = *sounds_table.asTable();
    // Entries count from 1; those that are not text are skipped.
    for (std::size_t i = 1; i <= list.length(); ++i) {
        platform::Value name = list.get(i);
        if (name.isText()) playUnlessPlaying(std::string(name.asText()));
    }
}

void fadeSound(const std::string& category, double volume, double speed) {
    std::string name = category + "_fader";
    // One fader per category: an older one left running would pull the volume towards its own
    // target.
    if (event::exists(std::string_view(name))) event::destroy(std::string_view(name));
    event::EventRecord record;
    record.name = name;
    record.f = soundFader;
    record.params.user =
        platform::Table{{"category", category}, {"volume", volume}, {"speed", speed}};
    event::addUpdateEvent(std::move(record));
}

void fadeMusic(double target_volume, double fade_speed) {
    fadeSound("music", target_volume, fade_speed);
}

void playSoundFocused(const std::string& sound_name) {
    game::platform().sounds.play(sound_name);
    fadeMusic(musicSetting() * MUSIC_DUCK_FACTOR, 2);
    const char* restore = "music_volume_restore_event";
    // A second focused sound cancels the first one's restore, so the music returns after the
    // second one's duration.
    if (event::exists(restore)) event::destroy(restore);
    double duration = game::platform().media.soundDuration(sound_name).value_or(0);
    // The setting is read when the event fires, so a change made meanwhile counts. An unknown
    // duration gives a delay of 0.
    event::namedDelayedEvent([] { fadeMusic(musicSetting(), 0.25); }, duration, restore);
}
