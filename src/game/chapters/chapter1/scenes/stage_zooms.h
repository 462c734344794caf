#pragma once
// The stage's four close-ups (the vase, the bar, the office door and the policeman) and the
// placings that the stage mirrors in its own view.

#include <functional>
#include <string_view>

#include "game/scenekit/chapter_scene.h"
#include "platform/object_ref.h"

namespace chapter1::stage {

void vase(scenekit::ZoomBody& zoom);
void bar(scenekit::ZoomBody& zoom);
void officeDoor(scenekit::ZoomBody& zoom);
void policeman(scenekit::ZoomBody& zoom);

// The policeman close-up's code note while that close-up is open; empty otherwise.
platform::ObjectRef zoomCodeObject();

// Drops the object into place: a fade in at speed 3 while it shrinks from 1.2 to 1 at
// `scale_speed`, and, with a drop, falls the last 20 px at speed 0.5. Returns the shrink.
platform::ObjectRef placeInto(platform::Object& object, double scale_speed, bool drop);

// Applies the bottle's and the flowers' placings to the objects the getter gives (the
// stage's own view, or a close-up's).
void zoomStates(const std::function<platform::ObjectRef(std::string_view)>& object);

}  // namespace chapter1::stage
