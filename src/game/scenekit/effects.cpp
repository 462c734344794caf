/*
 * Turns clip and emitter records into engine objects, attaches animators, and supplies steps for a
 * Sequence. Both kinds of record go through shared builders that insist on a parent and can fall
 * back to the parent's box. A step does its action when the sequence starts it and hands back a
 * test that is polled with the frame time until it is true; what the test remembers between polls
 * sits behind a shared pointer. Repeating work that belongs to no sequence is registered as a
 * scene event, which also ends once an object it watches is gone.
 */
#include "game/scenekit/effects.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/foundation/objects/alpha_fades.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/objects/object_tree_helpers.h"
#include "game/foundation/objects/scene_focus.h"
#include "game/foundation/objects/sound_helpers.h"
#include "game/foundation/objects/video_objects.h"
#include "platform/error.h"

namespace scenekit {

namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Table;
using platform::Value;

// The error names the kind of effect and its file, so the record left without a parent can be
// found.
Object& parentOf(Object* parent, const std::string& what, const std::string& file) {
    if (!parent) throw platform::ScriptError(what + " '" + file + "' without a parent");
    return *parent;
}

// The box a record gives, or the parent's whole one (the viewport's size for a parent
// without one).
platform::Rect boxIn(const Object& parent, double x, double y, double w, double h) {
    // One non-zero side is enough to take the record's box as it stands, so w 100 with h 0 keeps
    // the height 0. With both sides 0 the record's x and y are dropped too, and the box starts at
    // 0, 0.
    if (w != 0 || h != 0) return {x, y, w, h};
    if (parent.w() > 0 && parent.h() > 0) return {0, 0, parent.w(), parent.h()};
    const Object& view = game::platform().tree.viewport();
    return {0, 0, view.w(), view.h()};
}

ObjectRef video(const Clip& clip, bool looping) {
    Object& parent = parentOf(clip.parent, "clip", clip.video);
    // Without fill_parent the numbers go through unchanged, even a size of 0 by 0.
    const platform::Rect box = clip.fill_parent ? boxIn(parent, clip.x, clip.y, clip.w, clip.h)
                                                : platform::Rect{clip.x, clip.y, clip.w, clip.h};
    Table params{{"parent", Value(parent.ref())},
                 {"video", clip.video},
                 {"looping", looping ? 1 : 0},
                 {"video_clip_use_alpha", clip.use_alpha ? 1 : 0},
                 {"x", box.x},
                 {"y", box.y},
                 {"w", box.w},
                 {"h", box.h},
                 {"z_order", clip.z_order}};
    // From here on a key is set only when the record departs from the plain value; otherwise
    // smartVideoObject deals with the key being absent.
    if (clip.speed != 1) params.set("speed", clip.speed);
    if (!clip.clicks) params.set("hit_test", "disabled");
    if (clip.pause_below_alpha) params.set("alpha_pause_threshold", *clip.pause_below_alpha);
    if (!clip.name.empty()) params.set("name", clip.name);
    if (clip.alpha != 255) params.set("alpha", clip.alpha);
    if (!clip.blend_mode.empty()) params.set("blend_mode", clip.blend_mode);
    return smartVideoObject(params);
}

// The file is replaced in any case, but the alpha only when the record has none, so an explicit 0
// is kept.
ObjectRef withFile(Emitter emitter, const char* file, double alpha) {
    emitter.file = file;
    if (!emitter.alpha) emitter.alpha = alpha;
    return emit(emitter);
}

constexpr double kViewTimeout = 10;  // seconds before a view move counts as arrived

bool near(double a, double b) {
    return std::fabs(a - b) <= 0.1;
}

// Ends once the scene view stands at the point and scale, or after the timeout.
Sequence::Until viewAt(double x, double y, double scale) {
    // The time sits behind a shared pointer so that copies of the returned function go on counting
    // together.
    auto waited = std::make_shared<double>(0);
    return [=](double frame_seconds) {
        *waited += frame_seconds;
        const Object& root = sceneParentRoot();
        return *waited >= kViewTimeout ||
               (near(root.x(), x) && near(root.y(), y) && near(root.scaleX(), scale));
    };
}

}  // namespace

namespace {

// Adding and removing must build the same name, since it is the only link between them: "wind"
// becomes "background_sound_wind".
std::string backgroundSoundName(const std::string& sound) {
    return "background_sound_" + sound;
}

}  // namespace

