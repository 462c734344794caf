#pragma once
// Message boxes of ui: every box of the game is a MessageBoxParams record handed to
// messageBox(), which queues it with the platform (platform/message_box_queue.h). When a
// box becomes the active one the platform makes its container and calls createMessageBox,
// which builds the animated root around the box and finds the builder by the record's
// type: a dialog class registered under the type (dialog_base.h), a builder function
// registered under it (registerMessageBoxBuilder, the "createMessageBox_<type>" of ui),
// the standard box for "", "genericDismissable" and "hoveringMessageBox", or else the
// standard box telling that the type is unknown. Every close the game asks for goes
// through cancelActiveMessageBox.
//
// Decisions:
// - A lower-priority box that a higher one interrupted is built again, from its record,
//   when it becomes active again: whatever its first build showed is gone with the
//   container the platform took away.
// - A standard box given `ok_button` as its only button shows the default dismiss button,
//   and a function given as `ok_button` runs from that button after `close_callback`: a
//   callback handed to the box is never dropped.
// - Button values are read when the button is clicked, from the record the box was built
//   from.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/runtime/game_helpers.h"
#include "platform/object_ref.h"
#include "platform/value.h"

namespace platform {
class Object;
}

namespace ui {

struct MessageBoxParams {
    std::string type{};                // selects the builder ("" the standard box)
    std::optional<double> priority{};  // absent: the queue's top priority plus 1
    platform::ObjectRef parent{};      // where the platform puts the box; the root when empty
    std::string sound{};               // played at the build; "" is "ui.msgBoxOpen"

    // --- The standard box ---
    std::optional<std::string> text_key{};        // the body by key; wins over `text`
    std::optional<std::string> text{};            // the literal body
    std::optional<std::string> title_text_key{};  // the title by key
    std::optional<std::string> title_text{};      // the literal title
    // Buttons: a present value shows the button; its click closes the box, runs
    // close_callback, then the value when it is a function. Nil is absent.
    platform::Value cancel_button{}, ok_button{}, yes_button{}, no_button{}, later_button{},
        rate_button{};
    std::function<void()> close_callback{};  // after any button closed the box

    // --- Fields of the other box types ---
    std::function<void(const std::string& name)> ok_callback{};  // "enterPlayerName"
    bool first_time_profile = false;                             // "enterPlayerName"
    std::string item{};                                          // "hopaItem"
    std::string ok_button_text_key{};                            // "dialog_enterString"
    platform::Value suggestion_entries{};  // "dialog_enterString": texts or {text = ...}
    bool allow_only_suggestion_entries = false;
    std::function<std::string(const std::string& match, const std::string& highlighted)>
        matchResultFilterHook{};
    std::function<void(const platform::Value& chosen)> ok_button_callback{};
    std::string ok_button_text{};  // "debug_enterNumber"
};

// A builder function of a box type: builds in the given container from the record.
using MessageBoxBuilder =
    std::function<void(platform::Object& container, const MessageBoxParams& params)>;

// Module state (held by the Game).
struct MessageBoxState {
    std::map<std::string, MessageBoxBuilder, std::less<>> builders;  // by box type
    bool types_registered = false;  // the game's own types are in the registries
    bool resources_loaded = false;  // of the box being built
};
MessageBoxState& messageBoxState();

// A button's value that runs the function when its click has closed the box.
platform::Value buttonAction(std::function<void()> fn);

// --- The queue ---
// Queues the box (see MessageBoxParams for the priority's default).
void messageBox(MessageBoxParams params);
bool isMessageBoxActive();
std::string activeMessageBoxType();  // "" when none is active
// Queued boxes of the type, the active one included; "" counts every box.
int countQueuedMessageBoxes(std::string_view type);
// Plays "ui.defaultMsgBoxButton", then the platform closes the active box (nothing more
// when none is active).
void cancelActiveMessageBox();

// --- Building ---
// The build of the active box in the platform's container (see the top).
void createMessageBox(platform::Object& parent, const std::string& type,
                      const MessageBoxParams& params);
// The variant build: its own half-black shade, a 1024-wide root that does not scale, and
// the standard box only for the empty type.
void createMessageBoxEx(platform::Object& parent, const std::string& type,
                        const MessageBoxParams& params);
// The standard box in the container; raises "No text specified." without a body.
game::LayoutFile createMessageBox_Standard(platform::Object& parent,
                                           const MessageBoxParams& params);
// The standard box swaps its yes/no and ok/cancel buttons' places.
bool shouldSwapMessageButtons();

// Builder functions by box type; registering a type again replaces its builder.
void registerMessageBoxBuilder(const std::string& type, MessageBoxBuilder builder);
const MessageBoxBuilder* findMessageBoxBuilder(std::string_view type);

// The game's own box types, put into the registries on first use of either
// (message_box_types.cpp).
void registerMessageBoxTypes();

}  // namespace ui
