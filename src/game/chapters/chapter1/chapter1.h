#pragma once
// Chapter 1: the riverside, the murder scene, under the bridge, the back alley, the
// dressing room, the stage and Henry's office. Its variables are
// data/lib/vars/chapter1.vars, its named states data/chapters/chapter1/lib/namedStates_<Scene>,
// its scenes' layouts data/chapters/chapter1/layout/<Scene>/. The cut scenes made of data
// alone (data/chapters/chapter1/video_scenes.json) are not in this table. Its names (var::,
// color::, step::<machine>::, state::) are made by the build from that data
// (game/foundation/names/chapter1.h).

#include "game/foundation/names/chapter1.h"
#include "game/scenekit/scene_table.h"
#include "game/scenekit/story.h"

namespace chapter1 {

// --- Colours the scenes make themselves (not painted in a layout) ---
namespace color {
// The ladder used anywhere on the alley: made by the scene, not painted.
inline constexpr const char* kBackAlleyLadderDetector = "800851";
}  // namespace color

scenekit::ChapterTable sceneTable();

}  // namespace chapter1
