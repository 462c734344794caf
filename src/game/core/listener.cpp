#include "game/core/listener.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdio>

#include "game/core/debug_mode.h"
#include "game/core/game.h"
#include "game/core/module_manager.h"
#include "platform/error.h"

namespace listener {

using platform::Table;
using platform::TablePtr;
using platform::Value;

// The friend of CallbackList: the operations below reach its innards through it.
struct ListAccess {
    static std::vector<EntryPtr>& entries(CallbackList& l) { return l.entries_; }
    static bool onUpdate(const CallbackList& l) { return l.on_update_; }
    static std::vector<ListenerEntry*>& beginRun(CallbackList& l) {
        if (static_cast<int>(l.snapshots_.size()) <= l.depth_) {
            l.snapshots_.emplace_back();
            l.run_args_.emplace_back();
        }
        std::vector<ListenerEntry*>& snapshot = l.snapshots_[l.depth_++];
        snapshot.clear();
        return snapshot;
    }
    // The shared argument table of the innermost run.
    static Value& runArg(CallbackList& l) { return l.run_args_[l.depth_ - 1]; }
    static void endRun(CallbackList& l) {
        if (--l.depth_ == 0) l.retired_.clear();
    }
    // Takes an entry out of the list; during a run it is kept alive until the run ends.
    static void erase(CallbackList& l, std::vector<EntryPtr>::iterator it) {
        if (l.depth_ > 0) l.retired_.push_back(std::move(*it));
        l.entries_.erase(it);
    }
};

CallbackList::CallbackList(std::string name)
    : name_(std::move(name)), on_update_(name_ == "onUpdate") {}

CallbackList* Namespace::find(std::string_view name) const {
    auto it = lists_.find(name);
    return it == lists_.end() ? nullptr : it->second.get();
}

CallbackList& Namespace::list(std::string_view name) {
    auto it = lists_.find(name);
    if (it == lists_.end())
        it = lists_.emplace(std::string(name), std::make_unique<CallbackList>(std::string(name)))
                 .first;
    return *it->second;
}

namespace {

platform::Log& log() {
    return game::platform().log;
}

const Value& timeDeltaKey() {
    static const Value key("timeDelta");
    return key;
}

bool isTimeDelta(const Value& key) {
    return key.isText("timeDelta");
}

template <class Match>
std::vector<EntryPtr>::iterator findEntry(CallbackList& list, Match match) {
    std::vector<EntryPtr>& entries = ListAccess::entries(list);
    return std::find_if(entries.begin(), entries.end(),
                        [&](const EntryPtr& e) { return match(*e); });
}

auto byToken(Token token) {
    return [token](const ListenerEntry& e) { return e.token == token; };
}
auto byKey(std::string_view key) {
    return [key](const ListenerEntry& e) { return !e.key.empty() && e.key == key; };
}

template <class Match>
bool removeFirst(Namespace& ns, std::string_view name, Match match, bool warn) {
    CallbackList* list = ns.find(name);
    if (!list) {
        if (warn)
            log().warning("unable to unregister listener, listener table for '" +
                          std::string(name) + "' is nil.");
        return false;
    }
    auto it = findEntry(*list, match);
    if (it == ListAccess::entries(*list).end()) {
        if (warn)
            log().warning(
                "Unable to unregister listener, provided listener not registered in table '" +
                std::string(name) + "'");
        return false;
    }
    ListAccess::erase(*list, it);
    return true;
}

// Phase one of a call: which entries run now; the others count one more skipped call.
void takeSnapshot(CallbackList& list, std::vector<ListenerEntry*>& snapshot, double call_time) {
    for (const EntryPtr& e : ListAccess::entries(list)) {
        if (e->interval == 0 || e->cFrame >= e->interval) {
            snapshot.push_back(e.get());
            if (e->interval != 0) e->cFrame = 0;
        } else {
            ++e->cFrame;
            if (e->timeDelta) *e->timeDelta += call_time;
        }
    }
}

[[gnu::noinline]] Table& freshArgTable(Value& arg) {
    arg = Value(Table::make());
    return *arg.asTable();
}

// An argument table to refill, fresh when the last callback given it kept it.
Table& argTable(Value& arg) {
    const TablePtr& table = arg.asTable();
    return table && table.use_count() == 1 ? *table : freshArgTable(arg);
}

// The number of keys of an entry's argument: its user parameters, the call's keys that
// they lack, and timeDelta when time is handed over.
std::size_t argKeys(const ListenerEntry& e, const Table* call, bool time) {
    std::size_t n = e.params ? e.params->size() : 0;
    bool has_time = e.params && e.params->has(timeDeltaKey());
    if (call)
        for (const auto& entry : call->entries())
            if (!e.params || !e.params->has(entry.first)) {
                ++n;
                if (entry.first == timeDeltaKey()) has_time = true;
            }
    return n + (time && !has_time ? 1 : 0);
}

void fillArg(Table& arg, const ListenerEntry& e, const Table* call, std::optional<double> time) {
    if (e.params)
        for (const auto& [k, v] : e.params->entries()) arg.set(k, v);
    if (call)
        for (const auto& [k, v] : call->entries())
            if ((!e.params || !e.params->has(k)) && !(time && k == timeDeltaKey())) arg.set(k, v);
    if (time) arg.set(timeDeltaKey(), *time);
}

// Without user parameters the argument is the call's table with the handed-over time, in
// the call's order. When the entry's table still has exactly those keys (its callback may
// have changed it), its values are written over in place; whether it could be.
bool refillCallWithTime(Table& arg, const Table* call, bool time_in_call, double time) {
    const auto& have = arg.entries();
    const std::size_t n = call ? call->size() : 0;
    if (have.size() != n + (time_in_call ? 0 : 1)) return false;
    if (!time_in_call && !isTimeDelta(have.back().first)) return false;
    for (std::size_t i = 0; i < n; ++i) {
        const Value& k = call->entries()[i].first;
        if (isTimeDelta(k) ? !isTimeDelta(have[i].first) : !(have[i].first == k)) return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const auto& [k, v] = call->entries()[i];
        arg.setAt(i, isTimeDelta(k) ? Value(time) : v);
    }
    if (!time_in_call) arg.setAt(n, time);
    return true;
}

// What a call tells every entry it runs.
struct CallInfo {
    const Value& params;
    double time;        // the call's timeDelta, 0 when none
    bool time_in_call;  // the call's table holds timeDelta
    bool time_only;     // and nothing else: the frame's update
    bool timing;        // measure the callbacks
    Value& run_arg;     // the run's argument table of entries without user parameters
};

// refillCallWithTime() for a call whose table holds nothing but timeDelta.
bool refillTimeOnly(Table& arg, double time) {
    if (arg.size() != 1) return false;
    const auto& [key, value] = arg.entries()[0];
    if (!isTimeDelta(key)) return false;
    // The entries of a run mostly get the same time: the table holds it already.
    if (!value.isNumber() ||
        std::bit_cast<std::uint64_t>(value.asNumber()) != std::bit_cast<std::uint64_t>(time))
        arg.setAt(0, time);
    return true;
}

// The call's parameter itself, or an argument table (`own`: the entry's own or the run's):
// the entry's user parameters, then the call's keys that they lack, then the handed-over
// time. The table of the last call is reused when it holds exactly those keys once filled.
const Value& buildArg(const ListenerEntry& e, Value& own, const CallInfo& info,
                      std::optional<double> time) {
    const Value& callParams = info.params;
    if (!e.params && !time) return callParams;
    if (e.params && !callParams.isTable())
        throw platform::ScriptError(
            std::string("bad argument #1 to 'pairs' (table expected, got ") +
            callParams.typeName() + ")");
    const Table* call = callParams.isTable() ? callParams.asTable().get() : nullptr;
    if (!e.params) {
        Table& arg = argTable(own);
        if (info.time_only ? refillTimeOnly(arg, *time)
                           : refillCallWithTime(arg, call, info.time_in_call, *time))
            return own;
    }
    const std::size_t keys = argKeys(e, call, time.has_value());
    fillArg(argTable(own), e, call, time);
    if (own.asTable()->size() != keys) {  // keys left from an earlier call
        own = Value(Table::make());
        fillArg(*own.asTable(), e, call, time);
    }
    return own;
}

// A callback that gave false leaves the list (the run keeps it alive until it ends).
[[gnu::noinline]] void drop(CallbackList& list, const ListenerEntry& e) {
    auto it = findEntry(list, byToken(e.token));
    if (it != ListAccess::entries(list).end()) ListAccess::erase(list, it);
}

void dropOnFalse(CallbackList& list, const ListenerEntry& e, const Value& result) {
    if (result.isBool() && !result.asBool()) [[unlikely]]
        drop(list, e);
}

void runEntry(CallbackList& list, ListenerEntry& e, const CallInfo& info) {
    std::optional<double> time;
    if (e.timeDelta) {
        time = *e.timeDelta + info.time;
        *e.timeDelta = 0;
    }
    const Value& arg = buildArg(e, e.params ? e.arg : info.run_arg, info, time);
    if (!info.timing) return dropOnFalse(list, e, e.func(arg));
    const auto start = std::chrono::steady_clock::now();
    const Value result = e.func(arg);
    e.execTime += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    dropOnFalse(list, e, result);
}

// Whether the run's table is {timeDelta = time} and no callback kept it: most entries of
// a frame get the same time, so it holds it already.
bool holdsTime(const Value& arg, double time) {
    const TablePtr& table = arg.asTable();
    if (!table || table.use_count() != 1 || table->size() != 1) return false;
    const auto& [key, value] = table->entries()[0];
    return isTimeDelta(key) && value.isNumber() &&
           std::bit_cast<std::uint64_t>(value.asNumber()) == std::bit_cast<std::uint64_t>(time);
}

[[gnu::noinline]] const Value& timeArg(const ListenerEntry& e, const CallInfo& info, double time) {
    return buildArg(e, info.run_arg, info, time);
}

// runEntry() for the frame's case, an untimed call of {timeDelta} alone and an entry that
// is handed time and has no user parameters: the run's table, kept when it still holds
// the time.
void runOnTime(CallbackList& list, ListenerEntry& e, const CallInfo& info) {
    const double time = *e.timeDelta + info.time;
    *e.timeDelta = 0;
    const bool kept = holdsTime(info.run_arg, time);
    dropOnFalse(list, e, e.func(kept ? info.run_arg : timeArg(e, info, time)));
}

}  // namespace

Namespace& uiLists() {
    return state().ui;
}
Namespace& eventLists() {
    return state().events;
}
Namespace& ownLists() {
    return state().own;
}
Namespace& sceneLists() {
    return state().scene;
}

Token register_(Namespace& ns, std::string_view name, Callback func, Registration options) {
    if (!func)
        throw platform::ScriptError("Failed registering listener, func param is not a function");
    CallbackList& list = ns.list(name);
    if (!options.key.empty()) {
        auto it = findEntry(list, byKey(options.key));
        if (it != ListAccess::entries(list).end()) return (*it)->token;
    }
    State& s = state();
    auto entry = std::make_shared<ListenerEntry>();
    entry->func = std::move(func);
    entry->params = std::move(options.userParams);
    entry->name = std::move(options.functionName);
    const bool on_update = ListAccess::onUpdate(list);
    if (on_update && options.interval > 0 && options.interval != CRITICAL_PRIORITY)
        entry->interval = options.interval;
    if (on_update) entry->timeDelta = 0;
    entry->cFrame = s.start_counter;
    entry->token = ++s.next_token;
    entry->key = std::move(options.key);
    ListAccess::entries(list).push_back(entry);
    s.start_counter = s.start_counter >= HIGH_PRIORITY ? 0 : s.start_counter + 1;
    return entry->token;
}

void unregister(Namespace& ns, std::string_view name, Token token) {
    if (token == 0) throw platform::ScriptError("Unable to unregister 'nil' listener.");
    removeFirst(ns, name, byToken(token), true);
}

void unregister(Namespace& ns, std::string_view name, std::string_view key) {
    if (key.empty()) throw platform::ScriptError("Unable to unregister 'nil' listener.");
    removeFirst(ns, name, byKey(key), true);
}

bool unregisterIfExists(Namespace& ns, std::string_view name, Token token) {
    return token != 0 && removeFirst(ns, name, byToken(token), false);
}

bool unregisterIfExists(Namespace& ns, std::string_view name, std::string_view key) {
    return !key.empty() && removeFirst(ns, name, byKey(key), false);
}

bool isRegistered(const CallbackList* list, Token token) {
    if (!list || token == 0) return false;
    return std::any_of(list->entries().begin(), list->entries().end(),
                       [&](const EntryPtr& e) { return e->token == token; });
}

bool isRegistered(const CallbackList* list, std::string_view key) {
    if (!list || key.empty()) return false;
    return std::any_of(list->entries().begin(), list->entries().end(),
                       [&](const EntryPtr& e) { return e->key == key; });
}

void call(CallbackList* list, const Value& callParams) {
    if (!list) return;
    const Value given = callParams.isTable() ? callParams.asTable()->get(timeDeltaKey()) : Value();
    std::vector<ListenerEntry*>& snapshot = ListAccess::beginRun(*list);
    const bool time_only = !given.isNil() && callParams.asTable()->size() == 1;
    const CallInfo info{callParams, given.asNumber(0), !given.isNil(),
                        time_only,  state().timing,    ListAccess::runArg(*list)};
    struct RunScope {
        CallbackList& list;
        ~RunScope() { ListAccess::endRun(list); }
    } scope{*list};
    takeSnapshot(*list, snapshot, info.time);
    // The snapshot may grow no further: a nested run of this list takes the next buffer.
    const bool on_time = time_only && !info.timing;
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        ListenerEntry& e = *snapshot[i];
        if (on_time && e.timeDelta && !e.params)
            runOnTime(*list, e, info);
        else
            runEntry(*list, e, info);
    }
}

