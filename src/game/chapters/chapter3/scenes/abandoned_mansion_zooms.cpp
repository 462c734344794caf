// The abandoned mansion's close-ups. Each opens with its layout alone for now; its puzzle
// comes with the close-up's own work.
#include "game/chapters/chapter3/scenes/abandoned_mansion.h"

namespace chapter3::abandoned_mansion {

void zoomBelowGates(scenekit::ZoomBody&) {}
void zoomDoorMechanism(scenekit::ZoomBody&) {}
void zoomElephantStatue(scenekit::ZoomBody&) {}
void zoomLeftClock(scenekit::ZoomBody&) {}
void zoomMailbox(scenekit::ZoomBody&) {}
void zoomPlate(scenekit::ZoomBody&) {}
void zoomRightClock(scenekit::ZoomBody&) {}
void zoomTree(scenekit::ZoomBody&) {}

}  // namespace chapter3::abandoned_mansion
