#pragma once
// Video objects by short clip name. Stand-in until the video helpers are built: the clip
// name is used as given.

#include "platform/object_ref.h"
#include "platform/value.h"

// A VideoObject for the clip named by `video`, found under the chapter's, the interface's
// or the shared video folder.
platform::ObjectRef smartVideoObject(platform::Table& params);
