/*
 * Puts off an object's destroy call, holding an ObjectRef in the callback and resolving it only
 * when the delay ends, because the object passed in by reference may be gone by then.
 */
#include "game/foundation/objects/delayed_destroy.h"

#include "game/core/event_helpers.h"
#include "game/core/game.h"

void delayedDestroy(platform::Object& object, double delay) {
    platform::ObjectRef ref = object.ref();
    game::platform().scenes.delayedCall(
        delay,
        [ref] {
            if (platform::Object* o = ref.get()) o->destroy();
        },
        platform::SceneManager::CallKind::Program);
}

void delayedAnimatorDestroy(platform::Object& animator, double delay) {
    platform::ObjectRef ref = animator.ref();
    event::EventPtr e = event::genDelayedEvent({.f =
                                                    [ref](event::Params&) {
                                                        if (platform::Object* o = ref.get())
                                                            o->destroy();
                                                    },
                                                .delay = delay});
    // Type and pausable are set before addUpdateEvent, so the event is already marked when it is
    // registered.
    e->type = event::EventType::system;
    e->pausable = false;
    event::addUpdateEvent(e);
}
