#pragma once
// What a scene shows besides its layout: clips (a video once, or looping), particle
// effects with the weather the scenes make (rain, the rain hitting the ground, dust),
// fades of single objects, a layer shown or hidden, a sound now or a little later, and
// the scene view's moves as steps of a sequence. One record
// for clips and one for emitters, written with designated initialisers:
//
//   scenekit::clip({.video = "Riverside/badge", .parent = container().get(), .z_order = 200});
//   scenekit::loop({.video = "Underbridge/water", .parent = &pic, .name = "water__retain"});
//   scenekit::rain({.parent = container().get(), .name = "rain__retain", .z_order = 300});
//   scenekit::fadeOut(obj("lid"), 2, 0.5);
//
// Decisions:
// - A clip or an emitter whose w and h are both 0 covers its whole parent (an emitter on a
//   parent without a size covers the viewport); takes no clicks unless `clicks`; a clip is
//   drawn with its alpha unless `use_alpha` is false. A name ending in "__retain" keeps the
//   object over resets, as the object tree does for every such name.
// - A layer is shown and hidden by its alpha (255 / 0), not by `visible`: an alpha fade
//   can bring back a layer hidden so, and a hidden action map takes no clicks either way.
// - A sound given a delay waits in a scene delayed call: one still due when the scene
//   changes stays silent, as the scene it belonged to is gone.
// - A view move ends once the scene's panned root stands within 0.1 of where it goes (x,
//   y and scale), or after 10 s of frames: a view that something else holds still must
//   not stop the story.
// - The fades and shown() pass over an empty reference (a found hidden object, a clip
//   that did not load) and return nothing for it.
// - A background sound is a looping sound object of the scene named after its sound: one
//   a scene already holds is not started again (every rebuild may add it), a reset keeps
//   it playing (it is a scene layer of the scene's root), it ends with the scene, and
//   removing one the scene does not hold does nothing.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/scenekit/sequence.h"
#include "platform/object.h"
#include "platform/object_ref.h"
#include "platform/value.h"

