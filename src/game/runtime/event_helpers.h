#pragma once
// Calls at the end of an object's animations. Stand-in until the event manager's helpers
// are built: the watch is a delayed call of the scene that looks at the object each frame.

#include <functional>

#include "platform/object_ref.h"

namespace event {

// Runs the callback once, in the first frame in which the object is no longer animating
// or is gone.
void animationCallback(const platform::ObjectRef& object, std::function<void()> callback);

}  // namespace event
