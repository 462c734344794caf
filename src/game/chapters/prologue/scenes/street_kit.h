#pragma once
// What the street's and the street end's builds share: the steps they compare, the
// motions their sequences are written in, and the clips and particles they make.

#include <functional>
#include <memory>
#include <string>

#include "game/foundation/objects/scene_action.h"
#include "game/scenekit/sequence.h"
#include "game/scenekit/story.h"
#include "platform/object.h"
#include "platform/object_ref.h"
#include "platform/scene.h"

namespace prologue::street_kit {

inline constexpr double kViewportW = 1820;
inline constexpr double kViewportH = 1024;

// Moves the object by `by` in y (or x) over a quarter sine period at `speed` periods per
// second, from where it stands.
platform::ObjectRef quarterSineMoveY(platform::Object& o, double by, double speed,
                                     double delay = 0);
platform::ObjectRef quarterSineMoveX(platform::Object& o, double by, double speed,
                                     double delay = 0);
// Scales the object by `by` in both directions, easing in over 1 / speed seconds.
platform::ObjectRef scaleBy(platform::Object& o, double by, double speed);

void playSound(const std::string& sound);

using scene_actions::runAction;
using scene_actions::useAction;

// A clip of the chapter under `parent`, played once (or looping) from its start.
struct Clip {
    std::string video;
    double x = 0, y = 0, w = 400, h = 300;
    bool looping = false;
    double speed = 1;
    std::string name{};
    bool use_alpha = true;
};
platform::ObjectRef playClip(platform::Object& parent, const Clip& clip);
// A clip of a close-up over its whole picture.
platform::ObjectRef closeUpClip(const platform::ObjectRef& picture, const std::string& video,
                                double speed = 1);

// The dust that drifts over a whole scene, under its layout's container.
void addDust(platform::Object& container, const std::string& retained_name);

// A sequence step that waits until the held object is gone (a floating text's label).
scenekit::Sequence::Step untilGone(std::shared_ptr<platform::ObjectRef> held);

}  // namespace prologue::street_kit
