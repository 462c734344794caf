/*
 * Eight lists of events are walked by pass(), which hands each record to killOrRun; that either
 * calls it or sets its last_call, and removeFinished then destroys the marked records. Everything
 * works on the State of the running game, so a Game must exist before any call. Callbacks may add,
 * destroy or start further passes, so the passing and depth counters decide when a list may be
 * closed up and when destroyed records may be released. Scene hooks also purge "scene" events and
 * switch scene_binding, which add() reads to choose a default type.
 */
#include "game/core/event_manager.h"

#include "game/core/game.h"
#include "game/core/module_manager.h"
#include "platform/error.h"

namespace event {

namespace {

bool platformPaused() {
    return game::platform().scenes.isPaused();
}

std::vector<EventPtr>& listOf(List which) {
    return state().lists[static_cast<std::size_t>(which)];
}

// Fills the holes that destroys during passes left, once no pass walks the list.
void compact(std::size_t which) {
    State& s = state();
    // With nested passes over one list, only the outermost gets past this test.
    if (s.passing[which] > 0 || s.holes[which] == 0) return;
    std::vector<EventPtr>& list = s.lists[which];
    std::size_t out = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) continue;
        // takeOut finds a record by its slot, so the slot must follow the move. From [A, null, C],
        // A stays at 0, C gets slot 1 and the list shrinks to 2.
        list[i]->slot = out;
        if (out != i) list[out] = std::move(list[i]);
        ++out;
    }
    list.resize(out);
    s.holes[which] = 0;
}

// Marks a pass over one list: destroys during it leave holes, filled when it ends.
class PassScope {
public:
    explicit PassScope(List which) : which_(static_cast<std::size_t>(which)) {
        State& s = state();
        ++s.passing[which_];
        ++s.depth;
    }
    ~PassScope() {
        State& s = state();
        --s.passing[which_];
        // The count is lowered first, since compact does nothing while it is above zero.
        compact(which_);
        // Waits for the last pass over any list: a destroyed record may still be running its own
        // function further up the stack.
        if (--s.depth == 0) s.graveyard.clear();
    }
    PassScope(const PassScope&) = delete;
    PassScope& operator=(const PassScope&) = delete;

private:
    std::size_t which_;
};

[[noreturn]] void typeUndefined(const EventRecord& e) {
    throw platform::ScriptError("events " + (e.name.empty() ? std::string("nil") : e.name) +
                                " type undefined!");
}

void requireType(const EventRecord& e) {
    if (e.type == EventType::none) [[unlikely]]
        typeUndefined(e);
}

// Visits every event of a list by the visiting rule.
template <class Visit>
void pass(List which, Visit visit) {
    PassScope scope(which);
    std::vector<EventPtr>& list = listOf(which);
    // An index and a fresh size() each round, because a callback may append and reallocate the
    // vector. The raw pointer stays good during the visit, as a record destroyed meanwhile is held
    // by the graveyard.
    for (std::size_t i = 0; i < list.size(); ++i) {
        EventRecord* e = list[i].get();
        if (!e) continue;
        requireType(*e);
        visit(*e);
    }
}

// Inlined into every pass: a visit is too short for a call of its own.
[[gnu::always_inline]] inline void killOrRun(EventRecord& e) {
    // The mark is only set here, never cleared, so one made by the callback itself stands until
    // removeFinished.
    if (e.step) {
        if (e.step(e.params)) e.params.last_call = true;
        return;
    }
    if (e.kill_condition && e.kill_condition(e.params))
        e.params.last_call = true;
    else
        e.f(e.params);
}

void removeFinished(List which) {
    State& s = state();
    if (s.marked[static_cast<std::size_t>(which)] == 0) return;
    // A destructor run below may start another removal, so each nesting level takes its own
    // buffer: the first uses index 0, one inside it index 1. A deque keeps the outer reference
    // valid while it grows.
    if (static_cast<int>(s.finished.size()) <= s.finishing) s.finished.emplace_back();
    std::vector<EventPtr>& done = s.finished[s.finishing++];
    struct Scope {
        State& s;
        std::vector<EventPtr>& done;
        // Gives the buffer back even when a destructor throws.
        ~Scope() {
            done.clear();
            --s.finishing;
        }
    } scope{s, done};
    // Collected before any is destroyed, since destroy changes the list and its destructors may
    // add or destroy events. One that an earlier destructor already destroyed is skipped by
    // destroy.
    for (const EventPtr& e : listOf(which))
        if (e && e->params.last_call) done.push_back(e);
    for (const EventPtr& e : done) destroy(e);
}

void removeFinishedEverywhere() {
    for (std::size_t i = 0; i < kListCount; ++i) removeFinished(static_cast<List>(i));
}

