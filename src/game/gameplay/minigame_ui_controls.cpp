// The minigame frame's controls: the skip charge and the skip, back, reset, menu, journal
// and map buttons, and the counting of solves and skips when the player leaves.
#include <string>

#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/core/listener.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/animator_control.h"
#include "game/foundation/objects/scene_switch.h"
#include "game/foundation/state/vars.h"
#include "game/foundation/util/device.h"
#include "game/frontend/game_ui.h"
#include "game/frontend/message_box.h"
#include "game/gameplay/hint_system.h"
#include "game/gameplay/journal.h"
#include "game/gameplay/minigame_ui.h"
#include "game/runtime/debug_notification.h"
#include "game/runtime/game_helpers_stats.h"

namespace ui::minigameUI {

namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Table;
using platform::Value;

void refuse() {
    game::platform().sounds.play("ui.unavailable");
}

// A yes/no box; yes runs the function once the box has closed, if the frame instance that
// asked still stands (an answer given after the scene went reaches no gone puzzle).
void confirm(const char* text_key, std::function<void()> yes) {
    const int instance = state().instance;
    messageBox({.text_key = text_key,
                .yes_button = buttonAction([instance, yes = std::move(yes)] {
                    if (isActive() && state().instance == instance) yes();
                }),
                .no_button = ""});
}

// Notes go out only when both hold: the developer_mode setting reads as the text "1" and the log
// is in debug mode.
bool developerNotes() {
    platform::Platform& p = game::platform();
    return p.settings.get("developer_mode").toString() == "1" && p.log.debug();
}

void developerNote(const std::string& note) {
    if (developerNotes()) debugNotification(note);
}

// Listeners get a fresh empty table and not a nil value, so one that looks into its parameter
// finds a table there.
void raiseEvent(const char* list) {
    listener::call(listener::eventLists().find(list), Value(std::make_shared<Table>()));
}

// The reference is empty when the frame's lookup function is not set, so callers test the result
// before they use it.
ObjectRef control(const char* name) {
    State& s = state();
    return s.obj ? s.obj(name, true) : ObjectRef();
}

// Drives green and blue alike and leaves red alone. With red at 255, offset 0 and amplitude 255
// span pure red to white, while 255 and -255 start at white and run towards red.
void colourChanger(Object& label, double offset, double amplitude, double speed) {
    for (auto attach : {attachGreenChanger, attachBlueChanger}) {
        Table params{{1, Value(label.ref())},
                     {"offset", offset},
                     {"amplitude", amplitude},
                     {"speed", speed}};
        attach(params);
    }
}

}  // namespace

// A debug log or a cheat profile takes the "debug" time, whatever the player's own speed is.
// updateSkipCharge asks again on each call, so a changed hint_skip_speed counts in the middle of a
// charge.
double getSkipFillDuration() {
    platform::Platform& p = game::platform();
    if (p.log.debug() || hint::isCheatProfile()) return SKIP_FILL_TIME("debug");
    return SKIP_FILL_TIME(p.variables.get("hint_skip_speed").toString());
}

bool isSkipCharged() {
    return state().skip_charge_status == "full";
}

// The status goes from "undefined" to "filling" to "full". The timer is tested before the time is
// added, so "full" comes one call after the duration is reached: with a duration of 60 and a timer
// of 59.9, a step of 0.2 gives 60.1, the bar is capped at 1.0, and the next call sets "full" and
// calls onSkipCharged. A timer put back to 0 turns "full" into "filling" on the next call.
void updateSkipCharge(double timeDelta) {
    State& s = state();
    const double duration = getSkipFillDuration();
    if (s.skip_fill_timer < duration) {
        // Only the first charge paints the label red by hand. Red must be set here because
        // colourChanger moves green and blue alone; later charges get their colour from
        // dischargeSkip.
        if (s.skip_charge_status == "undefined")
            if (ObjectRef label = control("skip_label")) {
                label->set("red", 255);
                label->set("green", 0);
                label->set("blue", 0);
            }
        s.skip_charge_status = "filling";
        s.skip_fill_timer += timeDelta;
        if (ObjectRef fill = control("skip_fill_progressbar"))
            fill->set("progress", std::min(1.0, s.skip_fill_timer / duration));
    } else if (s.skip_charge_status == "filling") {
        if (ObjectRef fill = control("skip_fill_progressbar")) fill->set("progress", 1);
        // Once the status is "full" this branch no longer matches, so onSkipCharged runs once per
        // charge.
        s.skip_charge_status = "full";
        onSkipCharged();
    }
}

void onSkipCharged() {
    platform::Platform& p = game::platform();
    p.sounds.play("ui.pickupItem_default");
    if (ObjectRef label = control("skip_label")) colourChanger(*label, 0, 255, 4);
    ObjectRef fill = control("skip_fill_progressbar"), bg = control("skipbar_bg");
    ObjectRef frame = control("skipbar_frame");
    // The sound and the label come before this test, so a layout without the bar still tells the
    // player that the skip is ready.
    if (!fill || !bg) return;
    const std::string prefix = isMobile() ? "ui.minigameuimobile/" : "ui.minigameui/";
    // The glow is a child of the bar's background and lies at the fill's own position, one z step
    // under the frame: a frame at 5 gives 4, and no frame gives -1.
    Object& glow = p.tree.create("ImageBox", *bg,
                                 Table{{"image", prefix + "add_hintbar_loading"},
                                       {"x", fill->x()},
                                       {"y", fill->y()},
                                       {"alpha", 0},
                                       {"z_order", (frame ? frame->zOrder() : 0) - 1},
                                       {"hit_test", "disabled"}});
    // Half a sine period from offset 0 takes alpha up to 255 and back to 0, so the glow ends
    // invisible.
    Table pulse{{1, Value(glow.ref())}, {"func", "sine"}, {"periods", 0.5},
                {"amplitude", 255},     {"speed", 0.5},   {"offset", 0}};
    attachAlphaChanger(pulse);
    event::animationDestructor(glow.ref());
}

