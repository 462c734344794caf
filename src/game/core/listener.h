#pragma once
// Callback lists: a component subscribes a callback to a named list that another component
// raises (the interface's frame update, key releases, the scene lifecycle, window and
// focus changes, game events such as a new diary entry). Lists live in four namespaces:
// the interface's (`ui`), its event table (`events` of ui), listener's own (`globalUpdate`)
// and the current scene's. Raising a list runs its callbacks in registration order, each
// with one parameter into which the entry's own registered parameters are merged; a
// callback that returns false is dropped. Entries of lists named "onUpdate" may be
// throttled to every so many calls and then get the time of the calls they skipped.
//
// Decisions:
// - C++ callbacks cannot be compared, so registration hands back a token and may take a
//   key: registering again under a key already on the list changes nothing and hands back
//   the first token. Removal and the registered test take the token or the key. A
//   callback that returns false drops its own entry (by its token) if still listed.
// - A namespace holds only callback lists, so a field that is not a list cannot occur.
// - The current scene's lists last one visit: they are emptied when a scene activates.
// - A callback's time (execTime) is measured only while the timing log is on: the clock
//   would cost more than most callbacks.
// - The argument tables that a call makes (copies with merged parameters or handed-over
//   time) are refilled at the next run, so that a frame makes none anew: an entry with
//   user parameters has its own, the others share one table per run of a list (one per
//   nesting), filled anew for each of them. A table that a callback kept is not written
//   over: the next one gets a fresh table.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object_ref.h"
#include "platform/value.h"

namespace listener {

// A callback gets the call's parameter (a table, a key code or nothing); only a result of
// exactly false matters.
using Callback = std::function<platform::Value(const platform::Value& param)>;
using Token = std::uint64_t;  // 0 is no registration

// --- Intervals of "onUpdate" entries, in calls skipped between runs ---
inline constexpr int CRITICAL_PRIORITY = 1;  // no interval: every call
inline constexpr int SUBCRITICAL_PRIORITY = 7;
inline constexpr int HIGH_PRIORITY = 15;
inline constexpr int MEDIUM_PRIORITY = 30;
inline constexpr int LOW_PRIORITY = 60;
inline constexpr int VERY_LOW_PRIORITY = 120;

// Aligned to a cache line: what a call reads of every entry comes first and takes one line.
struct alignas(64) ListenerEntry {
    Callback func{};
    int interval = 0;                   // 0: none (runs on every call)
    int cFrame = 0;                     // skip counter
    std::optional<double> timeDelta{};  // seconds not yet handed over; only on "onUpdate"
    platform::TablePtr params{};        // user parameters, or none
    Token token = 0;
    platform::Value arg{};  // the argument table of an entry with user parameters
    double execTime = 0;    // seconds in the callback since the last timing log
    std::string name{};     // debug name, or ""
    std::string key{};      // "" when registered without one
};
using EntryPtr = std::shared_ptr<ListenerEntry>;

// One named list; raising it may add to or remove from it (the run works on a snapshot).
class CallbackList {
public:
    explicit CallbackList(std::string name);
    CallbackList(const CallbackList&) = delete;
    CallbackList& operator=(const CallbackList&) = delete;

    const std::string& name() const { return name_; }
    const std::vector<EntryPtr>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }

private:
    friend struct ListAccess;
    std::string name_;
    bool on_update_;  // named "onUpdate": intervals and handed-over time
    std::vector<EntryPtr> entries_;
    std::deque<std::vector<ListenerEntry*>> snapshots_;  // one per nested run
    // The argument table of the entries without user parameters, one per nested run: it
    // stays in the cache over a run, where a table of each entry's own would not.
    std::deque<platform::Value> run_args_;
    std::vector<EntryPtr> retired_;  // removed during a run, kept until it ends
    int depth_ = 0;
};

// The lists of one namespace by name; a list is made by its first registration.
class Namespace {
public:
    Namespace() = default;
    Namespace(const Namespace&) = delete;
    Namespace& operator=(const Namespace&) = delete;

    CallbackList* find(std::string_view name) const;  // null when none
    CallbackList& list(std::string_view name);        // made when missing
    void clear() { lists_.clear(); }

private:
    std::map<std::string, std::unique_ptr<CallbackList>, std::less<>> lists_;
};

// Module state (held by the Game).
struct State {
    Namespace ui;           // the lists of ui
    Namespace events;       // the lists of ui's event table
    Namespace own;          // listener's own: globalUpdate
    Namespace scene;        // the current scene's
    int start_counter = 0;  // 0..HIGH_PRIORITY, the next entry's cFrame
    Token next_token = 0;
    double log_timer = 0;
    bool timing = false;           // the timing log is on this frame
    platform::Value update_param;  // {timeDelta} for globalUpdate, reused every frame
};
// The callback lists of the running game.
State& state();

// --- The namespaces ---
Namespace& uiLists();
Namespace& eventLists();
Namespace& ownLists();
Namespace& sceneLists();

// --- Registration ---
struct Registration {
    std::string functionName{};       // debug name
    platform::TablePtr userParams{};  // merged into every call's parameter
    int interval = 0;                 // kept only on lists named "onUpdate"
    std::string key{};                // identity on the list, see the top
};
// Raises "Failed registering listener, func param is not a function" for an empty func.
Token register_(Namespace& ns, std::string_view name, Callback func, Registration options = {});
// Warns and changes nothing when the list or the entry is missing; a token of 0 raises
// "Unable to unregister 'nil' listener.".
void unregister(Namespace& ns, std::string_view name, Token token);
void unregister(Namespace& ns, std::string_view name, std::string_view key);
// The same without warnings; whether something was removed.
bool unregisterIfExists(Namespace& ns, std::string_view name, Token token);
bool unregisterIfExists(Namespace& ns, std::string_view name, std::string_view key);
bool isRegistered(const CallbackList* list, Token token);
bool isRegistered(const CallbackList* list, std::string_view key);

// --- Raising ---
// Runs the list with the call's parameter; nothing for no list.
void call(CallbackList* list, const platform::Value& callParams = {});
// Runs `callback(params)` once, on the first frame on which the object no longer exists.
void createObjectDestroyCallback(platform::ObjectRef obj,
                                 std::function<void(const platform::Value&)> callback,
                                 platform::Value params = {});

// --- Module ---
// Raises globalUpdate with {timeDelta}; keeps the timing log of ui's onUpdate entries
// while the game-level debug mode is on and the setting debug_listener_time is 1.
void update(double timeDelta);
// Registers the module "listener" with the module manager.
void init();

}  // namespace listener
