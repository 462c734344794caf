#pragma once
// Message boxes of ui: what the runtime asks of them so far. The box framework itself
// (the queue with the platform, the standard box and its buttons) comes with the front
// end; until then a box asked for is kept in the order asked, for the front end to build
// and for tests to see, and waits until it is closed. The stand-in shows the active box as
// one close button, "ui.message_box_close", whose click closes it.
//
// Decisions: the active box is the open box of the highest priority, the earliest asked
// among equal ones; a box of a higher priority asked later takes over, and the box it
// interrupted waits until it is active again.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/value.h"

namespace ui {

struct MessageBoxParams {
    std::string type{};                // selects the builder: "" standard, "hopaItem" new item
    std::string text_key{};            // the text shown, by key
    std::string text{};                // or the plain text
    std::string title_text_key{};      // the title, by key
    std::optional<double> priority{};  // absent: the highest queued priority plus 1
    // Buttons present in the record: a text key, or a function run after the click.
    platform::Value cancel_button{}, ok_button{}, yes_button{}, no_button{}, later_button{},
        rate_button{};
    std::function<void()> close_callback{};  // run after a click closed the box
};

// Module state (held by the Game).
struct MessageBoxState {
    std::vector<MessageBoxParams> asked;  // every box asked for, in order
    std::vector<MessageBoxParams> open;   // not closed yet, in the order asked
    int cancelled = 0;                    // boxes closed as cancelled
};
// The message boxes of the running game.
MessageBoxState& messageBoxState();

// Queues a box (see MessageBoxParams for the defaults). Returns nothing.
void messageBox(MessageBoxParams params);
// Whether a box is up, and its type ("" when none is).
bool isMessageBoxActive();
std::string activeMessageBoxType();
// Closes the active box (as a click on its button): then its close_callback runs.
void closeActiveMessageBox();
// Plays "ui.defaultMsgBoxButton" and closes the active box as cancelled; nothing when none.
void cancelActiveMessageBox();

}  // namespace ui
