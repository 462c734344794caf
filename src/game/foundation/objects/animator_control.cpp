/*
 * Retimes, destroys or enables animators that already hang in an object's tree.
 */
#include "game/foundation/objects/animator_control.h"

#include <cmath>

#include "platform/tweens.h"

namespace {

void destroyAnimatorsBelow(platform::Object& object) {
    // Walks a copy, so that destroying a child cannot disturb the loop; deeper animators go first.
    for (const auto& child : std::vector(object.children())) {
        if (child->destroyed()) continue;
        destroyAnimatorsBelow(*child);
        if (dynamic_cast<platform::Animator*>(child.get())) child->destroy();
    }
}

}  // namespace

void changeAnimatorSpeed(platform::Animator& animator, double new_speed) {
    double s = animator.speed();
    double t = animator.number("timer");
    // Speed 2 and timer 0.75 leave 0.25 of a 0.5 s period; at speed 4 the timer becomes 0.125,
    // again half a period.
    double in_period = s != 0 ? std::fmod(t, 1 / s) : 0;
    double timer = new_speed != 0 ? in_period * s / new_speed : 0;
    animator.set("speed", new_speed);
    animator.set("timer", timer);
}

void destroyObjectAnimators(platform::Object& object) {
    platform::stopTweens(object);
    destroyAnimatorsBelow(object);
}

namespace util {

void triggerLayoutAnimators(platform::Object& object, const std::vector<std::string>& names) {
    for (const std::string& name : names)
        if (platform::Object* child = object.child(name)) child->set("enabled", true);
}

}  // namespace util
