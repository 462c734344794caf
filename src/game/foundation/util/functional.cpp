/*
 * Gathers small helpers for tables, strings, counting, buttons, fades, text keys and debugging.
 * Most finish within the call, but two carry on over time: crossFade hands back an update event
 * that keeps its progress in its own parameters, and tapstorm schedules itself again until a flag
 * in the shared state stops it. The tracked table wraps a real one and raises a script error on
 * each access made through it.
 */
#include "game/foundation/util/functional.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

#include "game/core/game.h"
#include "game/foundation/state/input_mode.h"
#include "platform/error.h"
#include "platform/object.h"

std::size_t countTableSize(const platform::Table& table) {
    return table.size();
}

std::optional<std::size_t> findLast(std::string_view str, std::string_view value) {
    std::size_t at = str.rfind(value);
    // Searching for an empty string would match at the end of str, so it is turned into "not
    // found".
    if (value.empty() || at == std::string_view::npos) return std::nullopt;
    return at;
}

namespace {
// Only a boolean true counts, so a predicate that returns 1 or a string is treated as having said
// no.
bool exactlyTrue(const platform::Value& v) {
    return v.isBool() && v.asBool();
}
}  // namespace

// Stops at the first failure. An empty table gives true here and in noneOf, but false in anyOf.
bool allOf(const platform::Table& table, const Predicate& predicate) {
    for (const auto& [k, v] : table.entries())
        if (!exactlyTrue(predicate(v))) return false;
    return true;
}

bool anyOf(const platform::Table& table, const Predicate& predicate) {
    for (const auto& [k, v] : table.entries())
        if (exactlyTrue(predicate(v))) return true;
    return false;
}

bool noneOf(const platform::Table& table, const Predicate& predicate) {
    return !anyOf(table, predicate);
}

// Returns the key of the first match in entries() order, or nil when nothing equals the value.
platform::Value find(const platform::Table& container, const platform::Value& value) {
    for (const auto& [k, v] : container.entries())
        if (v == value) return k;
    return {};
}

double CyclicCounter::operator()(double step) {
    double count = end_ - start_ + 1;
    double next = state_ + step;
    // state_ is the offset from start_, wrapped into 0 up to count. For a range of 1 to 3, offset
    // 2 plus step 1 gives 3, wraps to 0 and returns 1. Floor also handles backward steps: offset 0
    // with step -1 becomes 2 and returns 3.
    state_ = next - std::floor(next / count) * count;
    return state_ + start_;
}

CyclicCounter makeCyclicCounter(double startValue, double endValue) {
    return CyclicCounter(startValue, endValue);
}

// The angle is in radians, with 0 pointing along positive x.
std::pair<double, double> cartesian(const platform::Table& center, double radius, double angle) {
    return {center.get("x").asNumber() + radius * std::cos(angle),
            center.get("y").asNumber() + radius * std::sin(angle)};
}

void setButtonState(platform::Object& btn, std::string_view state) {
    // Any text other than "enabled", a misspelling included, disables the button and darkens it.
    bool on = state == "enabled";
    double channel = on ? 255 : 100;
    btn.set("enabled", on ? 1 : 0);
    btn.set("use_disabled_alpha", on);
    btn.set("red", channel);
    btn.set("green", channel);
    btn.set("blue", channel);
}

// --- Cross-fade ---

event::EventPtr crossFade(platform::ObjectRef source_object, platform::ObjectRef dest_object,
                          double speed, double max_alpha) {
    auto apply = [source_object, dest_object, max_alpha](double t) {
        // The squares of sine and cosine add up to 1, so the two alphas together stay near
        // max_alpha: halfway through with 255, each is 127. Both objects are looked up on every
        // step, and one that has gone is skipped.
        double angle = t * std::numbers::pi / 2;
        double s = std::sin(angle), c = std::cos(angle);
        if (platform::Object* d = dest_object.get()) d->set("alpha", std::floor(max_alpha * s * s));
        if (platform::Object* src = source_object.get())
            src->set("alpha", std::floor(max_alpha * c * c));
    };
    event::EventRecord record;
    record.params.user.set("t", 0);
    record.constructor = [apply](event::Params&) { apply(0); };
    record.f = [apply, speed](event::Params& p) {
        double t = p.user.get("t").asNumber();
        // The final alphas are applied one call before the event ends. With p.k 1 and speed 0.25,
        // the fourth call reaches 1 and the fifth only sets last_call.
        if (t >= 1) {
            p.last_call = true;  // the frame after the end
            return;
        }
        t = std::min(1.0, t + p.k * speed);
        p.user.set("t", t);
        apply(t);
    };
    // Losing the source ends the fade; losing only the destination does not.
    record.kill_condition = [source_object](event::Params&) { return !source_object.exists(); };
    return event::addUpdateEvent(std::move(record));
}

