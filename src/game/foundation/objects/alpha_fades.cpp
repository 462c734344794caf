/*
 * Builds both fades from one parameter table for the alpha animator, where the offset is the
 * starting alpha, the amplitude is the signed change and key 1 holds the object.
 */
#include "game/foundation/objects/alpha_fades.h"

#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/util/const.h"

namespace {

platform::ObjectRef alphaAnimator(platform::Object& img, double offset, double amplitude,
                                  double speed, double delay) {
    platform::Table p{{1, platform::Value(img.ref())},
                      {"offset", offset},
                      {"amplitude", amplitude},
                      {"speed", speed},
                      {"delay", delay}};
    return attachAlphaChanger(p);
}

}  // namespace

platform::ObjectRef aniFadeIn(platform::Object& img, double speed, double delay) {
    return alphaAnimator(img, 0, const_::MAX_ALPHA, speed, delay);
}

// The negative amplitude makes the alpha fall: it starts at 255 and ends at 255 - 255 = 0.
platform::ObjectRef aniFadeOut(platform::Object& img, double speed, double delay) {
    return alphaAnimator(img, const_::MAX_ALPHA, -const_::MAX_ALPHA, speed, delay);
}
