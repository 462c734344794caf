#pragma once
// What the abandoned mansion's files share: the bodies of its eight close-ups.

#include "game/scenekit/chapter_scene.h"

namespace chapter3::abandoned_mansion {

void zoomBelowGates(scenekit::ZoomBody& zoom);
void zoomDoorMechanism(scenekit::ZoomBody& zoom);
void zoomElephantStatue(scenekit::ZoomBody& zoom);
void zoomLeftClock(scenekit::ZoomBody& zoom);
void zoomMailbox(scenekit::ZoomBody& zoom);
void zoomPlate(scenekit::ZoomBody& zoom);
void zoomRightClock(scenekit::ZoomBody& zoom);
void zoomTree(scenekit::ZoomBody& zoom);

}  // namespace chapter3::abandoned_mansion
