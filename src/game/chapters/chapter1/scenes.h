#pragma once

#include <memory>
// Chapter 1's scene classes, for its table; each scene's build is in scenes/<scene>.cpp.

#include "game/scenekit/chapter_scene.h"

namespace chapter1 {

// the riverside and the kiosk lady
class Riverside : public scenekit::ChapterScene {
    void build() override;
    scenekit::ZoomBodies zoomBodies() const override;
};

class RiversideDlgKioskLady : public scenekit::ChapterScene {
    void build() override;
};

// the murder scene and the motorboat
// The crime scene by the river: its entry animation, the dog cage, police bag and motorboat
// zooms (scenes/murder_scene_*.cpp) and the getaway by boat, the chapter's last exit.
class MurderScene : public scenekit::ChapterScene {
private:
    void build() override;
    scenekit::ZoomBodies zoomBodies() const override;
    void setLayers();
    void createMedia();
    void bindHotspots();
    void bindMotorboat();
    void startEntryAnimation();
};

// The close-up of the victim: her purse yields the earring, and the scene returns to the
// murder scene by itself once the earring is taken.
class MurderSceneDeadBody : public scenekit::ChapterScene {
private:
    void build() override;
};

// under the bridge and the back alley
// The girl who trades under the bridge, her cat and the fishing spot.
class Underbridge : public scenekit::ChapterScene {
    void build() override;
    scenekit::ZoomBodies zoomBodies() const override;
    void showRainAndRiver();
    void bindGirl();
};

// The girl's dialogue: takes the item she asked for and starts her next talk.
class UnderbridgeDlgGirl : public scenekit::ChapterScene {
    void build() override;
};

namespace back_alley {
class Pan;  // the pan of its tall view, scenes/back_alley.h
}
// The tall alley behind the cabaret: the dog at the gate, the trash can, the ladder and
// the balcony above, with the view panned between the lower and the upper part.
class BackAlley : public scenekit::ChapterScene {
    void build() override;
    scenekit::ZoomBodies zoomBodies() const override;
    void showLayers();
    platform::ObjectRef placeDog();
    void bindGate(double gate, const platform::ObjectRef& scene_dog);
    void bindLadder(const back_alley::Pan& pan);

    // The dog of this build, and the one its close-up plays while open (given back at the
    // close).
    platform::ObjectRef scene_dog_;
    std::shared_ptr<platform::ObjectRef> zoom_dog_ = std::make_shared<platform::ObjectRef>();
};

// the dressing room, the stage and Henry's office
// The dressing room: the dancer, the stage door, the table drawer and the music box.
class DressingRoom : public scenekit::ChapterScene {
    void build() override;
    scenekit::ZoomBodies zoomBodies() const override;
};
// The dancer's talks: each visit moves her on a step and starts its talk.
class DressingRoomDlgDancer : public scenekit::ChapterScene {
    void build() override;
};
// The stage: Henry's introduction, the vase, the bar, the policeman and the office door.
class Stage : public scenekit::ChapterScene {
    void build() override;
    scenekit::ZoomBodies zoomBodies() const override;
    void playIntro(platform::ObjectRef dancing);
};
// Henry's talk on the stage.
class StageDlgHenry : public scenekit::ChapterScene {
    void build() override;
};
// Henry's office: Rita, Henry's entrance and fight, the bribe.
class HenrysOffice : public scenekit::ChapterScene {
    void build() override;
};
class HenrysOfficeDlgRita : public scenekit::ChapterScene {
    void build() override;
};
class HenrysOfficeDlgHenry : public scenekit::ChapterScene {
    void build() override;
};

}  // namespace chapter1