void createObjectDestroyCallback(platform::ObjectRef obj,
                                 std::function<void(const Value&)> callback, Value params) {
    register_(ownLists(), "globalUpdate",
              [obj = std::move(obj), callback = std::move(callback),
               params = std::move(params)](const Value&) -> Value {
                  if (obj.exists()) return Value();
                  callback(params);
                  return false;
              });
}

namespace {

void writeTimingLog() {
    constexpr double kInterval = 2;
    platform::Log& out = log();
    out.info(
        "BEGIN: Printing execution times of all ui.onUpdate functions in the last 2 "
        "seconds:");
    struct Timed {
        std::string name;
        double time;
    };
    std::vector<Timed> timed;
    if (CallbackList* list = uiLists().find("onUpdate"))
        for (const EntryPtr& e : list->entries()) {
            timed.push_back({e->name.empty() ? "Unnamed function" : e->name, e->execTime});
            e->execTime = 0;
        }
    std::stable_sort(timed.begin(), timed.end(),
                     [](const Timed& a, const Timed& b) { return a.time > b.time; });
    double total = 0;
    char line[512];
    for (std::size_t i = 0; i < timed.size(); ++i) {
        total += timed[i].time;
        if (timed[i].time < 0.005) continue;
        std::snprintf(line, sizeof line, "#%d %s: %.4f s / %.1f %% frame time",
                      static_cast<int>(i + 1), timed[i].name.c_str(), timed[i].time,
                      timed[i].time * 100 / kInterval);
        out.info(line);
    }
    std::snprintf(line, sizeof line,
                  "TOTAL ui.onUpdate execution time: %.3f s / %.1f %% frame time", total,
                  total * 100 / kInterval);
    out.info(line);
    out.info("END: Printed execution times of all ui.onUpdate function");
}

bool timingLogOn() {
    if (!game::isDebugModeEnabled()) return false;
    const Value setting = game::platform().settings.get("debug_listener_time");
    return setting.asNumber(0) == 1 || setting.asText() == "1";
}

}  // namespace

void update(double timeDelta) {
    State& s = state();
    if (!s.update_param.isTable() || s.update_param.asTable().use_count() > 1)
        s.update_param = Value(Table::make());
    s.update_param.asTable()->set(timeDeltaKey(), timeDelta);
    call(ownLists().find("globalUpdate"), s.update_param);
    s.timing = timingLogOn();
    if (!s.timing) return;
    s.log_timer += timeDelta;
    if (s.log_timer <= 2) return;
    s.log_timer -= 2;
    writeTimingLog();
}

void init() {
    auto module = std::make_shared<mmng::ModuleRecord>();
    module->name = "listener";
    module->update = [](double timeDelta) { update(timeDelta); };
    mmng::register_(std::move(module));
}

}  // namespace listener

namespace listener {

State& state() {
    return game::current().state<State>();
}

}  // namespace listener
