/*
 * Fills the table for attachAlphaChanger, with the image at key 1 and the full alpha range as
 * amplitude above an offset of 0.
 */
#include "game/foundation/scene_helpers.h"

#include "game/foundation/animator_constructors.h"
#include "game/foundation/const.h"

platform::ObjectRef aniFadeIn(platform::Object& img, double speed, double delay) {
    platform::Table p{{1, platform::Value(img.ref())},
                      {"offset", 0},
                      {"amplitude", const_::MAX_ALPHA},
                      {"speed", speed},
                      {"delay", delay}};
    return attachAlphaChanger(p);
}
