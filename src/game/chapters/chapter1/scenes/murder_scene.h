#pragma once
// The murder scene's zoom bodies, each in a file of its own.

#include "game/chapters/chapter1/chapter1.h"
#include "game/scenekit/chapter_scene.h"
#include "game/scenekit/effects.h"
#include "game/scenekit/story.h"

namespace chapter1::murder_scene {

void zoomDogCage(scenekit::ZoomBody& zoom);
void zoomPoliceBag(scenekit::ZoomBody& zoom);
void zoomMotorboat(scenekit::ZoomBody& zoom);

}  // namespace chapter1::murder_scene
