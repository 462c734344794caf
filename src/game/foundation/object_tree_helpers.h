#pragma once
// Moving objects between parents. Stand-in until the object-tree lookups and reparenting
// component is built.

#include "platform/object.h"

// Re-attaches the child under the new parent (the interface root when null), keeping its
// place on screen: its position is carried into the new parent's space; scale, angle and
// size stay.
void reparentObject(platform::Object& child, platform::Object* new_parent = nullptr);
