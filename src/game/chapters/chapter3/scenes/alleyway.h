#pragma once
// What the alley's files share: its pan between the two halves of the picture, the story's
// sequences its build starts or its hotspots run, and the rope close-up's body.

#include "game/scenekit/chapter_scene.h"
#include "platform/object_ref.h"

namespace chapter3::alleyway {

// The alley is two views high; the view shows the upper half ("up", the container at
// y 0) or the lower one ("down", y -kHalf).
inline constexpr double kHalf = 1024;
bool isDown();

// The scene's two pan strips: the one of the standing position shown, the other hidden.
struct Strips {
    platform::ObjectRef up, down;  // the strip shown at "up" (the way down), and at "down"
    void showFor(bool down) const;
};

// Moves the alley's container by `dy` (up the picture for a positive one) as a quarter
// sine at the speed, returned so that a sequence can wait for it.
platform::ObjectRef pan(const platform::ObjectRef& container, double dy, double speed);

// The story's sequences, each started by the build or a hotspot.
void firstVisitPan(platform::ObjectRef container);
void monkeyShowsTheSewer(platform::ObjectRef container);
void crowbarFalls(platform::ObjectRef container, platform::ObjectRef rope,
                  platform::ObjectRef crowbar);
void forceTheGate(platform::ObjectRef container, platform::ObjectRef gate);
void removeTheTrash(platform::ObjectRef trash);

// The rope close-up.
void zoomRope(scenekit::ZoomBody& zoom);

}  // namespace chapter3::alleyway
