/*
 * Limits how many copies of one sound start close together by keeping a count inside a named
 * delayed event. A call finds the sound's window or opens one, restarts it if it is old enough,
 * and plays only while the count is below the maximum. Nothing is stored here between calls, so
 * the limit lasts as long as the event does.
 */
#include "game/core/concurrent_sound.h"

#include "game/core/event_helpers.h"
#include "game/core/game.h"

namespace event {

namespace {

constexpr const char* kCounter = "fx_current_active_sounds";

EventPtr openWindow(const std::string& name, double duration) {
    EventPtr window = genDelayedEvent(
        {.f = [](Params& p) { p.user.set(kCounter, p.user.get(kCounter).asNumber() - 1); },
         .delay = duration,
         .name = name});
    window->params.user.set(kCounter, 0);
    window->retain = true;
    return addUpdateEvent(window);
}

}  // namespace

void playConcurrentSound(const std::string& sound, int maximum,
                         std::optional<double> overlap_delay) {
    platform::Sounds& sounds = game::platform().sounds;
    const double duration = sounds.duration(sound).value_or(0);
    const double overlap = overlap_delay.value_or(2 * duration);
    const std::string name = "concurrent_fx_" + sound;
    EventPtr window = get(name);
    if (!window) {
        window = openWindow(name, duration);
    } else if (overlap < window->params.delay - window->params.time_remaining) {
        window->params.user.set(kCounter, 0);
        window->params.time_remaining = window->params.delay;
    }
    const double played = window->params.user.get(kCounter).asNumber();
    // A refused call leaves the count alone, and a maximum of 0 plays nothing.
    if (played >= maximum) return;
    sounds.play(sound);
    window->params.user.set(kCounter, played + 1);
}

}  // namespace event
