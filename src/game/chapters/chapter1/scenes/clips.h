#pragma once
// What the scenes under the bridge and in the back alley share: their clips and particles
// made in one way, finds that build the scene again, and the waits of their sequences on a
// clip.

#include <string>

#include "game/scenekit/sequence.h"
#include "platform/object.h"
#include "platform/object_ref.h"

namespace chapter1::clips {

// A clip of the chapter's video folder ("Underbridge/water_scene") under `parent`, drawn
// with alpha and taking no clicks; a name ending in "__retain" keeps it over resets.
struct Clip {
    std::string video;
    platform::Object* parent = nullptr;
    std::string name{};
    bool looping = false;
    double x = 0, y = 0, w = 0, h = 0;
    int z_order = 0;
};
platform::ObjectRef play(const Clip& clip);

// A particle effect of data/particles/ under `parent`, taking no clicks.
struct Effect {
    std::string file;
    platform::Object* parent = nullptr;
    std::string name;
    double x = 0, y = 0, w = 0, h = 0;
    double alpha = 255;
};
platform::ObjectRef emit(const Effect& effect);


// A step that ends when the looping clip has finished the pass it is in (its position
// starts again), or once the clip is gone.
scenekit::Sequence::Step passEnd(platform::ObjectRef looping_clip);

}  // namespace chapter1::clips