namespace scenekit {

// A clip of the chapter's video folder ("Riverside/badge") under `parent`.
struct Clip {
    std::string video;
    platform::Object* parent = nullptr;  // required
    std::string name{};
    double x = 0, y = 0, w = 0, h = 0;  // w, h 0: the whole parent, unless not fill_parent
    int z_order = 0;
    double speed = 1;
    // false: the box stands as given, a 0 by 0 one too (at x, y, drawn at no size).
    bool fill_parent = true;
    bool use_alpha = true;
    bool clicks = false;
    // The alpha under which the clip pauses (the video's "alpha_pause_threshold"): a clip
    // made at `alpha` 0 with a threshold of 1 waits for its fade-in.
    std::optional<double> pause_below_alpha{};
    double alpha = 255;
    std::string blend_mode{};  // "" drawn over; "add" added to what lies behind (a glow)
};
// The clip once (a missing file is smartVideoObject's error).
platform::ObjectRef clip(const Clip& clip);
// The clip looping.
platform::ObjectRef loop(const Clip& clip);

// A particle effect of data/particles/ under `parent`.
struct Emitter {
    std::string file{};                  // "rain.particle"; rain() and dust() give theirs
    platform::Object* parent = nullptr;  // required
    std::string name{};
    double x = 0, y = 0, w = 0, h = 0;  // w, h 0: the whole parent
    std::optional<double> alpha{};      // 255, dust 155
    std::optional<int> z_order{};
    bool clicks = false;
    // Made as a "ParticleSystem" of the file's emitters rather than one "Particle" effect.
    bool system = false;
};
platform::ObjectRef emit(const Emitter& emitter);
// The weather: rain falling over the box, rain hitting the ground along it, dust drifting.
platform::ObjectRef rain(Emitter emitter);
platform::ObjectRef rainOnGround(Emitter emitter);
platform::ObjectRef dust(Emitter emitter);

// Alpha animators (linear) to 255, to 0, or from the object's alpha to `alpha`, at the
// speed (passes per second) after the delay; returned so that a sequence can play them.
platform::ObjectRef fadeIn(const platform::ObjectRef& object, double speed, double delay = 0);
platform::ObjectRef fadeOut(const platform::ObjectRef& object, double speed, double delay = 0);
// `from` starts the fade at that alpha instead of the object's at the call (a label that
// still fades in, say).
platform::ObjectRef fadeTo(const platform::ObjectRef& object, double alpha, double speed,
                           double delay = 0, std::optional<double> from = {});

// Eases the object's value by `amount` from where it stands, as a quarter sine period of
// the animator kind ("MoverX", "MoverY", "Rotator", ...): 0.25 / speed seconds after the
// delay. Returned so that a sequence can play it; nothing for an empty reference.
platform::ObjectRef easeBy(const char* kind, const platform::ObjectRef& object, double amount,
                           double speed, double delay = 0);

// An animator of the kind ("MoverY", "Rotator", ...) on the object with the parameters the
// animator constructors take (func, periods, offset, amplitude, speed, acceleration, delay,
// name): a motion of a step beyond the eases (a plate that drops, a hatch that shakes).
// Returned so that a sequence can play it; nothing for an empty reference.
platform::ObjectRef animate(const char* kind, const platform::ObjectRef& object,
                            platform::Table params);

// Makes a layer that the layout hides by `visible` visible at alpha 0 and fades it in to
// 255, eased as the sine presets are (a door that swings open, a shadow cast).
platform::ObjectRef appear(const platform::ObjectRef& object, double speed, double delay = 0);

// Shows (alpha 255) or hides (alpha 0) the layer; see Decisions.
void shown(const platform::ObjectRef& object, bool shown);
// Brings the layer in front at the z-order, shown, taking clicks or not: a find that the
// layout keeps unseen behind the action map until its step comes (a knife left on a table,
// a part freed from a bench). Passes over an empty reference, as the fades do.
void raise(const platform::ObjectRef& object, int z_order, bool clicks = true);

// The rising speed of a floating subtitle (floatingText) that lasts as long as its voice
// line: 0.7 / d for a line of d seconds. A line without a length, or one shorter than half
// a second, counts as half a second, so that the speed stays finite and the text readable.
double subtitleSpeed(std::optional<double> voice_seconds);

// Plays the sound now, or once `delay` seconds have passed (see Decisions).
void sound(const std::string& name, double delay = 0);

// The scene's background sound of that name, looping until it is removed or the scene
// ends; returns the sound's object (the one already there when it plays). See Decisions.
platform::ObjectRef addBackgroundSound(const std::string& sound);
void removeBackgroundSound(const std::string& sound);

// A sequence step that ends when the looping clip has finished the pass it is in (its
// position starts again), or once the clip is gone:  seq.step(scenekit::passEnd(water)).
Sequence::Step passEnd(platform::ObjectRef looping_clip);

// Calls `on_pass` each time the looping clip starts a new pass (its position goes back), as
// a scene event of this build: a reset or a scene change ends it, and so does the clip's
// going. For what follows a loop without holding the scene (a sequence would lock it).
void onEachPass(platform::ObjectRef looping_clip, std::function<void()> on_pass);

// Turns the object in every frame toward a point object anywhere in the tree (a gangway
// toward the ship it rests on): its angle is `gain` times the direction, in degrees, from
// the object's position to the point's, both taken in the object's parent's space
// (atan2(ty - y, tx - x)). A scene event of this build: the next reset or a scene change
// ends it, and so does the going of either object, so only the newest build's turns it.
void turnTowards(platform::ObjectRef object, platform::ObjectRef point, double gain);

// Sequence steps of the scene view: focusing on a point of the scene (the zoom limit raised
// to the scale when lower), and zoomed back out to the whole scene.
Sequence::Step focusOn(double x, double y, double speed, double scale);
Sequence::Step viewBack();

// A sequence step that ends once the held object is gone (one a step before made and left
// there, a floating text's label, say); at once for an empty one.
//   auto label = std::make_shared<ObjectRef>();  seq.then(...).step(scenekit::gone(label))
Sequence::Step gone(std::shared_ptr<platform::ObjectRef> held);

}  // namespace scenekit
