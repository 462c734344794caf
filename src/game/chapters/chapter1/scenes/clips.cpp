/*
 * Turns the Clip and Effect structs into the property tables that smartVideoObject() and
 * Particle() take, and supplies a wait step with which a sequence can hold until a looping clip
 * starts over.
 */
#include "game/chapters/chapter1/scenes/clips.h"

#include <memory>

#include "game/core/game.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/objects/video_objects.h"

namespace chapter1::clips {

using platform::ObjectRef;
using platform::Table;
using platform::Value;

ObjectRef play(const Clip& clip) {
    Table params{{"video", clip.video},
                 {"looping", clip.looping ? 1 : 0},
                 {"video_clip_use_alpha", 1},
                 {"hit_test", "disabled"},
                 {"x", clip.x},
                 {"y", clip.y},
                 {"w", clip.w},
                 {"h", clip.h},
                 {"z_order", clip.z_order}};
    // Name and parent enter the table only when given, so an unnamed clip does not carry an empty
    // name.
    if (!clip.name.empty()) params.set("name", clip.name);
    if (clip.parent) params.set("parent", Value(clip.parent->ref()));
    return smartVideoObject(params);
}

ObjectRef emit(const Effect& effect) {
    Table params{effect.file, effect.x, effect.y, effect.w, effect.h};
    params.set("name", effect.name);
    params.set("alpha", effect.alpha);
    params.set("hit_test", "disabled_recursive");
    if (effect.parent) params.set("parent", Value(effect.parent->ref()));
    return Particle(params);
}

scenekit::Sequence::Step passEnd(ObjectRef looping_clip) {
    return [looping_clip]() -> scenekit::Sequence::Until {
        // Made anew each time the step begins, with -1 for no position seen yet, so the first poll
        // cannot count as a wrap. Polls of 3.8, 4.1 and 0.2 end the step at the third, since 0.2 <
        // 4.1. The pointer lets the poll keep its value between calls.
        auto last = std::make_shared<double>(-1);
        return [looping_clip, last](double) {
            if (!looping_clip) return true;
            const double at = looping_clip->number("position");
            const bool wrapped = *last >= 0 && at < *last;
            *last = at;
            return wrapped;
        };
    };
}

}  // namespace chapter1::clips
