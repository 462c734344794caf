/*
 * Makes a video object by passing the caller's table straight to VideoObject.
 */
#include "game/foundation/video_helpers.h"

#include "game/foundation/object_constructors.h"

platform::ObjectRef smartVideoObject(platform::Table& params) {
    return VideoObject(params);
}
