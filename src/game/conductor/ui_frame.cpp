// The frame function of ui and its two counters: play time and network time.

#include <cmath>

#include "game/conductor/input_callbacks.h"
#include "game/conductor/ui.h"
#include "game/core/game.h"
#include "game/core/listener.h"
#include "game/core/module_manager.h"
#include "game/frontend/loading_screen.h"

namespace ui {

namespace {

// Built on the first call and reused after that, so the frame function does not make a new key
// each time it fills a record.
const platform::Value& timeDeltaKey() {
    static const platform::Value key("timeDelta");
    return key;
}

// A {timeDelta} record kept across frames; a fresh one when a callback kept the last.
const platform::Value& timeRecord(platform::Value& slot, double seconds) {
    // The old table is reused only while this slot is its one holder and it still has a single
    // entry. Otherwise the write below would change a record that a callback kept, or pass on
    // fields that a callback added.
    if (!slot.isTable() || slot.asTable().use_count() > 1 || slot.asTable()->size() != 1)
        slot = platform::Value(platform::Table::make());
    slot.asTable()->set(timeDeltaKey(), seconds);
    return slot;
}

void callSceneUpdate(double timeDelta) {
    platform::Scene* scene = game::platform().scenes.current();
    if (!scene) return;
    // A copy: the hook may replace itself while it runs.
    if (const std::function<void(double)> hook = scene->hooks.update) hook(timeDelta);
}

// An unset last_pointer counts as a move, so the first frame reports one. The position is read
// before the handler runs and stored after it, so a move made during the handler shows up on the
// next frame.
void pointerMovedTest() {
    State& state = ui::state();
    const platform::Point now = game::platform().pointer.position();
    if (state.last_pointer && *state.last_pointer == now) return;
    OnPointerMoved_manual();  // the platform always knows the position
    state.last_pointer = now;
}

}  // namespace

// Runs once per frame in a fixed order: loading screen and modules first, then the onUpdate
// listeners, the two counters around the scene's own hook, and the pointer test last.
void _update(double timeDelta) {
    updateLoadingScreen(timeDelta);
    mmng::updateModuls(timeDelta);
    listener::call(listener::uiLists().find("onUpdate"),
                   timeRecord(ui::state().update_param, timeDelta));
    updateElapsedTime(timeDelta);
    callSceneUpdate(timeDelta);
    updateGlobalTime();
    if (ui::state().diagnostics_update) ui::state().diagnostics_update(timeDelta);
    pointerMovedTest();
}

void updateElapsedTime(double timeDelta) {
    platform::Platform& p = game::platform();
    State& state = ui::state();
    const std::string& chapter = p.scenes.currentChapter();
    if (isFocused() && !p.scenes.isPaused() && !chapter.empty() && chapter != "menu")
        state.time_counter += timeDelta;
    // The fraction carries over: 0.98 plus a frame of 0.03 gives 1.01, so play_time grows by 1 and
    // 0.01 stays. One call moves at most one second; a larger rest drains over the next frames.
    if (state.time_counter > 1) {
        state.time_counter -= 1;
        p.variables.set("play_time", p.variables.getNumber("play_time") + 1, true);
    }
}

void updateGlobalTime() {
    platform::Platform& p = game::platform();
    const double now = p.network.now();
    const platform::Value stored = p.variables.get("lastGlobalTime");
    // A missing or negative value, such as the -1 declared at start-up, means no earlier reading.
    // The delta is then 0 and no callback is raised.
    const double last = stored.isNumber() && stored.asNumber() >= 0 ? stored.asNumber() : now;
    const double delta = now - last;
    if (delta > 15 || delta < -15)
        p.log.info("Calling ui.onUpdateGlobalTime() with large time-delta: " +
                   platform::Value(delta).toString());
    // Stored even when the clock went back, so counting restarts from there: after 100, a reading
    // of 90 gives -10, raises nothing, and 90 is the new base.
    p.variables.set("lastGlobalTime", now, true);
    if (delta > 0)
        listener::call(listener::uiLists().find("onUpdateGlobalTime"),
                       timeRecord(ui::state().global_time_param, delta));
}

}  // namespace ui
