#pragma once
// What the basement's files share: its three close-ups' bodies and the light coming on,
// which the bottles' close-up starts and the room's overlays take part in.

#include "game/scenekit/chapter_scene.h"
#include "platform/object_ref.h"

namespace chapter3::basement {

// The room's covers of the build before the light: the dark or the fire light, and the
// flashlight overlay over the fire light. Empty where the build made none.
struct Covers {
    platform::ObjectRef dark, fire, light;
};
Covers& covers();

void zoomBottles(scenekit::ZoomBody& zoom);
void zoomBrickButton(scenekit::ZoomBody& zoom);
void zoomWall(scenekit::ZoomBody& zoom);

}  // namespace chapter3::basement