ObjectRef addBackgroundSound(const std::string& sound) {
    platform::ObjectTree& tree = game::platform().tree;
    Object& root = tree.sceneRoot();
    const std::string name = backgroundSoundName(sound);
    // A sound already there is returned instead of being started twice, so a single removal ends
    // it however often it was added.
    if (Object* held = root.child(name)) return held->ref();
    Table params{{"name", name}, {"sound", sound}, {"loopDelay", 0}};
    params.set("parent", Value(root.ref()));
    ObjectRef made = LoopSound(params);
    if (made) tree.setSceneLayer(*made, true);
    return made;
}

void removeBackgroundSound(const std::string& sound) {
    if (Object* held = game::platform().tree.sceneRoot().child(backgroundSoundName(sound)))
        held->destroy();
}

ObjectRef clip(const Clip& clip) {
    return video(clip, false);
}

ObjectRef loop(const Clip& clip) {
    return video(clip, true);
}

ObjectRef emit(const Emitter& emitter) {
    Object& parent = parentOf(emitter.parent, "particle effect", emitter.file);
    const platform::Rect box = boxIn(parent, emitter.x, emitter.y, emitter.w, emitter.h);
    // A "Particle" takes its file and box as entries 1 to 5, a "ParticleSystem" by name.
    Table params = emitter.system ? Table{{"filename", emitter.file},
                                          {"x", box.x},
                                          {"y", box.y},
                                          {"w", box.w},
                                          {"h", box.h}}
                                  : Table{Value(emitter.file), Value(box.x), Value(box.y),
                                          Value(box.w), Value(box.h)};
    params.set("parent", Value(parent.ref()));
    params.set("alpha", emitter.alpha.value_or(255));
    if (!emitter.name.empty()) params.set("name", emitter.name);
    // Being optional, the order can be told apart from an explicit 0, which is passed on.
    if (emitter.z_order) params.set("z_order", *emitter.z_order);
    if (!emitter.clicks) params.set("hit_test", "disabled_recursive");
    return emitter.system ? ParticleSystem(params) : Particle(params);
}

ObjectRef rain(Emitter emitter) {
    return withFile(std::move(emitter), "rain.particle", 255);
}

ObjectRef rainOnGround(Emitter emitter) {
    return withFile(std::move(emitter), "rain_hit_ground.particle", 255);
}

ObjectRef dust(Emitter emitter) {
    return withFile(std::move(emitter), "dust_fullscreen.particle", 155);
}

// An empty reference gives an empty result here and in the animators below, so callers need not
// check objects that may be absent.
ObjectRef fadeIn(const ObjectRef& object, double speed, double delay) {
    return object ? aniFadeIn(*object, speed, delay) : ObjectRef();
}

ObjectRef fadeOut(const ObjectRef& object, double speed, double delay) {
    return object ? aniFadeOut(*object, speed, delay) : ObjectRef();
}

ObjectRef fadeTo(const ObjectRef& object, double alpha, double speed, double delay,
                 std::optional<double> start) {
    if (!object) return {};
    // The animator takes a start and a distance, not an end: going from 255 to 100 gives offset
    // 255 and amplitude -155. The current alpha is read now, not when the delay has passed.
    const double from = start.value_or(object->alpha());
    Table params{{1, Value(object)},
                 {"offset", from},
                 {"amplitude", alpha - from},
                 {"speed", speed},
                 {"delay", delay}};
    return attachAlphaChanger(params);
}

ObjectRef easeBy(const char* kind, const ObjectRef& object, double amount, double speed,
                 double delay) {
    if (!object) return {};
    // A quarter period of a sine climbs from 0 to its peak and slows down on the way, so the
    // change ends at the full amount and does not swing back.
    Table params{{1, Value(object)}, {"func", "sine"}, {"periods", 0.25},
                 {"speed", speed},   {"delay", delay}, {"amplitude", amount}};
    return attachByKindName(kind, params);
}

ObjectRef animate(const char* kind, const ObjectRef& object, Table params) {
    if (!object) return {};
    // Entry 1 is reserved for the object; whatever the caller put there is replaced.
    params.set(1, Value(object));
    return attachByKindName(kind, params);
}

