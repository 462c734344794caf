#pragma once
// The prologue: the detective's painted room with its canvas, the tutorial room and its
// close-ups, the street and the street end. Its variables are data/lib/vars/prologue.vars,
// its named states data/chapters/prologue/lib/namedStates_<Scene>, its scenes' layouts
// data/chapters/prologue/layout/<Scene>/. The cut scenes made of data alone
// (data/chapters/prologue/video_scenes.json) are not in this table. Its names (var::, color::,
// step::<machine>::, state::) are made by the build from that data
// (game/foundation/names/prologue.h).

#include "game/foundation/names/prologue.h"
#include "game/scenekit/scene_table.h"
#include "game/scenekit/story.h"

namespace prologue {

scenekit::ChapterTable sceneTable();

}  // namespace prologue
