#pragma once
// What the murder scene, its dead-body close-up and its three zooms share: the zoom bodies,
// the names they read of other scenes' stories, and small helpers over steps, layers,
// clips and the rain.

#include <functional>
#include <string>

#include "game/chapters/chapter1/chapter1.h"
#include "game/foundation/objects/scene_action.h"
#include "game/scenekit/chapter_scene.h"
#include "platform/object_ref.h"

namespace chapter1::murder_scene {

// --- The zooms' bodies (murder_scene_dog_cage.cpp, _police_bag.cpp, _motorboat.cpp) ---
void zoomDogCage(scenekit::ZoomBody& zoom);
void zoomPoliceBag(scenekit::ZoomBody& zoom);
void zoomMotorboat(scenekit::ZoomBody& zoom);

// --- Objects ---
// Alpha 0 (a later fade can bring it back); nothing for an object that is gone.
void hide(const platform::ObjectRef& object);
platform::ObjectRef fadeIn(const platform::ObjectRef& object, double speed, double delay = 0);
platform::ObjectRef fadeOut(const platform::ObjectRef& object, double speed, double delay = 0);
// A quarter sine period of an animator kind ("MoverY", "Rotator") by `amplitude` from where
// the value stands: 0.25 / speed seconds after the delay.
platform::ObjectRef easeBy(const char* kind, const platform::ObjectRef& object, double amplitude,
                           double speed, double delay = 0);
// A clip of the chapter's video folder played once under the parent, with alpha.
platform::ObjectRef playOnce(platform::Object& parent, const std::string& clip, int z_order,
                             double speed = 1);
// The two rain effects under the parent: the falling rain along the viewport's top and
// its splashes over the whole of it, named name_rain and name_ground ("ms" gives
// "ms_rain__retain" and "ms_rain_ground__retain").
void createRain(platform::Object& parent, const std::string& name, double x = 0, double y = 0,
                int z_order = 0);

// --- Actions ---
// A click that runs the function (the look cursor of scene actions).
SceneActionPtr run(std::function<void()> fn);

}  // namespace chapter1::murder_scene
