#pragma once
// Pointer, input and window callbacks of ui. Pointer presses and releases go on to the
// runtime modules through the module manager; window and focus events go on to the
// callback lists of ui's event table (`onWindowSizeChanged` {w, h}, `onWindowClose`
// {closed = true}, `onFocusChanged` {focused}) and to the current scene's optional hooks
// `OnWindowSizeChanged(w, h)` and `OnFocusChanged(focused)`.
//
// Focus loss pauses into the pause menu, opened at once over the UI root, when a scene
// namespace exists, no message box is active, the scene's `disable_pause_menu` is not
// set and the pause menu can be opened; on an interactable scene only when the inventory
// bar, the minigame frame, a dialogue or a cut scene is up; on a locked scene always. The menu
// stays open when the focus returns.
//
// Window close: on the "pc" idiom the exit question of the pause menu (to the desktop);
// on every other idiom `onWindowClose`, then the program ends at once.
//
// Decisions:
// - Window close saves the player's profile first, on every idiom, when it changed and may
//   be saved now (the platform's autosave, which asks ui::canSyncProfile): a phone closing
//   the game loses no progress made since the last save. A locked scene is mid-step, and its
//   half-written state is not saved; a failed save is logged and the close goes on.
// - A window size without area (a minimised window, 0 by 0) changes nothing and is told to
//   nobody: the root's scale would be 0 and its aspect undefined.
// - The focus flag is the platform's own, set just before OnFocusChanged is called; table
//   variables read their persisted text again on focus regain, before the `onFocusChanged`
//   list.

#include <string>

#include "game/foundation/state/input_mode.h"

namespace ui {

// --- Pointer ---
void OnPointerPressed();   // modules, then the idle timers ("OnPointerPressed")
void OnPointerReleased();  // modules, then the idle timers ("OnPointerReleased")
// Called by the frame in each frame in which the pointer moved: the idle timers.
void OnPointerMoved_manual();
void createTapAnimation();  // the hook for an animation at a tap: nothing

// --- Input mode and window ---
void OnInputModeChanged(const std::string& mode);  // kept as INPUT_DEVICE
// Re-sizes the UI root, makes the chapter namespace when there is none, re-crops the
// viewport, calls the scene's hook and raises `onWindowSizeChanged`.
void OnWindowSizeChanged(double w, double h);
void OnWindowClose();
// Pauses on a loss (see above), raises `onFocusChanged`, calls the hook.
void OnFocusChanged(bool focused);
// Whether the window has the focus: the platform's flag.
bool isFocused();

}  // namespace ui
