#pragma once
// Chapter 3's scene classes, for its table; each scene's build is in scenes/<scene>.cpp.

#include "game/chapters/chapter3/scenes/mansion_hall.h"
#include "game/scenekit/chapter_scene.h"

namespace chapter3 {

// the prison cell
// The cell the chapter opens in: Alan led in, the comments after his talk and the monkey
// with the knife (scenes/prison_cell_story.cpp), then the escape through its four close-ups
// (scenes/prison_cell_*.cpp) and the bent bars, its only way out. It has no way back.
class PrisonCell : public scenekit::ChapterScene {
    void build() override;
    scenekit::ZoomBodies zoomBodies() const override;
    void setLayers();
    void startStory();
    void bindHotspots();
};

// Alan's talk: moves the cell past its opening and plays the talk, which leads back.
class PrisonCellDlgAlan : public scenekit::ChapterScene {
    void build() override;
};

// the mansion's hall
// The hall, two levels high: the man's intro and exit (scenes/mansion_hall_story.cpp), the
// doors opened by their keys, the fallen chandelier's dust and the cut scenes' middle.
class MansionHall : public scenekit::ChapterScene {
    void build() override;
    void setLayers();
    void openDoors();
    void keepDust();
    SceneActionPtr bedroomDoor(SceneActionPtr knock, SceneActionPtr beneath);
    void bindHotspots(const mansion_hall::Levels& levels, SceneActionPtr bedroom_door);
};

// The man's talk in the hall's upper door, which leads back to his exit.
class MansionHallDlg : public scenekit::ChapterScene {
    void build() override;
};

}  // namespace chapter3
