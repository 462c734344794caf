#pragma once
// The captain's cabin's parts shared by its files: the bodies of its three close-ups.

#include "game/chapters/chapter2/chapter2.h"
#include "game/scenekit/chapter_scene.h"

namespace chapter2::captains_cabin {

void zoomBed(scenekit::ZoomBody& zoom);
void zoomPicture(scenekit::ZoomBody& zoom);
void zoomStrangeBox(scenekit::ZoomBody& zoom);

}  // namespace chapter2::captains_cabin
