#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes.h"
#include "game/core/game.h"
#include "game/runtime/dialogue_runner.h"
#include "game/scenekit/kit.h"

namespace chapter3 {

// The man's talks: his intro until the poison is brewed, his outro after. Each is marked
// done as it starts, so that leaving it early does not play it again.
void TrophyRoomDlgMan::build() {
    const bool outro = scenekit::taken(var::trct_poison_bottle_taken);
    scenekit::write(outro ? var::trophyroom_outro_done : var::trophyroom_intro_done, 1);
    game::platform().scenes.unlock();
    dlg::start(outro ? "dlg_trophyroom_outro" : "dlg_trophyroom_intro", "chapter3.TrophyRoom");
}

}  // namespace chapter3
