#pragma once
// Functional helpers: predicates over a table's values, a cyclic counter, a point on a
// circle, button states, a cross-fade of two objects, the text key for the input device,
// the chapter folders, and developer aids (a tap storm, a memory breakpoint on a table).
//
// Decisions:
// - The class helper and getObjectType are left to C++'s own classes.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <vector>
#include "game/core/event_manager.h"

#include "platform/object_ref.h"
#include "platform/value.h"

namespace platform {
class Object;
}

namespace functional {

// The tap storm's stop flag (a member of Game; `stopstorm`).
struct State {
    bool stopstorm = false;
};
// The functional helpers' state in the running game.
State& state();

}  // namespace functional

// --- Used by the runtime ---
// The number of entries of any key.
std::size_t countTableSize(const platform::Table& table);
// The position (from 1) of the character before the last occurrence of `value`, so that
// the text up to it is `str` without its last `value` and what follows; nothing when absent.
std::optional<std::size_t> findLast(std::string_view str, std::string_view value);

// --- Collections (a predicate answers exactly true, or not) ---
using Predicate = std::function<platform::Value(const platform::Value&)>;
bool allOf(const platform::Table& table, const Predicate& predicate);
bool anyOf(const platform::Table& table, const Predicate& predicate);
bool noneOf(const platform::Table& table, const Predicate& predicate);
// A key whose value equals `value`, or nothing.
platform::Value find(const platform::Table& container, const platform::Value& value);

// --- Counters, geometry and buttons ---
// Whole numbers from start to end in a cycle: each call adds its step (0 by default) to
// the state, modulo the count (never negative), and gives state + start.
class CyclicCounter {
public:
    CyclicCounter(double startValue, double endValue) : start_(startValue), end_(endValue) {}
    double operator()(double step = 0);

private:
    double start_, end_;
    double state_ = 0;
};
CyclicCounter makeCyclicCounter(double startValue, double endValue);
// The point at `radius` and `angle` (radians) from the centre's fields x and y.
std::pair<double, double> cartesian(const platform::Table& center, double radius, double angle);
// "enabled": enabled and use_disabled_alpha on, red, green and blue 255; else off and 100.
void setButtonState(platform::Object& btn, std::string_view state);

// --- Cross-fade ---
// Fades the source out and the destination in over 1 / speed seconds: the destination's
// alpha max_alpha * sin^2(t * pi / 2), the source's max_alpha * cos^2(t * pi / 2), each
// rounded down. The update event that does it (the event manager's default type; its
// user table's "t" is the progress, 0 to 1); it ends on the frame after t reached 1, or
// when the source is gone.
event::EventPtr crossFade(platform::ObjectRef source_object, platform::ObjectRef dest_object,
                          double speed = 1, double max_alpha = 255);

// --- Text keys and folders ---
// text_key + "_MOUSE" on a mouse when that key has a text, else text_key.
std::string getTextKey(const std::string& text_key);
// The entries of data/chapters/ without those excluded; the minigames: those whose name
// begins with "minigame".
std::vector<std::string> getFilteredScenes(const std::vector<std::string>& exclude_list);
std::vector<std::string> getFilteredMinigames(const std::vector<std::string>& exclude_list);

// --- Developer aids ---
// Presses and releases the pointer where it is, every frame, until `stopstorm` is set.
void tapstorm();
// A memory breakpoint on a table: every read and every write (after storing) raises.
class TrackedTable {
public:
    explicit TrackedTable(platform::TablePtr tracked);
    [[noreturn]] void get(const platform::Value& key) const;
    [[noreturn]] void set(const platform::Value& key, const platform::Value& value);

private:
    std::string identity() const;
    platform::TablePtr tracked_;
};
TrackedTable trackTable(platform::TablePtr tracked_table);
