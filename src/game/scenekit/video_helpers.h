#pragma once
// A clip as the only thing on screen. Every clip is made by smartVideoObject
// (foundation/objects/video_objects.h), which also says where clips are found.

#include "game/foundation/objects/video_objects.h"
#include "platform/object_ref.h"
#include "platform/value.h"

// A clip as the only thing on screen: locks the scene, hides the bars, the toasts, the
// comment bar and the walk icons until it ends; then the icons and (unless `hold_ui`) the
// bars come back and `callback` runs.
platform::ObjectRef exclusiveVideoObject(platform::Table& params);