// A pass over a list that is not the update list: while paused only "system" events run.
void plainPass(List which) {
    const bool paused = platformPaused();
    pass(which, [&](EventRecord& e) {
        if (paused && e.type != EventType::system) return;
        killOrRun(e);
    });
    // Runs while paused too, so an event skipped by the pass but already marked still goes.
    removeFinished(which);
}

// Marks the "scene" events of every list (at a reset only those not retained) and
// removes every finished event.
void purge(bool keep_retained) {
    // Marking runs no callbacks, so the lists cannot change during the walk. An unset retain
    // counts as false.
    for (const std::vector<EventPtr>& list : state().lists)
        for (const EventPtr& e : list)
            if (e && e->type == EventType::scene && !(keep_retained && e->retain.value_or(false)))
                e->params.last_call = true;
    removeFinishedEverywhere();
}

// An unset pausable means that a "scene" event's clock stops and a "system" event's goes on.
bool clockStops(const EventRecord& e) {
    return e.type == EventType::scene ? e.pausable.value_or(true) : e.pausable.value_or(false);
}

void takeOut(EventRecord& e) {
    if (e.list < 0) return;
    State& s = state();
    const auto which = static_cast<std::size_t>(e.list);
    std::vector<EventPtr>& list = s.lists[which];
    e.list = -1;
    // Takes a set mark off the list's count, which would otherwise stay above zero with nothing
    // left to remove.
    e.params.last_call.countIn(nullptr);
    if (s.passing[which] > 0) {  // a pass walks the list: leave a hole
        s.graveyard.push_back(std::move(list[e.slot]));
        ++s.holes[which];
        return;
    }
    if (s.depth > 0) s.graveyard.push_back(list[e.slot]);  // a pass may still hold it
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(e.slot));
    // Later records moved down by one: taking B out of [A, B, C, D] gives C slot 1 and D slot 2.
    for (std::size_t i = e.slot; i < list.size(); ++i)
        if (list[i]) list[i]->slot = i;
}

}  // namespace

// --- Adding ---

EventPtr add(List which, EventPtr record) {
    // All the checks come before the constructor, so a refused record has had no side effects.
    if (!record || (!record->f && !record->step))
        throw platform::ScriptError("Parameters 'f' must be defined!");
    if (!record->name.empty() && get(record->name))
        throw platform::ScriptError("Event with the name " + record->name + " already exists!");
    if (record->list >= 0) throw platform::ScriptError("Event is already added!");
    // The record is in no list yet: a constructor that throws leaves nothing to undo, and get()
    // does not find the name.
    if (record->constructor) record->constructor(record->params);
    if (record->type == EventType::none)
        record->type = state().scene_binding ? EventType::scene : EventType::system;
    if (which == List::updateEvents && !record->kill_condition && !record->step)
        game::platform().log.warning(
            "Parameter 'kill_condition' not defined! Possible leak if not destroyed manually");
    std::vector<EventPtr>& list = listOf(which);
    record->destroyed = false;
    record->list = static_cast<int>(which);
    record->slot = list.size();
    record->params.last_call.countIn(&state().marked[static_cast<std::size_t>(which)]);
    list.push_back(record);
    return record;
}

EventPtr add(List which, EventRecord record) {
    return add(which, std::make_shared<EventRecord>(std::move(record)));
}

EventPtr addUpdateEvent(EventPtr record) {
    return add(List::updateEvents, std::move(record));
}
EventPtr addUpdateEvent(EventRecord record) {
    return add(List::updateEvents, std::move(record));
}
EventPtr addPointerPressedEvent(EventPtr record) {
    return add(List::pointerPressedEvents, std::move(record));
}
EventPtr addPointerReleasedEvent(EventPtr record) {
    return add(List::pointerReleasedEvents, std::move(record));
}
EventPtr addSceneChangingEvent(EventPtr record) {
    return add(List::sceneChangingEvent, std::move(record));
}
EventPtr addSceneActivatingEvent(EventPtr record) {
    return add(List::sceneActivatingEvent, std::move(record));
}
EventPtr addSceneActivatedEvent(EventPtr record) {
    return add(List::sceneActivatedEvent, std::move(record));
}
EventPtr addResettingEvent(EventPtr record) {
    return add(List::resettingEvents, std::move(record));
}
EventPtr addResetEvent(EventPtr record) {
    return add(List::resetEvents, std::move(record));
}

// --- Lookup and removal ---

EventPtr get(std::string_view name) {
    // Unnamed events all hold "", so an empty name must not match one of them.
    if (name.empty()) return nullptr;
    for (const std::vector<EventPtr>& list : state().lists)
        for (const EventPtr& e : list)
            if (e && e->name == name) return e;
    return nullptr;
}

