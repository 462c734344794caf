#pragma once
// The pause menu and game interface `ui.gameUI`: what the scene actions, the key callbacks
// and the window callbacks ask of it so far. The pause menu's layout, fades and exit
// question come with the front end; until then the stand-in keeps what was opened, closed
// and asked in its State, so that tests can tell.
//
// Decisions:
// - openPauseMenu pauses the platform and plays "ui.pauseMenu" as the menu proper does,
//   and closePauseMenu unpauses at once (the menu proper fades out first); the next scene
//   change closes a menu left open.
// - warnAndExitGame pauses and records the question; ending the program is left to the
//   answer the front end will ask for.

#include <string>
#include <vector>

#include "game/core/listener.h"

namespace platform {
class Object;
}

namespace ui::gameUI {

// One opening of the pause menu.
struct PauseMenuOpening {
    std::string parent;  // the parent's full name
    bool immediate = false;
};

// Module state (held by the Game).
struct State {
    bool pause_menu_visible = false;
    std::vector<PauseMenuOpening> opened;  // every opening, in order
    int closes = 0;                        // pause-menu closes
    listener::Token close_on_change = 0;   // the scene-change close of an open menu
    int idle_resets = 0;                   // resetIdleTimers calls
    std::string last_idle_trigger;         // their last debug_info_trigger_id
    bool exit_question_up = false;
    std::vector<bool> exit_questions;  // exit_desktop of every question asked
};
// The pause menu of the running game.
State& state();

// Prepares the hidden scene-name label of a scene of the current chapter: removes an object
// "switch_scene_label_" + scene if there is one, then makes on the scene's secondary root a
// hidden image of that name ("ui.ui/walk_rollover", hit testing off, z-order 1501) holding a
// centred label with the text of "ui.SCENE_NAME_" + the scene's name in upper case, in the
// font "default:1.2", the image widened to the text's width plus 50.
void createSwitchSceneLabel(const std::string& scene);
// Shows that label centred on the point (scene-root units) with its bottom edge there,
// 30 higher for a "walk_s..." cursor key (75 with the game's own cursor); nothing when the
// label does not exist.
void showSwitchSceneLabel(const std::string& scene, double x, double y,
                          const std::string& cursor_key);
// Hides that label when it exists.
void hideSwitchSceneLabel(const std::string& scene);

// The current scene is neither locked nor in a transition.
bool isSceneInteractable();
// No message box is active, no loading screen ("ui.pgLoadingScreen"), no transition, the
// scene's `__disable_pause_menu` not set (else the debug banner
// "chapter.scene.__disable_pause_menu = 1"), the pause menu not visible, the journal not
// open, the platform not paused and the tutorial not modal.
bool canOpenPauseMenu();
// Nothing while visible; else pauses, plays "ui.pauseMenu" and opens over `parent`.
void openPauseMenu(platform::Object& parent, bool immediate);
// Nothing while not visible; else closes and unpauses.
void closePauseMenu();
bool isPauseMenuVisible();
// An empty operation of the menu proper; counted here.
void resetIdleTimers(const std::string& debug_info_trigger_id);
// Nothing while its question is up; else pauses (unless paused) and asks.
void warnAndExitGame(bool exit_desktop);

}  // namespace ui::gameUI
