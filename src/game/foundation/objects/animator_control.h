#pragma once
// Controls over animators already attached: a new speed that keeps the phase, destroying
// every animator on and below an object, and switching on a layout's animators by name.

#include <string>
#include <vector>

#include "platform/animator.h"
#include "platform/object.h"

// A new speed for a periodic animator, keeping its phase within the period.
void changeAnimatorSpeed(platform::Animator& animator, double new_speed);
// Stops the object's tweens and destroys every animator on it and below it.
void destroyObjectAnimators(platform::Object& object);

namespace util {

// Enables each named child of the object (names without such a child are passed over).
void triggerLayoutAnimators(platform::Object& object, const std::vector<std::string>& names);

}  // namespace util
