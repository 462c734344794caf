#pragma once
// The harbour's parts shared by its files: the scene's own videos, which every close-up
// holds still while it is open, and the close-ups' bodies.

#include "game/chapters/chapter2/chapter2.h"
#include "game/scenekit/chapter_scene.h"
#include "platform/object_ref.h"

namespace chapter2::harbor {

// The water and the cat of the current build (empty once gone); the close-ups pause them
// when they are built and play them again when they close.
void holdSceneVideos(platform::ObjectRef water, platform::ObjectRef cat);
void pauseMainSceneVideos();
void resumeMainSceneVideos();

void zoomBoxes(scenekit::ZoomBody& zoom);
void zoomCat(scenekit::ZoomBody& zoom);
void zoomFence(scenekit::ZoomBody& zoom);
void zoomGates(scenekit::ZoomBody& zoom);
void zoomSeaWater(scenekit::ZoomBody& zoom);

}  // namespace chapter2::harbor
