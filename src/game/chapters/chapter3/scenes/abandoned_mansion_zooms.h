#pragma once
// The bodies of the abandoned mansion's eight close-ups, which the mansion's openers fill
// their pictures with. Each step of a close-up is a click (or the right item) that writes
// its flag -1 and rebuilds; the build that finds -1 plays the step in one locked sequence
// and writes 1, so a game closed between the click and the end plays the step again at the
// close-up's next opening.

#include "game/scenekit/chapter_scene.h"

namespace chapter3::abandoned_mansion {

// Below the gates: the broken branch pulls the screwdriver within reach.
void zoomBelowGates(scenekit::ZoomBody& zoom);
// The gates' door mechanism: a half of its door opens for each clock solved, then the
// gates key turns in it.
void zoomDoorMechanism(scenekit::ZoomBody& zoom);
// The elephant statue: the tusk from the mailbox, which drops the plate of the compartment.
void zoomElephantStatue(scenekit::ZoomBody& zoom);
// The clocks: a screw, a lid and (the left one's) the swan symbol, then the clock's puzzle.
void zoomLeftClock(scenekit::ZoomBody& zoom);
void zoomRightClock(scenekit::ZoomBody& zoom);
// The mailbox, opened on the tusk.
void zoomMailbox(scenekit::ZoomBody& zoom);
// The plate over the compartment: its fall, then a hatch opened by each of the three
// symbols, each over a hidden object.
void zoomPlate(scenekit::ZoomBody& zoom);
// The tree: the antique gun shoots the bluebird symbol down.
void zoomTree(scenekit::ZoomBody& zoom);

}  // namespace chapter3::abandoned_mansion
