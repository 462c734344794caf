#pragma once
// The name box "enterPlayerName": an edit box for a new player's name, with OK and (but
// on the first run) Cancel. OK is enabled while the name holds more than blanks, differs
// from the current player's name in more than letter case and is no listed player's name
// exactly; a name refused so shows "ui.PLAYER_NAME_TAKEN" under the edit box (the label
// "label_name_taken"), so that no name is refused unsaid. OK calls the record's
// ok_callback with the name; Cancel and Esc close the box
// without it, but the first run's box has no Cancel and refuses Esc ("ui.unavailable"):
// closed without a name it would leave the menu locked and the player without a profile.
// Enter clicks OK when it is enabled. The key handler
// "dialog_enterPlayerName.onKeyUp" on ui's onKeyUp lives exactly while the box stands.
// Typed names are cleaned as player_profiles.h says, cut at the edit box's width.

#include <string>

#include "game/frontend/message_box.h"
#include "game/runtime/game_helpers.h"

namespace platform {
class Object;
}

namespace ui {

inline constexpr const char* kPlayerNameLayout = "dialogs/enterPlayerName.layout";
inline constexpr const char* kPlayerNameKeyHandler = "dialog_enterPlayerName.onKeyUp";
inline constexpr double kPlayerNameMobileLift = 250;  // leaves room for the keyboard

game::LayoutFile createMessageBox_enterPlayerName(platform::Object& parent,
                                                  const MessageBoxParams& params);
// Whether the OK rule lets the name through (see the top).
bool playerNameAccepted(const std::string& name);

}  // namespace ui
