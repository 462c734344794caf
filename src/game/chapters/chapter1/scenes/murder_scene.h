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

// Written by other scenes of the chapter and only read here; their own scene groups give
// their typed names, so these stay private to the murder scene.
namespace elsewhere {
inline constexpr scenekit::Var girl_scene_states{"girl_scene_states"};
inline constexpr scenekit::Var rszlb_ho_dog_leash_noose_taken{"rszlb_ho_dog_leash_noose_taken"};
inline constexpr scenekit::Var policeman_code_taken{"policeman_code_taken"};
inline constexpr scenekit::Step girl_give_sandwich_to_girl{"girl", "give_sandwich_to_girl"};
inline constexpr scenekit::Step girl_done{"girl", "done"};
}  // namespace elsewhere

// --- The zooms' bodies (murder_scene_dog_cage.cpp, _police_bag.cpp, _motorboat.cpp) ---
void zoomDogCage(scenekit::ZoomBody& zoom);
void zoomPoliceBag(scenekit::ZoomBody& zoom);
void zoomMotorboat(scenekit::ZoomBody& zoom);

// --- Steps ---
int stepOf(scenekit::Var var);
bool at(scenekit::Var var, scenekit::Step step);
bool taken(scenekit::Var flag);  // a hidden object's flag is 1
// Writes the step without a rebuild.
void writeStep(scenekit::Var var, scenekit::Step step);
// Writes the step and rebuilds the scene (the deferred reset).
void finish(scenekit::Var var, scenekit::Step step);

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
