#pragma once
// Fades of single objects. Stand-in until the scene switch, sound, fade and one-time
// helpers are built.

#include "platform/object.h"
#include "platform/object_ref.h"

// An alpha animator from 0 to 255 at the speed, after the delay; returned so that callers
// can wait for it or destroy it.
platform::ObjectRef aniFadeIn(platform::Object& img, double speed, double delay = 0);
