#pragma once
// The item pickup flight: a found item flies to its inventory slot. Only the entry that
// hidden objects call is here so far; the flight itself comes with its component.

#include <string>

#include "platform/value.h"

namespace itemPickupAnimation {

// `obj`: a found hidden object, or a table with x, y, item, parent (optionally w, h);
// `anim_type`: "normal" (into the inventory and fly) or "manual" (the name label only).
void onHiddenObjectFound(const platform::Value& obj, const std::string& anim_type);

}  // namespace itemPickupAnimation
