/*
 * Builds event records for common timings and puts them to work. The gen functions only fill in a
 * record: its values go into Params, its behaviour into step, f, kill_condition, constructor and
 * destructor. The operations further down pass such records to addUpdateEvent. Time passes by
 * subtracting p.k on each visit. The lock operations first look for a running event of their name
 * and adjust its time, so a repeated call does not add a second lock.
 */
#include "game/core/event_helpers.h"

#include "platform/animator.h"

#include <array>

#include "game/core/game.h"
#include "platform/error.h"

namespace event {

namespace {

// Indexed by the numeric value of platform::HitTest, so the order here has to follow that enum.
constexpr std::array<const char*, 4> kHitTestNames{"enabled", "disabled", "children_only",
                                                   "disabled_recursive"};

void setHitTest(platform::Object& object, platform::HitTest mode) {
    object.set("hit_test", kHitTestNames[static_cast<std::size_t>(mode)]);
}

// A delayed record's visit: the time runs down; once it is used up, the call, then the end.
bool delayedStep(Params& p) {
    // The time is tested before it is reduced, so the call comes one visit after it is used up:
    // 0.02 with steps of 0.016 goes to 0.004, then -0.012, and the third visit calls. A delay of 0
    // calls on the first visit.
    if (p.time_remaining > 0) {
        p.time_remaining -= p.k;
        return false;
    }
    p.time_remaining = 0;
    if (p.wrapped_f) p.wrapped_f(p);
    return true;
}

// Unlike delayedStep this reduces first and tests afterwards, so the visit that uses up the time
// also ends the record. An infinite record keeps counting down, but the result is ignored.
bool timeRunOut(Params& p) {
    p.time_remaining -= p.k;
    if (p.infinite || p.time_remaining > 0) return false;
    p.time_remaining = 0;
    return true;
}

// The run time of a timed or periodic record; -1 (PERIODS_INFINITE) is endless.
void setDuration(Params& p, double duration) {
    // Only exactly -1 is endless; another negative duration runs out on the first visit.
    p.infinite = duration == -1;
    p.duration = p.infinite ? 0 : duration;
    p.time_remaining = p.duration;
}

// A periodic record's visit: the caller's kill condition, then the time; the call once
// per period (the overshoot is dropped).
bool periodicStep(Params& p) {
    // The end is decided before the call, so when both fall on the same visit the end wins: with
    // duration and period both 1, no call is made.
    if ((p.user_kill && p.user_kill(p)) || timeRunOut(p)) return true;
    p.countdown -= p.k;
    if (p.countdown > 0) return false;
    // Restarting from the full period also means that one long frame makes a single call, however
    // many periods it covers.
    p.countdown = p.period;
    p.wrapped_f(p);
    return false;
}

// A running event of that name is lengthened to at least the duration.
EventPtr lengthen(const std::string& name, double duration) {
    // Never shortens: with 3 remaining, a request for 2 changes nothing. Returns null when no such
    // event runs, which tells the caller to create one.
    EventPtr running = get(name);
    if (running && duration > running->params.time_remaining)
        running->params.time_remaining = duration;
    return running;
}

// duration wins when both are given; with neither, the call throws.
double lockDelay(const LockParams& params) {
    if (params.duration) return *params.duration;
    if (params.delay) return *params.delay;
    throw platform::ScriptError("Parameter 'delay' must be defined!");
}

// An object that no longer exists counts as not animating.
bool isAnimating(const platform::ObjectRef& object) {
    platform::Object* o = object.get();
    return o && platform::isAnimating(*o);
}

}  // namespace

// --- Kill conditions ---

bool singleExecution(Params& params) {
    // Returns false so that this test itself does not end the record; last_call marks the present
    // call as the final one.
    params.last_call = true;
    return false;
}

bool killAfterExecution(Params& params) {
    return singleExecution(params);
}

bool killOnObjectDestroy(Params& params) {
    // A parent that was never set is a script error, while one that was set and has since been
    // destroyed is the normal reason to end.
    if (params.parent == platform::ObjectRef())
        throw platform::ScriptError(
            "'parent' param in not set for 'killOnObjectDestroy' kill_condition!");
    return !params.parent.exists();
}

void bindToScene() {
    game::platform().log.warning(
        "function 'bindToScene' is deprecated! all event defined during the scene creation are "
        "automaticly scene bound, unless event.type is manualy overwritten to 'system'");
}

// --- Builders ---

EventPtr genDelayedEvent(DelayedEventParams params) {
    // Only an absent delay is refused; 0 is a valid one.
    if (!params.f || !params.delay)
        throw platform::ScriptError("Parameters 'f' and 'delay' must be defined!");
    auto record = std::make_shared<EventRecord>();
    record->name = std::move(params.name);
    // The full delay is kept beside the running time so that playConcurrentSound can work out a
    // window's age from the two.
    record->params.delay = *params.delay;
    record->params.time_remaining = *params.delay;
    record->params.wrapped_f = std::move(params.f);
    record->step = [](Params& p) { return delayedStep(p); };
    return record;
}

EventPtr genTimedEvent(TimedEventParams params) {
    if (!params.f || !params.duration)
        throw platform::ScriptError("Parameters 'f' and 'duration' must be defined!");
    auto record = std::make_shared<EventRecord>();
    record->name = std::move(params.name);
    record->f = std::move(params.f);
    record->destructor = std::move(params.destructor);
    setDuration(record->params, *params.duration);
    record->params.user_kill = std::move(params.kill_condition);
    record->kill_condition = [](Params& p) {
        // The time is charged on each test, before the caller's condition is asked; once it has
        // run out, that condition is not asked at all.
        return timeRunOut(p) || (p.user_kill && p.user_kill(p));
    };
    return record;
}

EventPtr genPeriodicEvent(PeriodicEventParams params) {
    if (!params.period) throw platform::ScriptError("Parameter 'period' must be defined!");
    auto record = std::make_shared<EventRecord>();
    record->name = std::move(params.name);
    Params& p = record->params;
    // Without a duration the record is endless.
    setDuration(p, params.duration.value_or(-1));
    p.period = *params.period;
    // The first call comes after a full period, not at once.
    p.countdown = *params.period;
    p.wrapped_f = std::move(params.f);
    p.user_kill = std::move(params.kill_condition);
    p.timed_kill = timeRunOut;  // on the record as before; periodicStep calls timeRunOut itself
    record->step = [](Params& p) { return periodicStep(p); };
    return record;
}

EventPtr genSafeLock(LockParams params) {
    // The lock needs no action at the end of its delay, but genDelayedEvent insists on an f, hence
    // the empty one.
    EventPtr record = genDelayedEvent({.f = [](Params&) {}, .delay = lockDelay(params)});
    record->constructor = [](Params& p) {
        platform::SceneManager& scenes = game::platform().scenes;
        // A lock that was already there belongs to someone else. It is remembered in was_locked so
        // that the destructor leaves it in place.
        if (scenes.isLocked())
            p.was_locked = true;
        else
            scenes.lock();
    };
    record->destructor = [](Params& p) {
        if (!p.was_locked) game::platform().scenes.unlock();
    };
    return record;
}

EventPtr genLockObject(LockObjectParams params) {
    EventPtr record =
        genDelayedEvent({.f = [](Params&) {}, .delay = lockDelay({params.duration, params.delay})});
    record->params.victim = std::move(params.victim);
    record->params.recursive = params.recursive;
    // The previous hit test is read when the constructor runs, not when the record is built, and
    // the victim must still exist then. The destructor puts it back, or does nothing if the object
    // has gone.
    record->constructor = [](Params& p) {
        platform::Object& victim = *p.victim;
        p.old_hit_test = victim.hitTest();
        setHitTest(victim, p.recursive ? platform::HitTest::DisabledRecursive
                                       : platform::HitTest::Disabled);
    };
    record->destructor = [](Params& p) {
        if (platform::Object* victim = p.victim.get()) setHitTest(*victim, p.old_hit_test);
    };
    return record;
}

namespace {

// Watches an object until its animation stops. _activated latches once movement has been seen, so
// a record made before the animation starts waits for it instead of ending straight away.
EventPtr animationWatch(platform::ObjectRef object) {
    platform::Object* o = object.get();
    if (!o) throw platform::ScriptError("Parameter 'animatedObject' must exist!");
    auto record = std::make_shared<EventRecord>();
    // Animators that have all ended already count as activated too; otherwise the watch would wait
    // for a movement that is over.
    record->params._activated = platform::isAnimating(*o) ||
                                (platform::hasAnimators(*o) && platform::allAnimatorsEnded(*o));
    record->params.animated_object = std::move(object);
    record->f = [](Params& p) {
        const bool animating = isAnimating(p.animated_object);
        if (!p._activated && animating) p._activated = true;
        if (p._activated && !animating) p.last_call = true;
    };
    record->kill_condition = [](Params& p) { return !p.animated_object.exists(); };
    return record;
}

}  // namespace

EventPtr getAnimationDestructor(AnimationParams params) {
    EventPtr record = animationWatch(std::move(params.animated_object));
    record->destructor = [](Params& p) {
        if (platform::Object* o = p.animated_object.get()) o->destroy();
    };
    return record;
}

EventPtr genAnimationCallback(AnimationParams params) {
    if (!params.callback) throw platform::ScriptError("Parameter 'callback' must exist!");
    EventPtr record = animationWatch(std::move(params.animated_object));
    record->params.callback = std::move(params.callback);
    // The callback does not check whether the object still exists; safeAnimationCallback adds that
    // check.
    record->destructor = [](Params& p) { p.callback(); };
    return record;
}

// --- Operations ---

EventPtr delayedEvent(std::function<void()> fn, double delay) {
    return namedDelayedEvent(std::move(fn), delay, "");
}

EventPtr namedDelayedEvent(std::function<void()> fn, double delay, const std::string& name) {
    // Tested here because the lambda below is never empty, so the builder's own check could not
    // notice a missing fn.
    if (!fn) throw platform::ScriptError("Parameters 'f' and 'delay' must be defined!");
    EventPtr record = genDelayedEvent(
        {.f = [fn = std::move(fn)](Params&) { fn(); }, .delay = delay, .name = name});
    record->retain = true;
    return addUpdateEvent(record);
}

EventPtr periodicEvent(std::function<void()> fn, double period, std::optional<double> duration) {
    if (!fn) throw platform::ScriptError("Parameters 'f' and 'duration' must be defined!");
    return addUpdateEvent(genPeriodicEvent(
        {.f = [fn = std::move(fn)](Params&) { fn(); }, .period = period, .duration = duration}));
}

EventPtr safeLock(double duration) {
    if (EventPtr running = lengthen("safe_lock", duration)) return running;
    EventPtr record = genSafeLock({.duration = duration});
    record->name = "safe_lock";
    addUpdateEvent(record);
    // Set after addUpdateEvent, so the lock ends up as a system event whatever type it had while
    // being added.
    record->type = EventType::system;
    return record;
}

EventPtr lockObject(const platform::ObjectRef& object, double duration, bool recursive) {
    if (!object.exists()) throw platform::ScriptError("lockObject 'victim' must exist!");
    // Locks are told apart by the object's name alone, so a second object of the same name would
    // only lengthen the first one's lock.
    const std::string name = "lock_object_" + object->name();
    if (EventPtr running = lengthen(name, duration)) return running;
    EventPtr record =
        genLockObject({.victim = object, .recursive = recursive, .duration = duration});
    record->name = name;
    addUpdateEvent(record);
    record->type = EventType::system;
    return record;
}

// Turns off hit testing for the whole tree at once, without waiting for the event's first visit. A
// repeated call sets the remaining time to the new duration, even a shorter one, and returns null
// instead of the running record.
EventPtr lockUI(double duration) {
    if (EventPtr running = get("lock_ui_event")) {
        running->params.time_remaining = duration;
        return nullptr;
    }
    auto enable = [] { setHitTest(game::platform().tree.root(), platform::HitTest::Enabled); };
    setHitTest(game::platform().tree.root(), platform::HitTest::DisabledRecursive);
    EventPtr record = delayedEvent(enable, duration);
    // enable is both the delayed call and the destructor, so an early end also frees the root.
    // Running it twice does no harm, as it sets a fixed value.
    record->destructor = [enable](Params&) { enable(); };
    record->name = "lock_ui_event";
    record->type = EventType::system;
    return record;
}

bool isUILocked() {
    // Both must hold: the event may still exist after other code has given the root a different
    // hit test.
    return exists("lock_ui_event") &&
           game::platform().tree.root().hitTest() == platform::HitTest::DisabledRecursive;
}

void forceUnlockUI() {
    // Relies on the record's destructor to enable the root again.
    if (isUILocked()) destroy("lock_ui_event");
}

EventPtr animationCallback(const platform::ObjectRef& object, std::function<void()> callback) {
    return addUpdateEvent(
        genAnimationCallback({.animated_object = object, .callback = std::move(callback)}));
}

EventPtr safeAnimationCallback(const platform::ObjectRef& object, std::function<void()> callback) {
    if (!callback) throw platform::ScriptError("Parameter 'callback' must exist!");
    // The reference is captured by value and tested when the animation ends, so an object
    // destroyed in the meantime gets no callback.
    return animationCallback(object, [object, callback = std::move(callback)] {
        if (object.exists()) callback();
    });
}

EventPtr animationDestructor(const platform::ObjectRef& object) {
    EventPtr record = addUpdateEvent(getAnimationDestructor({.animated_object = object}));
    record->type = EventType::system;
    return record;
}

}  // namespace event
