/*
 * Polls an object through zero-delay scene calls, each check scheduling the next until the
 * callback has run.
 */
#include "game/runtime/event_helpers.h"

#include <memory>

#include "game/game.h"
#include "platform/animator.h"

namespace event {

namespace {

void watch(const platform::ObjectRef& object, std::shared_ptr<std::function<void()>> callback) {
    game::current().platform().scenes.delayedCall(0, [object, callback] {
        platform::Object* o = object.get();
        if (!o || !platform::isAnimating(*o))
            (*callback)();
        else
            watch(object, callback);
    });
}

}  // namespace

void animationCallback(const platform::ObjectRef& object, std::function<void()> callback) {
    // The shared pointer lets every rescheduled check pass on the same callback without copying
    // it.
    watch(object, std::make_shared<std::function<void()>>(std::move(callback)));
}

}  // namespace event
