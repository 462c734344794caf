#pragma once
// Helpers of `game` that wait for the player or for a message box: the one-shot click
// catcher over the scene and the waits for a box type to come or go.
//
// Decisions:
// - A wait's event name ends in "0x" and a text that identifies the callback: the hash,
//   in hexadecimal, of the callable's type (and of its address for a plain function).
//   Waits made from the same function (one lambda expression, one function) for one box
//   type while another still runs clash with the event manager's name-in-use error,
//   which keeps a callback from running twice; waits from different functions do not.
// - The callback of the appeared wait runs after 0.25 s through a delayed event.

#include <functional>
#include <string>

#include "game/core/event_manager.h"
#include "platform/object_ref.h"

namespace game {

// An invisible full-viewport button (z-order 700) on the scene's root object whose first
// click destroys it and then calls `callback`; an empty callback raises "Callback function
// not found." and creates nothing. Returns the button.
platform::ObjectRef screenClickCallback(std::function<void()> callback);

// A system update event, not pausable, that in the first frame in which the active
// message box's type differs from `messagebox_type` ends itself and calls `callback`.
event::EventPtr callbackOnMessageBoxDismissed(const std::string& messagebox_type,
                                              std::function<void()> callback);
// The twin: once the active box is of that type, the event ends and `callback` runs 0.25 s
// later.
event::EventPtr callbackOnMessageBoxAppeared(const std::string& messagebox_type,
                                             std::function<void()> callback);

}  // namespace game
