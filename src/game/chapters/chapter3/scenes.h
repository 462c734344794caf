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

// the garden
// Behind the mansion's gates: the diary's entry on the mansion, the swing, the fountain and
// its pump, the angel statue's owl symbol, the wrench, and the entrance into the hall. Its
// close-ups are fixed zooms of its layout.
class Garden : public scenekit::ChapterScene {
    void build() override;
    scenekit::ZoomBodies zoomBodies() const override;
    void setLayers();
    void bindHotspots();
};

// the trophy room
// Where the man waits with his gun: his two talks (TrophyRoomDlgMan), the way to the
// chemistry table while the poison is to brew, the cell door's lock close-up and the door
// that starts the ending; during the ending it plays Alan's part and takes no click.
class TrophyRoom : public scenekit::ChapterScene {
    void build() override;
    scenekit::ZoomBodies zoomBodies() const override;
};

// The man's talk: his intro, or his outro once the poison is taken; both lead back.
class TrophyRoomDlgMan : public scenekit::ChapterScene {
    void build() override;
};

// the chemistry table
// The trophy room's table where the poison is brewed: the recipe laid on it, then the
// table's objects clicked in the recipe's order, the poison bottle filled and taken.
class TrophyRoomChemistryTable : public scenekit::ChapterScene {
    void build() override;
    void setLayers();
    void waitForTheRecipe();
    void bindObjects();
};

// the Cell
// Where the game ends: it binds nothing and has no bar, and each build plays the stage of the
// ending the story has reached, leading through the man's talk, the mansion and the trophy
// room back here, and at last to the outro.
class Cell : public scenekit::ChapterScene {
    void build() override;
};

// The man's talk in the Cell, which leads on to Alan at the mansion.
class CellDlgMan : public scenekit::ChapterScene {
    void build() override;
};

// the mansion's hall
// The hall, two levels high: the man's intro and exit (scenes/mansion_hall_story.cpp), the
// doors opened by their keys, the fallen chandelier's dust and the cut scenes' middle.
class MansionHall : public scenekit::ChapterScene {
    void build() override;
    scenekit::ZoomBodies zoomBodies() const override;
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

// the master bedroom
// The bedroom behind the hall's upper door (scenes/master_bedroom*.cpp): the man's video
// around his two talks on the first visit, then the square box, whose close-up leads into
// the torn portrait and opens on the golden elephant. Its only way leads back to the hall.
class MasterBedroom : public scenekit::ChapterScene {
    void build() override;
    scenekit::ZoomBodies zoomBodies() const override;
    void setBox();
};

// The man's two talks: the mug talk, then the gun talk, each moving the intro on.
class MasterBedroomDlg : public scenekit::ChapterScene {
    void build() override;
};

}  // namespace chapter3
