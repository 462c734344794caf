#pragma once
// Copies of interface objects: an object's property values, the parameters a copy must
// not take over, and copies with or without their children.

#include <string>

#include "platform/object.h"
#include "platform/object_ref.h"
#include "platform/value.h"

// The object's current property values by name.
platform::Table getObjectParams(const platform::Object& object);
// Drops what must not be copied (name, empty text_key, rect, duration, full_name; for
// video objects also image, videoHeight, videoWidth).
platform::Table& setupParamsForCopy(platform::Table& params, const std::string& object_type = "");
// A copy with its children (animators included, action maps left out) under `parent`
// (default: the object's own parent).
platform::ObjectRef getObjectCopyRecursive(const platform::Object& object,
                                           const platform::Table& diff = {},
                                           platform::Object* parent = nullptr);
// A copy without children, as `object_type` (default: the object's own type).
platform::ObjectRef getObjectCopy(const platform::Object& object, const platform::Table& diff = {},
                                  const std::string& object_type = "");
