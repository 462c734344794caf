#pragma once
// The murder scene's zoom bodies, each in a file of its own.

#include <functional>
#include <string_view>

#include "game/chapters/chapter1/chapter1.h"
#include "game/scenekit/chapter_scene.h"
#include "game/scenekit/effects.h"
#include "game/scenekit/story.h"

namespace chapter1::murder_scene {

void zoomDogCage(scenekit::ZoomBody& zoom);
void zoomPoliceBag(scenekit::ZoomBody& zoom);
void zoomMotorboat(scenekit::ZoomBody& zoom);

// The scene's rain, falling over a close-up's picture too.
void rainOverCloseUp(scenekit::ZoomBody& zoom);

// The lunch box at its steps: the scene and the bag's close-up have its layers by the same
// names.
void setLunchBoxLayers(const std::function<platform::ObjectRef(std::string_view)>& lookup);

}  // namespace chapter1::murder_scene
