#pragma once
// Key callbacks of ui. Only a release matters: Esc gets its meaning from what is in front
// of the player (the cascade below), the developer's function keys run while the setting
// `debug_mode` is 1, and then every released key goes to ui's `onKeyUp` list with the key
// code itself as its one parameter. Key events do not go through the module manager.
//
// The Esc cascade, first case that holds acts:
//  1. the scene is locked or in transition: open the pause menu if it can be opened, else
//     close a visible one, else the refusal sound "ui.unavailable";
//  2. a modal tutorial step: nothing;   3. the journal is open: close it;
//  4. the map is open: close it;        5. a "settings" box: "ui.unavailable";
//  6. the minigame frame with the pause menu openable: open it;
//  7. an Esc-cancelable box (kEscCancelableBoxes): cancel it;
//  8. the pause menu is visible: close it;
//  9. the inventory bar stands: close a zoom scene that may be closed, else the open
//     combiner, else open the pause menu if it can be opened, else nothing;
// 10. a dialogue runs with the pause menu openable: open it;
// 11. the scene's `OnEsc` hook: call it;  12. else nothing.
// The pause menu opens over the UI root, animated.
//
// Debug keys (only with `debug_mode` 1; banners through the debug notification):
// F7 the hint button when the scene is interactable and the bar fully shown, else
// "ui.unavailable"; F9 toggles the scene lock ("Scene locked." / "Scene unlocked.");
// F10 shows the bar and unlocks ("hopaUI show & scene unlock"), or "hopaUI not active...";
// F11 toggles the debug stopwatch, centred and animated.
//
// Decisions:
// - The debug keys are `debugOnKeyUp`: C++ keeps names that begin with two underscores
//   for the implementation.
// - `debug_mode` counts as 1 for the number 1 and for the text "1", as other settings do.

#include <array>
#include <string_view>

namespace ui {

inline constexpr std::array<std::string_view, 4> kEscCancelableBoxes = {
    "genericDismissable", "difficultyWindow", "difficultyCustom", "profileManager"};

void OnKeyDown(int keycode);  // nothing
// The Esc cascade when the key is Esc, then the debug keys, then the `onKeyUp` list.
void OnKeyUp(int keycode);
// The developer's function keys; nothing unless `debug_mode` is 1.
void debugOnKeyUp(int keycode);

}  // namespace ui
