#pragma once
// Chapter 2: the harbour, its office, the pier, the old ship (dark, then lit), its bridge,
// the captain's cabin, the chamber and the sea floor. Its variables are
// data/lib/vars/chapter2.vars, its named states data/chapters/chapter2/lib/namedStates_<name>
// (the office, the old ship, the record player), its scenes' layouts
// data/chapters/chapter2/layout/<Scene>/. Its names (var::, color::, step::<machine>::,
// state::) are made by the build from that data (game/foundation/names/chapter2.h).

#include "game/foundation/names/chapter2.h"
#include "game/scenekit/scene_table.h"
#include "game/scenekit/story.h"

namespace chapter2 {

// --- Colours the scenes make themselves (not painted in a layout) ---
namespace color {
// The flashlight used anywhere on the dark deck: made by the scene, not painted.
inline constexpr const char* kOldShipFlashlight = "FFFFFF";
}  // namespace color

scenekit::ChapterTable sceneTable();

}  // namespace chapter2
