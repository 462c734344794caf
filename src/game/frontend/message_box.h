#pragma once
// Message boxes of ui: what the runtime asks of them so far. The box framework itself
// (the queue with the platform, the standard box and its buttons) comes with the front
// end; until then a box asked for is kept in the order asked, for the front end to build
// and for tests to see.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/value.h"

namespace ui {

struct MessageBoxParams {
    std::string type{};                // "" the standard box, else its own ("RateMeBox")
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
    std::string active_type{};            // the type of the box up ("" none); the framework's
    bool active = false;                  // a box is up
};

// Queues a box (see MessageBoxParams for the defaults). Returns nothing.
void messageBox(MessageBoxParams params);
// Whether a box is up, and its type ("" for none or the standard box).
bool isMessageBoxActive();
std::string getActiveMessageBoxType();

}  // namespace ui
