#pragma once
// Chapter 1's scene classes, for its table; each scene's build is in scenes/<scene>.cpp.

#include "game/scenekit/chapter_scene.h"

namespace chapter1 {

// the riverside and the kiosk lady
class Riverside : public scenekit::ChapterScene {
    void build() override;
};

class RiversideDlgKioskLady : public scenekit::ChapterScene {
    void build() override;
};

// the murder scene and the motorboat

// under the bridge and the back alley

// the dressing room, the stage and Henry's office

}  // namespace chapter1
