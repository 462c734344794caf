/*
 * Thin wrappers over the animation and object constructors, for fades, eased moves, one-shot clips
 * and rain. The helpers that take an ObjectRef accept an empty one and do nothing with it; the
 * fades and moves then return an empty ref, so a caller can pass on a failed lookup unchecked.
 * playOnce and createRain take the parent by reference instead, so it has to exist. run turns a
 * plain function into a scene action.
 */
#include <cmath>

#include "game/chapters/chapter1/scenes/murder_scene.h"
#include "game/core/game.h"
#include "game/foundation/objects/alpha_fades.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/objects/video_objects.h"
#include "game/foundation/state/vars.h"

namespace chapter1::murder_scene {

using platform::ObjectRef;
using platform::Table;
using platform::Value;

void hide(const ObjectRef& object) {
    if (object) object->setAlpha(0);
}

ObjectRef fadeIn(const ObjectRef& object, double speed, double delay) {
    return object ? aniFadeIn(*object, speed, delay) : ObjectRef();
}

ObjectRef fadeOut(const ObjectRef& object, double speed, double delay) {
    return object ? aniFadeOut(*object, speed, delay) : ObjectRef();
}

ObjectRef easeBy(const char* kind, const ObjectRef& object, double amplitude, double speed,
                 double delay) {
    if (!object) return {};
    // A quarter period takes a sine from 0 to its peak, sin(90°) = 1, so the object ends a full
    // amplitude away and does not swing back.
    Table params{{1, Value(object)}, {"func", "sine"}, {"periods", 0.25},
                 {"speed", speed},   {"delay", delay}, {"amplitude", amplitude}};
    return attachByKindName(kind, params);
}

ObjectRef playOnce(platform::Object& parent, const std::string& clip, int z_order, double speed) {
    Table params{{"parent", Value(parent.ref())}, {"video", clip},      {"looping", 0},
                 {"video_clip_use_alpha", 1},     {"z_order", z_order}, {"hit_test", "disabled"}};
    // At the default of 1 the key stays out of the table.
    if (speed != 1) params.set("speed", speed);
    return smartVideoObject(params);
}

void createRain(platform::Object& parent, const std::string& name, double x, double y,
                int z_order) {
    // Both effects are as wide as the viewport, but the ground splashes also get its full height
    // while the falling rain gets a height of 1.
    const platform::Object& view = game::platform().tree.viewport();
    const struct {
        const char* suffix;
        const char* file;
        double h;
    } kEffects[] = {{"_rain__retain", "rain.particle", 1},
                    {"_rain_ground__retain", "rain_hit_ground.particle", view.h()}};
    for (const auto& effect : kEffects) {
        Table params{{"parent", Value(parent.ref())},
                     {"name", name + effect.suffix},
                     {"filename", effect.file},
                     {"x", x},
                     {"y", y},
                     {"w", view.w()},
                     {"h", effect.h},
                     {"z_order", z_order},
                     {"alpha", 255},
                     {"hit_test", "disabled_recursive"}};
        Particle(params);
    }
}

SceneActionPtr run(std::function<void()> fn) {
    // The action owns fn by move, so it can run after the caller has returned. An empty fn throws
    // when the action runs, not here.
    return genExecute([fn = std::move(fn)](const Value&) -> Value {
        fn();
        return {};
    });
}

}  // namespace chapter1::murder_scene
