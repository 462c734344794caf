#pragma once
// The dressing room's two close-ups: the makeup table with the music box and its gears
// combiner, and the locked table drawer.

#include "game/scenekit/chapter_scene.h"

namespace chapter1::dressing_room {

inline constexpr double kCombinerX = 930, kCombinerY = 520;

void makeUpTable(scenekit::ZoomBody& zoom);
void tableDrawer(scenekit::ZoomBody& zoom);

}  // namespace chapter1::dressing_room
