#pragma once
// The event manager: the game's short-lived callbacks ("events") in eight lists, one run
// every frame and seven run on a pointer press, a pointer release, a scene change, a scene
// activation, the end of an activation, before a reset and after a reset. Events made
// while a scene activates belong to that scene ("scene") and go when it changes (and at a
// reset unless retained); the others ("system") live until they end. Each event may stop
// itself with a kill condition, and its destructor runs whenever it is removed. The
// manager is the module "event_modul" of the module manager, which brings it the frame
// and the platform's pointer and scene events. The helpers of event_helpers.h build their
// records on it.
//
// Visiting rule of every pass: events are visited in list order; one added during the
// pass joins the end of its list and is visited in the same pass; one destroyed during the
// pass is taken out at once (its destructor runs at once) and every other one is still
// visited once. Every pass ends by removing its list's finished events (`last_call`).
//
// Decisions:
// - Records are typed: `name`, `retain` and the rest are fields of the record itself, and
//   `params` is a struct with the fields the manager and the helpers use plus `user`, an
//   open table for the caller's own state. Extra arguments of the helpers are the
//   captures of the C++ callback, so every function here receives `params`.
// - Destroying a record that is already destroyed does nothing: its destructor ran once.
//   Adding it again makes it live again.
// - Adding a record that is already in a list raises "Event is already added!": one record
//   in two places would run twice per pass.
// - The leak warning of an update event without a kill condition is a warning line of the
//   platform's log.

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object.h"
#include "platform/object_ref.h"
#include "platform/value.h"

namespace event {

enum class EventType : std::uint8_t { none, scene, system };  // none: "type undefined" at its turn

// Whether an event is finished: a bool that the list holding the event counts while it is
// set, so that the end of a pass looks for finished events only when there are some. A
// copy belongs to no list.
class FinishMark {
public:
    FinishMark() = default;
    FinishMark(bool on) : on_(on) {}
    FinishMark(const FinishMark& other) : on_(other.on_) {}
    FinishMark& operator=(const FinishMark& other) { return *this = other.on_; }
    FinishMark& operator=(bool on) {
        if (count_ && on != on_) *count_ += on ? 1 : -1;
        on_ = on;
        return *this;
    }
    operator bool() const { return on_; }

    // Counted by `count` from now on (the manager, as the event joins a list); null: by none.
    void countIn(std::ptrdiff_t* count) {
        if (count_ && on_) --*count_;
        count_ = count;
        if (count_ && on_) ++*count_;
    }

private:
    bool on_ = false;
    std::ptrdiff_t* count_ = nullptr;
};

// The event's own state, passed to f, kill_condition, constructor and destructor.
struct Params {
    // What a frame's pass reads of the events of the helpers comes first, together: with
    // the record's functions and type it takes the first two or three cache lines of a
    // record (the scene names of the scene-changing list after the helpers' fields).
    double k = 0;               // this pass's frame time (update list); written by the manager
    double time_remaining = 0;  // seconds left; others may change it while the event runs
    double countdown = 0;       // time left to the next periodic call
    double period = 0;          // periodic events
    bool infinite = false;      // endless timed or periodic event
    std::function<bool(Params&)> user_kill{};  // the caller's own kill condition
    std::function<void(Params&)> wrapped_f{};  // the caller's function

    FinishMark last_call{};  // removed after this pass; written by the manager and others

    // --- Fields of the helpers (event_helpers.h) ---
    double delay = 0;                           // seconds to wait (delayed events, locks)
    double duration = 0;                        // run time of timed and periodic events
    std::function<bool(Params&)> timed_kill{};  // the timed record's kill condition (periodic)

    // --- Written by the manager: the scene-changing list ---
    std::string new_scene{};
    std::string prev_scene{};

    // --- Fields of the helpers, rarer ---
    bool was_locked = false;       // safe lock: the scene was locked already
    platform::ObjectRef victim{};  // object lock
    bool recursive = true;
    platform::HitTest old_hit_test = platform::HitTest::Enabled;
    platform::ObjectRef animated_object{};  // animation watch
    bool _activated = false;
    std::function<void()> callback{};
    platform::ObjectRef parent{};  // killOnObjectDestroy

