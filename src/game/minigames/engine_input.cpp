/*
 * Registers an engine's three callbacks as scene events that end with a weakly held owner, and
 * converts the pointer's position to whole pixels in an object's space.
 */
#include "game/minigames/engine_input.h"

#include <cmath>

#include "game/core/event_manager.h"
#include "game/core/game.h"

namespace minigames {

namespace {

event::EventRecord sceneRecord(const std::weak_ptr<void>& alive, event::EventRecord::Fn f) {
    return {.f = std::move(f),
            .kill_condition = [alive](event::Params&) { return alive.expired(); },
            .type = event::EventType::scene};
}

}  // namespace

void hookEngine(const std::weak_ptr<void>& alive, EngineHooks hooks) {
    event::addUpdateEvent(
        sceneRecord(alive, [alive, f = std::move(hooks.update)](event::Params& p) {
            // Tested here besides the kill condition, because the callbacks made by the template
            // use lock() without a null check.
            if (!alive.expired()) f(p.k);
        }));
    event::add(event::List::pointerPressedEvents,
               sceneRecord(alive, [alive, f = std::move(hooks.pressed)](event::Params&) {
                   if (!alive.expired()) f();
               }));
    event::add(event::List::pointerReleasedEvents,
               sceneRecord(alive, [alive, f = std::move(hooks.released)](event::Params&) {
                   if (!alive.expired()) f();
               }));
}

platform::Point pointerIn(const platform::Object& space) {
    const platform::Point local = space.fromTop(game::platform().pointer.position());
    // Rounds down on both sides of zero: -0.5 becomes -1, where a cast to int would give 0.
    return {std::floor(local.x), std::floor(local.y)};
}

}  // namespace minigames
