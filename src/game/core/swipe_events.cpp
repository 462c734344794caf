/*
 * Detects a swipe with two linked records: one stores where the pointer went down, the other, a
 * SwipeEvent, measures the movement at release and calls the callback. genSwipeEvent adds only the
 * press record; swipeEvent adds the release record as well.
 */
#include "game/core/swipe_events.h"

#include "game/core/game.h"
#include "game/core/typed_event.h"

namespace event {

void SwipeEvent::pass(Params&) {
    // Ignores a release without a recorded press. Clearing the flag allows one callback per press
    // at most.
    if (!pressed) return;
    pressed = false;
    const platform::Point at = game::platform().pointer.position();
    releasedX = at.x;
    releasedY = at.y;
    swipeVector = platform::Vec2(releasedX - pressedX, releasedY - pressedY);
    // The length must exceed the tolerance: a move of 30 by 40 has length 50 and fails a tolerance
    // of 50.
    if (swipeVector.length() > tolerance && !locked && callback) callback(*this);
}

bool SwipeEvent::kill(Params& params) {
    return user_kill && user_kill(params);
}

SwipePtr genSwipeEvent(SwipeParams params) {
    SwipePtr released = makeOwnRecord<SwipeEvent>();
    released->tolerance = params.tolerance.value_or(default_swipe_tolerance);
    released->callback = std::move(params.callback);
    // Copied, because the press record takes the original below.
    released->user_kill = params.kill_condition;
    released->type = params.type;
    released->params.user = std::move(params.user);

    auto pressed = std::make_shared<EventRecord>();
    // Weak, so the press record does not keep the swipe alive.
    std::weak_ptr<SwipeEvent> half = released;
    pressed->f = [half](Params&) {
        SwipePtr swipe = half.lock();
        if (!swipe) return;
        const platform::Point at = game::platform().pointer.position();
        swipe->pressedX = at.x;
        swipe->pressedY = at.y;
        swipe->pressed = true;
    };
    pressed->kill_condition = [half, user_kill = std::move(params.kill_condition)](Params& p) {
        SwipePtr swipe = half.lock();
        return !swipe || swipe->destroyed || (user_kill && user_kill(p));
    };
    pressed->type = params.type;
    addPointerPressedEvent(pressed);
    return released;
}

SwipePtr swipeEvent(std::function<void(SwipeEvent&)> fn, std::optional<double> tolerance,
                    SwipeParams params) {
    params.callback = std::move(fn);
    // An explicit tolerance overrides the one in params.
    if (tolerance) params.tolerance = tolerance;
    SwipePtr released = genSwipeEvent(std::move(params));
    addPointerReleasedEvent(released);
    return released;
}

}  // namespace event
