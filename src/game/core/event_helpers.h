#pragma once
// Event helpers: records for the common timed jobs of the game, built on the event
// manager. Each job has a builder (gen..., or getAnimationDestructor) that makes the
// record without adding it, so that a caller can change it first, and most have an
// operation that builds and adds in one step.
//
// Unique names kept by these operations: "safe_lock", "lock_object_" + the object's name,
// "lock_ui_event".
//
// The motion, input and sound helpers have files of their own: swipe_events.h,
// object_rotator.h, harmonic_animator.h, concurrent_sound.h ("concurrent_fx_" + the sound's
// name) and particle_system.h here; object_tracker.h and chained_animation.h in
// foundation/objects, as they measure with the object helpers.
//
// Decisions:
// - The extra arguments of a delayed, periodic or animation callback are the captures of
//   the C++ callback. A builder's function gets the event's params.
// - A lock's params have no constructor or destructor of their own: both are the lock's.
// - A delayed or periodic record (and a lock) is visited through its step: a caller that
//   adds to its visit wraps the step.
// - The interface root is the platform's UI root object.

#include <functional>
#include <optional>
#include <string>

#include "game/core/event_manager.h"

namespace event {

// --- Kill conditions for callers' records ---
// Sets last_call and gives false: f runs once, in the first pass that reaches the event.
bool singleExecution(Params& params);
bool killAfterExecution(Params& params);
// True once params.parent no longer exists; raises "'parent' param in not set for
// 'killOnObjectDestroy' kill_condition!" when params has no parent.
bool killOnObjectDestroy(Params& params);
// Only logs that events made during a scene's creation are bound to it anyway.
void bindToScene();

// --- Builders (the caller adds the record) ---
struct DelayedEventParams {
    EventRecord::Fn f{};            // called with the params once the delay has run out
    std::optional<double> delay{};  // seconds
    std::string name{};
};
// Raises "Parameters 'f' and 'delay' must be defined!".
EventPtr genDelayedEvent(DelayedEventParams params);

struct TimedEventParams {
    EventRecord::Fn f{};               // called in every pass but the one the time runs out in
    std::optional<double> duration{};  // seconds; -1 (PERIODS_INFINITE) is endless
    std::string name{};
    EventRecord::Condition kill_condition{};  // the caller's own, asked after the time
    EventRecord::Fn destructor{};
};
// Raises "Parameters 'f' and 'duration' must be defined!".
EventPtr genTimedEvent(TimedEventParams params);

struct PeriodicEventParams {
    EventRecord::Fn f{};               // called once per period
    std::optional<double> period{};    // seconds
    std::optional<double> duration{};  // absent or -1: endless
    std::string name{};
    EventRecord::Condition kill_condition{};  // the caller's own, asked before the time
};
// Raises "Parameter 'period' must be defined!".
EventPtr genPeriodicEvent(PeriodicEventParams params);

struct LockParams {
    std::optional<double> duration{};  // seconds; copied into delay
    std::optional<double> delay{};
};
// Raises "Parameter 'delay' must be defined!" when neither is given.
EventPtr genSafeLock(LockParams params);
struct LockObjectParams {
    platform::ObjectRef victim{};
    bool recursive = true;  // the children are locked too
    std::optional<double> duration{};
    std::optional<double> delay{};
};
EventPtr genLockObject(LockObjectParams params);

struct AnimationParams {
    platform::ObjectRef animated_object{};
    std::function<void()> callback{};
};
// The watch whose destructor destroys the object; raises "Parameter 'animatedObject'
// must exist!" when the object does not exist.
EventPtr getAnimationDestructor(AnimationParams params);
// The watch whose destructor runs the callback; raises "Parameter 'callback' must exist!"
// first, then as above.
EventPtr genAnimationCallback(AnimationParams params);

// --- Operations (build and add) ---
// Calls fn once the delay has run out; default type, retained.
EventPtr delayedEvent(std::function<void()> fn, double delay);
// The same under a unique name (the manager's duplicate-name error for one in use).
EventPtr namedDelayedEvent(std::function<void()> fn, double delay, const std::string& name);
// Calls fn every period, for the duration (absent: endless); default type.
EventPtr periodicEvent(std::function<void()> fn, double period,
                       std::optional<double> duration = std::nullopt);
// Locks the scene for at least that long; a running safe lock is lengthened, never
// shortened, and returned. Its end unlocks the scene unless it was locked when it began.
EventPtr safeLock(double duration);
// Switches the object's hit testing off for at least that long ("disabled_recursive", or
// "disabled" when not recursive); raises "lockObject 'victim' must exist!".
EventPtr lockObject(const platform::ObjectRef& object, double duration, bool recursive = true);
// Switches hit testing of the whole interface off for that long; a running lock is
// re-timed (also shorter) and null is returned.
EventPtr lockUI(double duration);
// "lock_ui_event" runs and the interface root's hit testing is "disabled_recursive".
bool isUILocked();
// Ends the interface lock when isUILocked().
void forceUnlockUI();
// Runs the callback once when the watch ends: the animations finished, the object went,
// the event was destroyed or purged with its scene. Default type.
EventPtr animationCallback(const platform::ObjectRef& object, std::function<void()> callback);
// The same, but the callback runs only if the object still exists then.
EventPtr safeAnimationCallback(const platform::ObjectRef& object, std::function<void()> callback);
// Destroys the object once its animations have run out; "system".
EventPtr animationDestructor(const platform::ObjectRef& object);

}  // namespace event
