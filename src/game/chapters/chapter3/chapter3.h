#pragma once
// Chapter 3: the prison cell, the alleyway and the sewer, the abandoned mansion with its
// garden, hall, living room, master bedroom, basement and trophy room, and the Cell where
// the game ends. Its variables are data/lib/vars/chapter3.vars, its named states
// data/chapters/chapter3/lib/namedStates_<name> (the prison cell, the chemistry table, the
// living-room table's box), its scenes' layouts data/chapters/chapter3/layout/<Scene>/. Its
// names (var::, color::, step::<machine>::, state::) are made by the build from that data
// (game/foundation/names/chapter3.h).

#include "game/foundation/names/chapter3.h"
#include "game/scenekit/scene_table.h"
#include "game/scenekit/story.h"

namespace chapter3 {

// --- Colours the scenes make themselves (not painted in a layout) ---
namespace color {
// The recipe and the poison bottle used anywhere on the chemistry table: made by the scene.
inline constexpr const char* kChemistryTableItemUse = "FFFFFF";
}  // namespace color

scenekit::ChapterTable sceneTable();

}  // namespace chapter3
