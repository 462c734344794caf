#pragma once
// The prologue's scene classes, for its table; each scene's build is in scenes/<scene>.cpp.

#include "game/scenekit/chapter_scene.h"

namespace prologue {

// the painting canvas (TutorialRoomCanvas) and its paint box

// the tutorial room and its close-ups

// the street and the street end

}  // namespace prologue
