#pragma once
// The item pickup flight: a found item flies to its inventory slot. Start-up registers its
// module; the flight itself comes with its component.

#include <string>

#include "platform/value.h"

namespace itemPickupAnimation {

// Registers the module "itemPickupAnimation" with the module manager; no hooks yet.
void init();

// `obj`: a found hidden object, or a table with x, y, item, parent (optionally w, h);
// `anim_type`: "normal" (into the inventory and fly) or "manual" (the name label only).
void onHiddenObjectFound(const platform::Value& obj, const std::string& anim_type);

}  // namespace itemPickupAnimation
