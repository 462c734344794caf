#pragma once
// Zoom scenes: what start-up asks of them so far. The zoom scenes come with their
// component.

namespace zoom_scene {

// Sets the zoom scenes' configuration (speeds, frame images, geometry); nothing reads it
// before the zoom scenes stand, so nothing is kept yet.
void initZoomSceneConfig();

}  // namespace zoom_scene
