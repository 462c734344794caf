#pragma once
// The scene's panned and zoomed root, and the moves of the scene view on it: a smooth
// focus on a point, a zoom back out, and taking a scene's zoom-in away.
//
// Decisions:
// - The scene's panned root (`parent_root_object`) is the tree's scene root when the
//   scene namespace holds none.
// - The scene view's zoom-out of disableSceneZoomIn is a tween of the panned root back
//   to scale 1 at 0, 0 (the platform has no scene-view zoom of its own yet).

#include <functional>

#include "platform/object.h"

// Moves and scales the scene's panned root with accelerating sine presets, the scene
// locked meanwhile (unlocked at the end only if it was unlocked at the start).
void smoothFocusTo(double x, double y, double scale, double acceleration,
                   std::function<void()> callback = {});
// Zooms the scene view out, then clears the scene hook `max_zoom_scale` on a later frame.
void disableSceneZoomIn();
// The scene's panned and zoomed root.
platform::Object& sceneParentRoot();
// Tweens the panned root back to 0, 0 at scale 1 with the speed.
void zoomSceneViewOut(double speed);
