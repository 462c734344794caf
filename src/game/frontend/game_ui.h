#pragma once
// The in-game interface services of ui.gameUI that belong to no one screen: whether the
// scene takes input, leaving the game with saving and confirmation, the pause menu, the
// labels naming a walk's destination, and the idle timers (which never fire).
//
// Files: game_ui.cpp (interactability, the pause menu's gate, idle timers), pause_menu.cpp,
// exit_game.cpp, switch_scene_label.cpp.
//
// Decisions:
// - The exit questions use the global keys "ui.EXIT_MAIN_MENU_CONFIRMATION" and
//   "ui.EXIT_UNSAVEABLE_<KIND>_CONFIRMATION": they are asked from every chapter, so their
//   texts live with the interface's.
// - A pause menu button disabled at opening does nothing when clicked.

#include <functional>
#include <string>

#include "platform/object_ref.h"

namespace platform {
class Object;
}

namespace ui::gameUI {

// The frame's scale-in covers a tenth of its vertical scale.
inline constexpr double TRANSITION_AMOUNT = 10;
inline constexpr const char* kUnlatchEvent = "pause_menu_unlatch_event";
inline constexpr const char* kPauseMenuLayout = "dialogs/pauseMenu.layout";

// Module state (held by the Game).
struct State {
    bool is_quit_message_active = false;  // an exit question is up
    platform::ObjectRef pauseMenuObject;  // the open pause menu's container
    platform::ObjectRef pauseFrame;       // its "pause_frame"
};
State& state();

// --- Interactability ---
// The current scene is neither locked nor in a transition.
bool isSceneInteractable();

// --- Leaving ---
// To the desktop (true) or the main menu (false): saves where the profile may be synced and
// asks where needed; nothing while a question of its own is up. Cancelling restores the
// pause state it found.
void warnAndExitGame(bool exit_desktop);

// --- The pause menu ---
// No message box is active, no loading screen ("ui.pgLoadingScreen"), no transition, the
// scene's `disable_pause_menu` not set (else the debug banner
// "chapter.scene.__disable_pause_menu = 1"), the pause menu not visible, the journal not
// open, the platform not paused and the tutorial not modal.
bool canOpenPauseMenu();
// Nothing while visible; else pauses, plays "ui.pauseMenu" and attaches the menu over
// `parent` (the interface root), fading and scaling in unless `immediate`. The next scene
// change closes it and unpauses.
void openPauseMenu(platform::Object& parent, bool immediate);
// Nothing while not visible; else fades it out (then destroys it) and unpauses at once.
void closePauseMenu();
bool isPauseMenuVisible();

// --- Scene-switch labels (on the scene's secondary root; "switch_scene_label_<scene>") ---
// Removes an object of the label's name, then makes the hidden label ("ui.ui/walk_rollover",
// hit testing off, z-order 1501) holding a centred label with the text of "ui.SCENE_NAME_"
// + the scene in upper case in "default:1.2", the box as wide as the text plus 50.
void createSwitchSceneLabel(const std::string& scene);
// Shows the label centred on the point (scene-root units) with its bottom edge there, 30
// higher for a "walk_s..." cursor key (75 with the game's own cursor); nothing without it.
void showSwitchSceneLabel(const std::string& scene, double x, double y,
                          const std::string& cursor_key);
void hideSwitchSceneLabel(const std::string& scene);

// --- Idle timers: accept their calls; no idle callback ever runs ---
void initIdleTimer(platform::Object& parent, std::function<void()> callback, double interval);
void resetIdleTimer(double obj_elapsed_time);
void resetIdleTimers(const std::string& debug_info_trigger_id);

}  // namespace ui::gameUI
