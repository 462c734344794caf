#pragma once
// Zoom scenes `zoom_scene`: what other components ask of them so far. The zoom scenes
// come with their component.

#include "platform/object_ref.h"

namespace zoom_scene {

// Sets the zoom scenes' configuration (speeds, frame images, geometry).
void initZoomSceneConfig();

// Runs the close action's handler of the open zoom.
void close();
// A zoom scene is open.
bool isZoomActive();
// The open zoom's container or fader animates.
bool isZoomSceneAnimating();
// A zoom is open but its close action is withdrawn.
bool isCloseSuspended();
// The scene is unlocked, not in transition, and the zoom's close button is visible.
bool canCloseZoomScene();
// The open zoom's picture and container, or none.
platform::ObjectRef getActiveZoomBackground();
platform::ObjectRef getActiveZoomContainer();
// Forgets the name of the active zoom scene (leaving a chapter for the menu).
void clearActiveZoomScene();

}  // namespace zoom_scene
