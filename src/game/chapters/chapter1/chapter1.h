#pragma once
// Chapter 1: the riverside, the murder scene, under the bridge, the back alley, the
// dressing room, the stage and Henry's office. Its variables are
// data/lib/vars/chapter1.vars, its named states data/chapters/chapter1/lib/namedStates_<Scene>,
// its scenes' layouts data/chapters/chapter1/layout/<Scene>/. The cut scenes made of data
// alone (data/chapters/chapter1/video_scenes.json) are not in this table.

#include "game/scenekit/names.h"
#include "game/scenekit/scene_table.h"

namespace chapter1 {

// --- Variables (data/lib/vars/chapter1.vars) ---
namespace var {
using scenekit::Var;

// the riverside and the kiosk lady

// the murder scene and the motorboat

// under the bridge and the back alley

// the dressing room, the stage and Henry's office

}  // namespace var

// --- Colours of the scenes' action maps ---
namespace color {
using scenekit::Color;

// the riverside and the kiosk lady

// the murder scene and the motorboat

// under the bridge and the back alley

// the dressing room, the stage and Henry's office

}  // namespace color

// --- Steps of the named states ---
namespace step {
using scenekit::Step;

// the riverside and the kiosk lady

// the murder scene and the motorboat

// under the bridge and the back alley

// the dressing room, the stage and Henry's office

}  // namespace step

scenekit::ChapterNames names();
scenekit::ChapterTable sceneTable();

}  // namespace chapter1
