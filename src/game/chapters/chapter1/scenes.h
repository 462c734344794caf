#pragma once
// Chapter 1's scene classes, for its table; each scene's build is in scenes/<scene>.cpp.

#include "game/scenekit/chapter_scene.h"

namespace chapter1 {

// the riverside and the kiosk lady

// the murder scene and the motorboat

// under the bridge and the back alley

// the dressing room, the stage and Henry's office
// The dressing room: the dancer, the stage door, the table drawer and the music box.
class DressingRoom : public scenekit::ChapterScene {
    void build() override;
};
// The dancer's talks: each visit moves her on a step and starts its talk.
class DressingRoomDlgDancer : public scenekit::ChapterScene {
    void build() override;
};
// The stage: Henry's introduction, the vase, the bar, the policeman and the office door.
class Stage : public scenekit::ChapterScene {
    void build() override;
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