    // --- The caller's own fields ---
    platform::Table user{};
};

// Aligned to a cache line: what a pass reads of an event (its functions, its type and the
// front of its params) then takes two lines, or three for a periodic event.
struct alignas(64) EventRecord {
    using Fn = std::function<void(Params&)>;
    using Condition = std::function<bool(Params&)>;

    // The fields a pass reads come first; params, given by no initialiser, after them.
    Fn f{};                      // required, unless step is set
    Condition kill_condition{};  // asked before f; true: f is not called and the event ends
    // The whole visit, asked in place of kill_condition and f; true ends the event as the
    // kill condition's true does. The helpers' timed records, whose kill condition and
    // function read the same clock, are visited through this one call.
    Condition step{};
    std::string name{};                // unique over all eight lists, or ""
    EventType type = EventType::none;  // none when added: by scene binding
    std::optional<bool> pausable{};    // update list: whether its clock stops while paused
    std::optional<bool> retain{};      // a "scene" event that survives resets
    Params params{};
    Fn constructor{};  // run once while the event is added
    Fn destructor{};   // run when the event is removed, for any reason

    // --- Kept by the manager ---
    int list = -1;           // the list that holds it; -1 for none
    std::size_t slot = 0;    // its place in that list
    bool destroyed = false;  // removed; its destructor ran
};
using EventPtr = std::shared_ptr<EventRecord>;

// The eight lists, by their names in the event table.
enum class List {
    updateEvents,
    sceneChangingEvent,
    sceneActivatingEvent,
    sceneActivatedEvent,
    resetEvents,
    resettingEvents,
    pointerPressedEvents,
    pointerReleasedEvents
};
inline constexpr std::size_t kListCount = 8;

// Module state (held by the Game).
struct State {
    bool scene_binding = false;  // from the activating pass to the activated pass
    std::array<std::vector<EventPtr>, kListCount> lists;  // null slots: destroyed in a pass
    std::array<int, kListCount> passing{};                // nested passes over each list
    std::array<std::size_t, kListCount> holes{};          // null slots to compact
    int depth = 0;                                        // passes running over any list
    std::vector<EventPtr> graveyard;             // destroyed during a pass, kept until it ends
    std::deque<std::vector<EventPtr>> finished;  // removal buffers, one per nesting
    int finishing = 0;
    std::array<std::ptrdiff_t, kListCount> marked{};  // finished events in each list

    State() = default;
    ~State();  // records that outlive the lists count nowhere after
    State(const State&) = delete;
    State& operator=(const State&) = delete;
};
// The events of the running game.
State& state();

// --- Adding (each returns the record it added) ---
// Raises "Parameters 'f' must be defined!" without f (or step) and "Event with the name <name>
// already exists!" for a name in use; then runs the constructor, sets the default type
// and appends. Nothing is added on error.
EventPtr addUpdateEvent(EventPtr record);
EventPtr addPointerPressedEvent(EventPtr record);
EventPtr addPointerReleasedEvent(EventPtr record);
EventPtr addSceneChangingEvent(EventPtr record);
EventPtr addSceneActivatingEvent(EventPtr record);
EventPtr addSceneActivatedEvent(EventPtr record);
EventPtr addResettingEvent(EventPtr record);
EventPtr addResetEvent(EventPtr record);
EventPtr add(List list, EventPtr record);
// A record made in place: addUpdateEvent({.f = ..., .kill_condition = ...}).
EventPtr addUpdateEvent(EventRecord record);
EventPtr add(List list, EventRecord record);

// --- Lookup and removal ---
EventPtr get(std::string_view name);  // from any list; null when none
bool exists(const EventPtr& record);  // that very record is in a list
bool exists(std::string_view name);
bool exists(const char* name);
bool exists(const platform::Value& value);  // a text is a name; anything else is false
// Takes the record out of its list (if any) and runs its destructor, once.
void destroy(const EventPtr& record);
// Raises "Can't delete event '<name>'. Event does not exist!" when none has the name.
void destroy(std::string_view name);
void destroy(const char* name);
std::size_t getNumEvents();  // events on the update list

// --- Passes (the module's hooks) ---
void update(double timeDelta);
void onPointerPressed();
void onPointerReleased();
void onSceneChanging(const std::string& new_scene, const std::string& prev_scene);
void onSceneActivating(const std::string& scene);
void onSceneActivated(const std::string& scene);
void onSceneResetting();
void onSceneReset();

// Registers the module "event_modul" with the module manager.
void init();

}  // namespace event