bool exists(const EventPtr& record) {
    return record && record->list >= 0;
}

bool exists(std::string_view name) {
    return get(name) != nullptr;
}

bool exists(const char* name) {
    return name && exists(std::string_view(name));
}

bool exists(const platform::Value& value) {
    return value.isText() && exists(std::string_view(value.asText()));
}

void destroy(const EventPtr& record) {
    if (!record || record->destroyed) return;
    const EventPtr keep = record;  // the list may have held the last reference
    // Out of the list before the destructor runs, so the destructor may add a new event under the
    // same name.
    takeOut(*keep);
    // Set before the destructor, so a destructor that destroys its own record returns at once. A
    // record that was never added gets here too and has its destructor run.
    keep->destroyed = true;
    if (keep->destructor) keep->destructor(keep->params);
}

void destroy(std::string_view name) {
    EventPtr record = get(name);
    if (!record)
        throw platform::ScriptError("Can't delete event '" + std::string(name) +
                                    "'. Event does not exist!");
    destroy(record);
}

void destroy(const char* name) {
    // Null becomes the empty name, which get() never finds, so it raises the same error as an
    // unknown name.
    destroy(std::string_view(name ? name : ""));
}

std::size_t getNumEvents() {
    std::size_t n = 0;
    for (const EventPtr& e : listOf(List::updateEvents))
        if (e) ++n;
    return n;
}

// --- Passes ---

void update(double timeDelta) {
    // The pause is read once, as the pass begins: a loop of its own for each case.
    if (platformPaused())
        pass(List::updateEvents, [&](EventRecord& e) {
            // A stopped event is still visited, with a frame time of 0, so its kill condition and
            // function keep running.
            e.params.k = clockStops(e) ? 0 : timeDelta;
            killOrRun(e);
        });
    else
        pass(List::updateEvents, [&](EventRecord& e) {
            e.params.k = timeDelta;
            killOrRun(e);
        });
    removeFinished(List::updateEvents);
}

void onPointerPressed() {
    plainPass(List::pointerPressedEvents);
}

void onPointerReleased() {
    plainPass(List::pointerReleasedEvents);
}

void onSceneChanging(const std::string& new_scene, const std::string& prev_scene) {
    // Purged before the pass, so "scene" events in the scene-changing list are removed without
    // seeing this change, retained or not.
    purge(false);
    const bool paused = platformPaused();
    pass(List::sceneChangingEvent, [&](EventRecord& e) {
        if (paused && e.type != EventType::system) return;
        e.params.new_scene = new_scene;
        e.params.prev_scene = prev_scene;
        killOrRun(e);
    });
    removeFinished(List::sceneChangingEvent);
}

void onSceneActivating(const std::string&) {
    // Switched on before the pass, so events its callbacks add without a type become "scene"
    // events.
    state().scene_binding = true;
    plainPass(List::sceneActivatingEvent);
}

void onSceneActivated(const std::string&) {
    // Switched off before the pass, so untyped events added from here on become "system".
    state().scene_binding = false;
    plainPass(List::sceneActivatedEvent);
}

void onSceneResetting() {
    // The pass comes before the purge, so "scene" events in this list get their call before they
    // are removed.
    plainPass(List::resettingEvents);
    purge(true);
}

void onSceneReset() {
    plainPass(List::resetEvents);
}

void init() {
    // The hooks capture nothing and look the state up at each call.
    auto module = std::make_shared<mmng::ModuleRecord>();
    module->name = "event_modul";
    module->update = [](double timeDelta) { update(timeDelta); };
    module->onPointerPressed = [] { onPointerPressed(); };
    module->onPointerReleased = [] { onPointerReleased(); };
    module->onSceneChanging = [](const std::string& n, const std::string& p) {
        onSceneChanging(n, p);
    };
    module->onSceneActivating = [](const std::string& s) { onSceneActivating(s); };
    module->onSceneActivated = [](const std::string& s) { onSceneActivated(s); };
    module->onSceneResetting = [] { onSceneResetting(); };
    module->onSceneReset = [] { onSceneReset(); };
    mmng::register_(std::move(module));
}

}  // namespace event

namespace event {

State& state() {
    return game::current().state<State>();
}

State::~State() {
    // A caller may still hold a record whose mark points into marked; cut loose here, a later
    // change of last_call does not write to freed memory.
    for (const std::vector<EventPtr>& list : lists)
        for (const EventPtr& e : list)
            if (e) e->params.last_call.countIn(nullptr);
}

}  // namespace event
