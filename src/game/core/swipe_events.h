#pragma once
// Swipes: a drag from a pointer press to its release that is longer than a tolerance
// calls the caller's function. A swipe is two events: the pointer-pressed half keeps the
// press point in the released half, which measures the drag and calls.
//
// Decisions:
// - The callback gets the released half, whose fields are the swipe's (`pressedX`,
//   `pressedY`, `releasedX`, `releasedY`, `swipeVector`) and whose `params.user` holds the
//   caller's own fields.
// - A release calls only after a press this swipe saw: a release whose press came before
//   the swipe existed (or was taken by another release) has no start to measure from.
// - The pressed half ends once the released half has gone (destroyed, purged with its
//   scene, or dropped before it was added), so no half outlives the swipe.

#include <functional>
#include <memory>
#include <optional>

#include "game/core/event_manager.h"
#include "platform/vector2.h"

namespace event {

inline constexpr double default_swipe_tolerance = 25;

// The released half.
struct SwipeEvent : EventRecord {
    double pressedX = 0;
    double pressedY = 0;
    double releasedX = 0;
    double releasedY = 0;
    platform::Vec2 swipeVector{};  // release minus press
    double tolerance = default_swipe_tolerance;
    bool locked = false;  // a locked swipe calls nothing
    std::function<void(SwipeEvent&)> callback{};
    Condition user_kill{};
    bool pressed = false;  // a press was seen since the last release

    void lock() { locked = true; }
    void unlock() { locked = false; }
    void pass(Params& params);
    bool kill(Params& params);
};
using SwipePtr = std::shared_ptr<SwipeEvent>;

struct SwipeParams {
    std::function<void(SwipeEvent&)> callback{};
    std::optional<double> tolerance{};  // absent: default_swipe_tolerance
    EventRecord::Condition kill_condition{};
    EventType type = EventType::none;  // none: the manager's default
    platform::Table user{};            // the caller's own fields
};

// Adds the pointer-pressed half and returns the released half, for the caller to add.
SwipePtr genSwipeEvent(SwipeParams params);
// Builds both halves and adds them; `params` gives the type and the caller's fields.
SwipePtr swipeEvent(std::function<void(SwipeEvent&)> fn, std::optional<double> tolerance = {},
                    SwipeParams params = {});

}  // namespace event
