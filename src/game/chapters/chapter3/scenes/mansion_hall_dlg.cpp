#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes.h"
#include "game/core/game.h"
#include "game/foundation/objects/scene_switch.h"
#include "game/runtime/dialogue_runner.h"
#include "game/scenekit/kit.h"

namespace chapter3 {

// The man's talk, come to from the hall's pan up to him; it leads back to his exit. A game
// continued here after the exit goes straight back to the hall.
void MansionHallDlg::build() {
    game::platform().scenes.unlock();
    if (scenekit::number(var::mansionhall_intro_done) == 1) return switchSceneEx("MansionHall", 0);
    dlg::start("dlg_mansionhall_intro", "chapter3.MansionHall");
}

}  // namespace chapter3
