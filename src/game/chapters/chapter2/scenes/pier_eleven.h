#pragma once
// The pier's parts shared by its files: the close-ups' bodies and the names the scene and
// the cage's close-up both know.

#include "game/chapters/chapter2/chapter2.h"
#include "game/scenekit/chapter_scene.h"

namespace chapter2::pier_eleven {

// The scene-namespace slot with this build's opener of the cage's close-up: the dog walked
// on the leash is led in by running it.
inline constexpr const char* kCageZoomOpener = "zoomdogincage";
inline constexpr const char* kCageZoom = "zoomdogincage/zoom_dog_in_cage";

// The fence: the dog barks at the wire cutters, eats the meat, the fence is cut and pulled
// away and the leash goes on (scenes/pier_eleven_fence.cpp).
void zoomDogFence(scenekit::ZoomBody& zoom);
// The cage: the dog goes in, is fed, and the door and the lock close on it
// (scenes/pier_eleven_cage.cpp).
void zoomDogInCage(scenekit::ZoomBody& zoom);

}  // namespace chapter2::pier_eleven
