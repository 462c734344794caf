#pragma once
// The boxes that ask for a line of text (builder functions of message_box.h):
// - "dialog_enterString": an edit box with up to kMaxSuggestions suggestion buttons that
//   complete the typed text from the caller's `suggestion_entries` (texts, or tables whose
//   `text` is shown); OK hands the chosen entry itself to `ok_button_callback`.
// - "debug_enterNumber": a bare edit box whose OK hands the typed text, as typed, to
//   `ok_button_callback`; the box does not close itself.
//
// Decisions:
// - One Enter submits once. Enter typed in the edit box reaches OK through the box's
//   submit when the key goes down; the box's key handler on ui's `onKeyUp` list then
//   passes over the same press. Enter pressed while the edit box lacks the focus reaches
//   OK through the key handler alone.
// - The key handler leaves the list at every close of the box, whichever way it closed:
//   at the submit that closes it, and at any other close, found when the box is no longer
//   the active one or its container has gone.
// - With no entry selected (no entries given, or the typed text matches none), OK hands
//   over the typed text without its outer blanks as a text entry; an empty one keeps the
//   box open with the focus on the edit box.
// - A suggestion chosen puts its text into the edit box; the text set by code raises no
//   change here, so the flag that skips the suggestion update is cleared right after.

#include <string>

#include "game/frontend/message_box.h"
#include "game/runtime/game_helpers.h"

namespace ui {

inline constexpr int kMaxSuggestions = 3;
inline constexpr const char* kSuggestionMarkOpen = "[c:FFFF00]";
inline constexpr const char* kSuggestionMarkClose = "[/c]";
inline constexpr const char* kEnterStringKeyHandler = "dialog_enterString.onKeyUp";
inline constexpr double kTouchEditShift = 42;

game::LayoutFile createMessageBox_dialog_enterString(platform::Object& parent,
                                                     const MessageBoxParams& params);
void createMessageBox_debug_enterNumber(platform::Object& parent, const MessageBoxParams& params);

// The shown text of a suggestion entry; anything but a text or a table raises through
// functionError from "getSuggestionEntryText".
std::string getSuggestionEntryText(const platform::Value& entry);

}  // namespace ui
