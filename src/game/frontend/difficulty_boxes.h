#pragma once
// The difficulty boxes: the preset chooser "difficultyWindow", which the main menu's Play
// opens for a new game, and the custom box "difficultyCustom" of the five options, which
// the chooser's Custom and the pause menu open.
//
// Both boxes start a new game through the current scene's `startNewGame` (the main menu's
// namespace holds it): the chooser always, the custom box only when the scene has one,
// which is how it knows that a new game is being started.
//
// Decisions:
// - The chooser opens with nothing picked; its Start shows only after a pick.
// - The custom box keeps a working copy of the options, read from the persisted variables
//   at each build (a box that the queue builds again starts from them again) and written
//   only by its Start; Cancel and Esc write nothing.

#include "game/frontend/message_box.h"
#include "game/runtime/game_helpers.h"

namespace platform {
class Object;
}

namespace ui {

inline constexpr const char* kDifficultyWindowLayout = "dialogs/difficultyWindow.layout";
inline constexpr const char* kDifficultyCustomLayout = "dialogs/difficultyCustom.layout";
inline constexpr const char* kDifficultyButtonSound = "ui.defaultMsgBoxButton";

game::LayoutFile createMessageBox_difficultyWindow(platform::Object& parent,
                                                   const MessageBoxParams& params);
game::LayoutFile createMessageBox_difficultyCustom(platform::Object& parent,
                                                   const MessageBoxParams& params);

// The current scene defines `startNewGame` (the main menu).
bool isStartingNewGame();
// Calls the current scene's `startNewGame`; nothing when it has none.
void callStartNewGame();

}  // namespace ui
