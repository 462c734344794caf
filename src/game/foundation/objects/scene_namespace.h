#pragma once
// The scene operations that load by name, wrapped so that what they make lands on the
// scene's own root object ("primary_scene_root") rather than on the platform's scene root
// behind it.

#include <string>

#include "platform/object_ref.h"
#include "platform/value.h"

// Sets the scene's painted background; when the scene namespace has a `parent_root_object`,
// its image moves to `root_object` and the parent root is left without one.
void setBackground(const std::string& image);

// The action map described by `name` in data (see platform/scene_view.h). A missing table
// becomes one holding only `parent`; a missing `parent` is the current scene's
// `root_object`. The table is changed in place: `parent` is consumed.
platform::ObjectRef createActionMap(const std::string& name, platform::Table* params = nullptr);

// The named action map under `parent`, placed at minus the parent's x and y: at the origin
// of the space the parent itself is placed in.
platform::ObjectRef ChildActionMap(const std::string& ampname, const platform::ObjectRef& parent);
