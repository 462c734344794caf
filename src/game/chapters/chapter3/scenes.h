#pragma once
// Chapter 3's scene classes, for its table; each scene's build is in scenes/<scene>.cpp.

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

// the alleyway
// The alley below the prison, two views high (scenes/alleyway*.cpp): the first visit's pan
// and the monkey, the crowbar cut down from its rope, the sewer gate forced with it, and
// later the trash cleared off the chisel. It leads on into the sewer.
class Alleyway : public scenekit::ChapterScene {
    void build() override;
    scenekit::ZoomBodies zoomBodies() const override;
    void setLayers();
    void startStory();
    void showChisel();
    void bindHotspots();
};

// The sewer behind the alley's gate (scenes/alleyway_sewer.cpp): its drops, its one way on
// to the abandoned mansion, the ways that only comment, and the barrel's close-up.
class AlleywaySewer : public scenekit::ChapterScene {
    void build() override;
    void startDrops();
};

// the abandoned mansion
// The road before the mansion's locked gates and its eight close-ups (scenes/
// abandoned_mansion*.cpp); the gates, once open, lead into the garden, and the way back
// leads to the sewer. At the game's end it is the stage of Alan's walk back to the Cell.
class AbandonedMansion : public scenekit::ChapterScene {
    void build() override;
    scenekit::ZoomBodies zoomBodies() const override;
    void setFarView();
    void playEndCinematic();
    void bindHotspots();
    void startReturns(const SceneActionPtr& lock, const SceneActionPtr& plate);
};

// the living room
// The room behind the hall's left door (scenes/living_room*.cpp): dark until the fire is
// lit in its fireplace, then the table box, the weapon cabinet and the cinematograph with
// its screening and its kick. Its one way leads back to the hall.
class LivingRoom : public scenekit::ChapterScene {
    void build() override;
    scenekit::ZoomBodies zoomBodies() const override;
    void setLayers();
    void bindHotspots();
};

// the basement
// The cellar below the hall (scenes/basement*.cpp): dark, then lit by the burning log, then
// by its switch; the map behind the bottles, the brick and its button, the hatch in the wall
// and the golden elephant that opens the way on to the trophy room.
class Basement : public scenekit::ChapterScene {
    void build() override;
    scenekit::ZoomBodies zoomBodies() const override;
    void buildDark();
    void buildFireLight();
    void buildLit();
    void startOpenings();
    void bindHotspots();
};

}  // namespace chapter3