ObjectRef appear(const ObjectRef& object, double speed, double delay) {
    if (!object) return {};
    object->set("visible", true);
    // Set to 0 before the fader is attached, so the object does not show at its old alpha first.
    object->setAlpha(0);
    return sinFader(*object, 255, speed, delay);
}

// Only the alpha changes. An object whose "visible" is false stays unseen, and one hidden here
// keeps its hit testing.
void shown(const ObjectRef& object, bool shown) {
    if (object) object->setAlpha(shown ? 255 : 0);
}

void raise(const ObjectRef& object, int z_order, bool clicks) {
    if (!object) return;
    object->setAlpha(255);
    object->set("z_order", z_order);
    object->set("hit_test", clicks ? "enabled" : "disabled");
}

// Longer lines give slower fades: a voice of 2 seconds yields 0.35. Voices under half a second, or
// none at all, count as 0.5 and yield 1.4, which also rules out a division by zero.
double subtitleSpeed(std::optional<double> voice_seconds) {
    constexpr double kShortestLine = 0.5;
    return 0.7 / std::max(voice_seconds.value_or(0), kShortestLine);
}

void sound(const std::string& name, double delay) {
    if (delay <= 0)
        game::platform().sounds.play(name);
    else
        delayedSound(name, {delay});
}

Sequence::Step focusOn(double x, double y, double speed, double scale) {
    return [=]() -> Sequence::Until {
        // The wait compares with the destination this call returns, not with the arguments. Where
        // the two differ, waiting for the arguments would last until the timeout.
        const FocusDestination to = forcedFocusPoint(x, y, speed, scale);
        return viewAt(to.x, to.y, to.scale);
    };
}

Sequence::Step viewBack() {
    return []() -> Sequence::Until {
        disableSceneZoomIn();
        return viewAt(0, 0, 1);
    };
}

Sequence::Step passEnd(ObjectRef looping_clip) {
    return [looping_clip]() -> Sequence::Until {
        // Made when the step starts, so each run begins without a reading; -1 stands for that and
        // keeps the first poll from ending the step. After it, a falling position means the clip
        // began again: 3.9 followed by 0.1 ends the step. A clip that is gone ends it too, or the
        // sequence would wait forever.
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

void onEachPass(ObjectRef looping_clip, std::function<void()> on_pass) {
    auto record = std::make_shared<event::EventRecord>();
    record->type = event::EventType::scene;
    auto last = std::make_shared<double>(-1);
    record->kill_condition = [looping_clip](event::Params&) { return !looping_clip.exists(); };
    record->f = [looping_clip, last, on_pass = std::move(on_pass)](event::Params&) {
        if (!looping_clip) return;
        const double at = looping_clip->number("position");
        const bool wrapped = *last >= 0 && at < *last;
        *last = at;
        // Called last, after the new position is stored, so nothing here touches the clip once the
        // callback has run. The callback must not be empty, as it is called without a check.
        if (wrapped) on_pass();
    };
    event::addUpdateEvent(record);
}

void turnTowards(ObjectRef object, ObjectRef point, double gain) {
    auto record = std::make_shared<event::EventRecord>();
    record->type = event::EventType::scene;
    record->kill_condition = [object, point](event::Params&) {
        return !object.exists() || !point.exists();
    };
    record->f = [object, point, gain](event::Params&) {
        Object* space = object ? object->parent() : nullptr;
        Object* point_space = point ? point->parent() : nullptr;
        if (!space || !point_space) return;
        // Each object's x and y count in its parent's space, so the point is carried over into the
        // space of the turning object's parent before the angle is taken. This is redone on each
        // run, so either may move.
        const platform::Point target =
            point_space->transformPoint({point->x(), point->y()}, *space);
        // The gain scales the turn: a facing angle of 40 with gain 0.5 sets -20.
        object->setAngle(-gain * getFacingAngle(object->x(), object->y(), target.x, target.y));
    };
    event::addUpdateEvent(record);
}

// The reference is shared and read only when polled, so an earlier step may fill it after the
// sequence has been put together. A null holder counts as gone and ends the step at once.
Sequence::Step gone(std::shared_ptr<ObjectRef> held) {
    return
        [held]() -> Sequence::Until { return [held](double) { return !held || !held->exists(); }; };
}

}  // namespace scenekit
