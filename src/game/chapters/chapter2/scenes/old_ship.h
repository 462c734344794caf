#pragma once
// The old ship's parts shared by its files: the close-ups' bodies, and the flag by which
// the captain's-door close-up asks the next lit deck to swing that door open.

#include "game/chapters/chapter2/chapter2.h"
#include "game/scenekit/chapter_scene.h"

namespace chapter2::old_ship {

void zoomFuseBox(scenekit::ZoomBody& zoom);
void zoomCaptainDoor(scenekit::ZoomBody& zoom);
void zoomLocker(scenekit::ZoomBody& zoom);
void zoomValve(scenekit::ZoomBody& zoom);

// Set by the opening of the captain's door, cleared by the lit deck that animates it; it
// lives in the chapter's namespace, so a restart shows the door simply open.
void setAnimateCabinDoor(bool animate);
bool takeAnimateCabinDoor();

}  // namespace chapter2::old_ship