// Resets the timer but not the status: isSkipCharged changes when the next updateSkipCharge finds
// the timer below the duration.
void dischargeSkip() {
    State& s = state();
    s.skip_fill_timer = 0;
    if (ObjectRef label = control("skip_label")) {
        // The charged label's animators go first, or they would drive the same green and blue as
        // the new ones.
        destroyObjectAnimators(*label);
        colourChanger(*label, 255, -255, 2);
    }
}

// The charge is tested first, then the scene, and each failure plays the refusal sound and logs
// its reason. A puzzle without an OnSkip hook returns silently, with no box.
void onMinigameSkip() {
    platform::Platform& p = game::platform();
    if (!isSkipCharged()) {
        refuse();
        p.log.info("Aborting use of minigame skip tool, skip not full yet.");
        return;
    }
    if (!gameUI::isSceneInteractable()) {
        refuse();
        p.log.info("Aborting use of minigame skip tool, scene is in non-interactable state.");
        return;
    }
    if (!state().hooks.OnSkip) return;
    p.sounds.play("ui.click_metal");
    confirm("ui.HOPA_MINIGAME_SKIP_CONFIRMATION", [] {
        State& s = state();
        // Only the last skipped scene is remembered. Skipping A twice in a row counts once, while
        // A, B, A counts three times. The event and the hook below run in both cases.
        if (s.last_skipped_minigame_scene != s.currentScene) {
            incVarValueSilent("minigames_skipped_count", 1);
            game::detectMinigamesSolvedSkippedDiscrepancy();
            // onSceneTransitionBegan compares this with the current scene, so it must be set
            // before OnSkip, which may start leaving the scene; otherwise the skipped puzzle could
            // be counted as solved too.
            s.last_skipped_minigame_scene = s.currentScene;
        } else {
            developerNote(
                "Minigame skip not counted in minigames_skipped_count! (already skipped)");
        }
        raiseEvent("onMinigameSkipped");
        // The hook is tested again because the answer comes later than the test made before the
        // box opened.
        if (s.hooks.OnSkip) s.hooks.OnSkip();
    });
}

void onMinigameBack() {
    platform::SceneManager& scenes = game::platform().scenes;
    if (scenes.isLocked() || scenes.inTransition()) return refuse();
    if (!state().hooks.OnBack) return;
    confirm("ui.HOPA_MINIGAME_BACK_CONFIRMATION", [] {
        if (state().hooks.OnBack) state().hooks.OnBack();
    });
}

void onButtonResetMinigame() {
    if (!gameUI::isSceneInteractable()) return refuse();
    game::platform().sounds.play("ui.click");
    confirm("ui.HOPA_MINIGAME_RESET_CONFIRMATION", [] {
        const MinigameSceneHooks& hooks = state().hooks;
        // A hook that returns true has done the reset itself. With no hook, or on false, the
        // current scene is switched to itself instead.
        if (hooks.OnMinigameReset && hooks.OnMinigameReset()) return;
        platform::Scene* scene = game::platform().scenes.current();
        if (scene) switchSceneEx(scene->name(), 1);
    });
}

void onButtonMenu() {
    if (!gameUI::canOpenPauseMenu()) return refuse();
    game::platform().sounds.play("ui.pauseMenu_button");
    gameUI::openPauseMenu(game::platform().tree.root(), false);
}

void onButtonJournal() {
    if (!gameUI::isSceneInteractable()) return refuse();
    journal::open(game::platform().tree.root(), {});
}

void onButtonMap() {
    if (!gameUI::isSceneInteractable() || map::isOpened()) return refuse();
    map::open(game::platform().tree.root());
}

// Runs as the scene is being left. Going to another scene whose name ends in "Minigame" returns
// before both the counting and hide(), so the frame stays up. Otherwise the counting comes before
// hide(), because it reads the current scene and its hooks.
void onSceneTransitionBegan(const std::string& new_scene) {
    State& s = state();
    if (new_scene.ends_with("Minigame")) {
        developerNote(
            "Minigame solved not counted in [l]minigames_solved_count[/l]! (new scene is also a "
            "minigame)");
        return;
    }
    if (s.last_skipped_minigame_scene != s.currentScene) {
        // The progress hook is asked only when the scene is not the last one counted. Progress is
        // a fraction: 0.99 does not count, 1 does.
        if (s.last_solved_minigame_scene != s.currentScene && s.hooks.OnUpdateProgress &&
            s.hooks.OnUpdateProgress() >= 1) {
            s.last_solved_minigame_scene = s.currentScene;
            incVarValueSilent("minigames_solved_count", 1);
            game::detectMinigamesSolvedSkippedDiscrepancy();
            raiseEvent("onMinigameSolved");
        } else {
            developerNote(
                "Minigame solved not counted in [l]minigames_solved_count[/l]! (progress below "
                "100%)");
        }
    }
    hide();
}

}  // namespace ui::minigameUI
