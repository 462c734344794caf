#pragma once
// Destroying an object or an animator after a delay, if it still exists then.
//
// Decision: delayedDestroy uses a program-kind delayed call of the platform: it outlives a
// scene change like a destructor child does, and does nothing when the object went first.

#include "platform/object.h"

// Destroys the object after the delay, if it still exists then.
void delayedDestroy(platform::Object& object, double delay);
// The same for an animator, through a "system" delayed event that runs on while paused.
void delayedAnimatorDestroy(platform::Object& animator, double delay);
