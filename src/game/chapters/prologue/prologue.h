#pragma once
// The prologue: the detective's painted room with its canvas, the tutorial room and its
// close-ups, the street and the street end. Its variables are data/lib/vars/prologue.vars,
// its named states data/chapters/prologue/lib/namedStates_<Scene>, its scenes' layouts
// data/chapters/prologue/layout/<Scene>/. The cut scenes made of data alone
// (data/chapters/prologue/video_scenes.json) are not in this table.
//
// Each scene's names live with the scene group that owns them, in the namespaces below,
// so that the chapter's names are one list that a test checks against the data.

#include "game/scenekit/names.h"
#include "game/scenekit/scene_table.h"

namespace prologue {

// --- Variables (data/lib/vars/prologue.vars) ---
namespace var {
using scenekit::Var;

// the painting canvas (TutorialRoomCanvas) and its paint box

// the tutorial room and its close-ups

// the street and the street end

}  // namespace var

// --- Colours of the scenes' action maps ---
namespace color {
using scenekit::Color;

// the painting canvas (TutorialRoomCanvas) and its paint box

// the tutorial room and its close-ups

// the street and the street end

}  // namespace color

// --- Steps of the named states ---
namespace step {
using scenekit::Step;

// the painting canvas (TutorialRoomCanvas) and its paint box

// the tutorial room and its close-ups

// the street and the street end

}  // namespace step

scenekit::ChapterNames names();
scenekit::ChapterTable sceneTable();

}  // namespace prologue
