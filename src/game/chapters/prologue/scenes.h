#pragma once
// The prologue's scene classes, for its table; each scene's build is in scenes/<scene>.cpp.

#include "game/scenekit/chapter_scene.h"

namespace prologue {

// the painting canvas (TutorialRoomCanvas) and its paint box
// The first playable scene: the painter's studio, its paint box close-up and the palette.
class TutorialRoomCanvas : public scenekit::ChapterScene {
    void build() override;
};

// the tutorial room and its close-ups

// the street and the street end

}  // namespace prologue
