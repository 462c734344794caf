#pragma once
// The close-ups under the bridge, which the scene's build opens.

#include "game/scenekit/chapter_scene.h"

namespace chapter1 {

// The cat: the wool ball makes it play and give up the hairpin.
void zoomCat(scenekit::ZoomBody& zoom);
// The fishing spot: the minigame, the fish it hands out and the bucket.
void zoomFishing(scenekit::ZoomBody& zoom);

}  // namespace chapter1
