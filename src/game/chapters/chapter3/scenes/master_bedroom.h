#pragma once
// What the master bedroom's files share: the body of the square box's close-up.

#include "game/scenekit/chapter_scene.h"

namespace chapter3::master_bedroom {

void zoomSquareBox(scenekit::ZoomBody& zoom);

}  // namespace chapter3::master_bedroom