// --- Text keys and folders ---

std::string getTextKey(const std::string& text_key) {
    Game& game = game::current();
    platform::Platform& p = game.platform();
    // Taken by reference, so the device chosen here stays in the input state and later calls skip
    // the idiom test.
    std::string& device = ui::inputState().INPUT_DEVICE;
    if (device.empty()) device = p.device.idiom() == "pc" ? "mouse" : "touch";
    if (device != "mouse") return text_key;
    std::string mouse = text_key + "_MOUSE";
    // The mouse variant is used only if the current chapter has it: "HINT" becomes "HINT_MOUSE",
    // or stays "HINT".
    return p.texts.exists(mouse, p.scenes.currentChapter()) ? mouse : text_key;
}

std::vector<std::string> getFilteredScenes(const std::vector<std::string>& exclude_list) {
    std::vector<std::string> names = game::platform().data.list("chapters");
    std::erase_if(names, [&](const std::string& n) {
        return std::find(exclude_list.begin(), exclude_list.end(), n) != exclude_list.end();
    });
    return names;
}

std::vector<std::string> getFilteredMinigames(const std::vector<std::string>& exclude_list) {
    std::vector<std::string> names = getFilteredScenes(exclude_list);
    // rfind from position 0 tests the prefix alone, so "minigame_a" stays and "old_minigame" goes.
    std::erase_if(names, [](const std::string& n) { return n.rfind("minigame", 0) != 0; });
    return names;
}

// --- Developer aids ---

void tapstorm() {
    Game& game = game::current();
    // The stop flag is used up here, so the next call can start a new storm. Set while none is
    // running, it makes the next start end at once.
    if (functional::state().stopstorm) {
        functional::state().stopstorm = false;
        game.platform().log.info("tapstorm deactivated");
        return;
    }
    platform::Pointer& pointer = game.platform().pointer;
    platform::Point at = pointer.position();
    pointer.press(at.x, at.y);
    pointer.release(at.x, at.y);
    game.platform().scenes.delayedCall(0, tapstorm, platform::SceneManager::CallKind::Program);
}

TrackedTable::TrackedTable(platform::TablePtr tracked) : tracked_(std::move(tracked)) {
    // Refusing null here lets get and set dereference tracked_ without a test.
    if (!tracked_) throw platform::ScriptError("trackTable needs a table");
}

std::string TrackedTable::identity() const {
    std::ostringstream out;
    out << "table: " << static_cast<const void*>(tracked_.get());
    return out.str();
}

// Never returns: the value read reaches the caller only inside the error text.
void TrackedTable::get(const platform::Value& key) const {
    throw platform::ScriptError("MEMORY BREAKPOINT: ACCESSING: " + identity() + " Key: " +
                                key.toString() + " Value = " + tracked_->get(key).toString());
}

void TrackedTable::set(const platform::Value& key, const platform::Value& value) {
    // The write comes before the throw, so the table keeps the new value even though the caller
    // gets an error.
    tracked_->set(key, value);
    throw platform::ScriptError("MEMORY BREAKPOINT: ASSIGNING value to: " + identity() +
                                ". Key: " + key.toString() + ". Value = " + value.toString());
}

TrackedTable trackTable(platform::TablePtr tracked_table) {
    return TrackedTable(std::move(tracked_table));
}

namespace functional {

State& state() {
    return game::current().state<State>();
}

}  // namespace functional
