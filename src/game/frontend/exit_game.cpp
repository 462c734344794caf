// Leaving the game, or a game in progress for the main menu: saves what may be saved and
// asks where the player could lose something.
#include <string>

#include "game/core/game.h"
#include "game/core/listener.h"
#include "game/core/ui_state.h"
#include "game/foundation/objects/scene_switch.h"
#include "game/frontend/game_ui.h"
#include "game/frontend/message_box.h"
#include "game/runtime/ui_predicates.h"

namespace ui::gameUI {

namespace {

using platform::Value;

// Clears the question flag first, so a later exit can ask again. On the way to the desktop the
// onWindowClose listeners run before the platform exits; on the way to the menu the scenes are
// unpaused before the switch.
void leave(bool exit_desktop) {
    platform::Platform& p = game::platform();
    state().is_quit_message_active = false;
    if (exit_desktop) {
        listener::call(listener::eventLists().find("onWindowClose"),
                       platform::tbl({{"closed", true}}));
        p.exit();
        return;
    }
    p.scenes.unpause();
    closePauseMenu();
    switchSceneEx("menu.MainMenu", Value(1));
}

void ask(const std::string& text_key, bool exit_desktop, bool was_paused) {
    state().is_quit_message_active = true;
    MessageBoxParams box;
    box.type = "hoveringMessageBox";
    box.text_key = text_key;
    box.yes_button = buttonAction([exit_desktop] { leave(exit_desktop); });
    box.no_button = buttonAction([was_paused] {
        // Lifts only a pause that warnAndExitGame itself set.
        if (!was_paused) game::platform().scenes.unpause();
        state().is_quit_message_active = false;
    });
    messageBox(std::move(box));
}

}  // namespace

void warnAndExitGame(bool exit_desktop) {
    if (state().is_quit_message_active) return;
    platform::Platform& p = game::platform();
    // Read before pausing below, as afterwards the earlier state could not be told.
    const bool was_paused = p.scenes.isPaused();
    const std::string kind = canSyncProfile()                  ? "saveable"
                             : ui_state::minigameFrameStands() ? "MINIGAME"
                                                               : "GENERAL";
    if (!was_paused) p.scenes.pause();
    // An exit that cannot save always asks; outside a minigame the key is
    // "ui.EXIT_UNSAVEABLE_GENERAL_CONFIRMATION".
    if (kind != "saveable")
        return ask("ui.EXIT_UNSAVEABLE_" + kind + "_CONFIRMATION", exit_desktop, was_paused);
    p.autosave.saveProfile();  // a failure is logged and the exit goes on
    if (p.scenes.currentChapter() == "menu" || exit_desktop)
        return ask("ui.EXIT_MAIN_MENU_CONFIRMATION", exit_desktop, was_paused);
    // Reached with the profile synced, when going from a chapter other than "menu" to the main
    // menu: no question is needed.
    leave(false);
}

}  // namespace ui::gameUI
