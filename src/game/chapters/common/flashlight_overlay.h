#pragma once
// The darkness of the dark scenes: the scene covered in black except for a light image
// that follows the pointer, with a pulsing additive copy of the light over it.
//
// Decisions:
// - The inventory bar is not built yet: on touch input (or an idiom other than pc) the
//   light stays where it is while the pointer is over an inventory control of the
//   interface (the pane "invpane" or "invpane/container", a name ending in "paneImage" or
//   "inventory_container", a child of a "ScrollArea", or a button or scroll area), found by
//   the interface's own hit test. Other objects under the pointer are not reported.
// - The pointer is carried into the overlay's own space before the light is placed.

#include <string>

#include "platform/object.h"
#include "platform/object_ref.h"

// Covers the scene in darkness under `parent` and returns the overlay's container; a
// scene-scoped, pausable update event moves the light every frame.
platform::ObjectRef createDynamicFlashlightOverlay(platform::Object& parent,
                                                   const std::string& flashlight_image);
