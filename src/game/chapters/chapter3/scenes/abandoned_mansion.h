#pragma once
// What the abandoned mansion's files share: the bodies of its eight close-ups
// (scenes/abandoned_mansion_*.cpp). A close-up's step is a click, or the right item, that
// writes its flag -1 and rebuilds; the build that finds -1 plays the step in one locked
// sequence and writes 1, so a game closed in between plays it again at the next opening.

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
