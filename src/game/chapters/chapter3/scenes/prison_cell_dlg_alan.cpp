#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes.h"
#include "game/core/game.h"
#include "game/runtime/dialogue_runner.h"

namespace chapter3 {

// The cell's step moves on before the talk starts, so that the talk leads back into the
// comments after it: a game closed during the talk comes back to the talk, and then to
// those comments.
void PrisonCellDlgAlan::build() {
    game::platform().scenes.unlock();
    state::prison_cell.write(step::prison_cell::player_comment_after_alan);
    dlg::start("dlg_prisoncell_alan", "PrisonCell");
}

}  // namespace chapter3
