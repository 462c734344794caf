#pragma once
// Fades of single objects: alpha animators between 0 and 255.

#include "platform/object.h"
#include "platform/object_ref.h"

// An alpha animator from 0 to 255 at the speed, after the delay; returned so that callers
// can wait for it or destroy it.
platform::ObjectRef aniFadeIn(platform::Object& img, double speed, double delay = 0);
// The same from 255 to 0.
platform::ObjectRef aniFadeOut(platform::Object& img, double speed, double delay = 0);
