#pragma once
// Ancestor chains of interface objects: an object and its ancestors up to a given one,
// the nearest ancestor two objects share, and whether one object lies below another.
//
// Decision: ancestors compare by identity, not by name: same-named objects in two places
// of the tree no longer pass for one another.

#include <vector>

#include "platform/object.h"

// The start object and its ancestors, nearest first, up to and including end_object (or
// the topmost ancestor).
std::vector<platform::Object*> getParentTable(platform::Object& start_object,
                                              const platform::Object* end_object);
// The nearest object that both chains (up to the interface root) hold; null when none.
platform::Object* findCommonParent(platform::Object& left, platform::Object& right);
// One of the child's ancestors is the parent.
bool isChildOfParent(const platform::Object& child, const platform::Object& parent);
