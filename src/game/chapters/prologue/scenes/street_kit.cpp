/*
 * Wraps the foundation's movers, scalers, video and particle constructors in shorter calls. The
 * motion helpers take an offset, add it to the position or scale the object has at the moment of
 * the call, and return the preset's reference so that a sequence step can hand it on. Clips pass
 * through playClip, which turns a Clip into a parameter table. Nothing is kept between calls.
 */
#include "game/chapters/prologue/scenes/street_kit.h"

#include "game/core/game.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/objects/video_objects.h"
#include "game/foundation/state/vars.h"
#include "game/scenekit/scene_actions.h"

namespace prologue::street_kit {

using platform::ObjectRef;
using platform::Table;
using platform::Value;

// The sine preset at speed s lasts 1 / s seconds: a quarter period at q lasts 0.25 / q.
ObjectRef quarterSineMoveY(platform::Object& o, double by, double speed, double delay) {
    // At speed 0.5 the preset gets 4 * 0.5 = 2 and lasts half a second, the same as 0.25 / 0.5.
    return sinMoveY(o, o.y() + by, 4 * speed, delay);
}

ObjectRef quarterSineMoveX(platform::Object& o, double by, double speed, double delay) {
    return sinMoveX(o, o.x() + by, 4 * speed, delay);
}

ObjectRef scaleBy(platform::Object& o, double by, double speed) {
    // Both directions start together at one speed, so the reference returned for y serves for the
    // pair.
    sinScaleX(o, o.scaleX() + by, speed);
    return sinScaleY(o, o.scaleY() + by, speed);
}

void playSound(const std::string& sound) {
    game::platform().sounds.play(sound);
}

ObjectRef playClip(platform::Object& parent, const Clip& clip) {
    Table params{{"parent", Value(&parent)},
                 {"video", clip.video},
                 {"x", clip.x},
                 {"y", clip.y},
                 {"w", clip.w},
                 {"h", clip.h},
                 {"video_clip_use_alpha", clip.use_alpha ? 1 : 0},
                 {"looping", clip.looping ? 1 : 0},
                 {"speed", clip.speed},
                 {"alpha_pause_threshold", 1},
                 {"hit_test", "disabled"}};
    if (!clip.name.empty()) params.set("name", clip.name);
    return smartVideoObject(params);
}

ObjectRef closeUpClip(const ObjectRef& picture, const std::string& video, double speed) {
    return playClip(*picture,
                    {.video = video, .w = picture->w(), .h = picture->h(), .speed = speed});
}

void addDust(platform::Object& container, const std::string& retained_name) {
    Table params{Value("dust_fullscreen.particle"), Value(0), Value(0), Value(container.w()),
                 Value(container.h())};
    params.set("parent", Value(&container));
    params.set("name", retained_name);
    params.set("alpha", 155);
    params.set("hit_test", "disabled");
    params.set("z_order", 700);
    Particle(params);
}

scenekit::Sequence::Step untilGone(std::shared_ptr<ObjectRef> held) {
    // The outer function runs when the step is set up, the inner one is the test to repeat.
    // Sharing the slot lets it see an object that an earlier step stores only after the sequence
    // was built.
    return [held]() -> scenekit::Sequence::Until {
        return [held](double) { return !held->exists(); };
    };
}

}  // namespace prologue::street_kit
