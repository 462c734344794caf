#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes.h"
#include "game/core/game.h"
#include "game/runtime/dialogue_runner.h"
#include "game/scenekit/kit.h"

namespace chapter3 {

// The bedroom's two talks with the man. Each moves the intro on as it starts, so that the
// talk leads back into the room's next part: the mug talk into the whole video, the gun
// talk into the room free to play (the gun talk's data writes the same end).
void MasterBedroomDlg::build() {
    game::platform().scenes.unlock();
    if (scenekit::number(var::master_bedroom_intro_done) == 0) {
        scenekit::shown(obj("add_bounce_light_mug"), true);
        scenekit::write(var::master_bedroom_intro_done, -1);
        dlg::start("dlg_masterbedroom_mug", "MasterBedroom");
        return;
    }
    scenekit::shown(obj("man_gun"), true);
    scenekit::shown(obj("man_mug"), false);
    scenekit::shown(obj("add_bounce_light_gun"), true);
    scenekit::write(var::master_bedroom_intro_done, 1);
    dlg::start("dlg_masterbedroom_gun", "MasterBedroom");
}

}  // namespace chapter3
