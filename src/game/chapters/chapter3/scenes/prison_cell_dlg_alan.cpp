#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes.h"
#include "game/core/game.h"
#include "game/foundation/objects/scene_switch.h"
#include "game/runtime/dialogue_runner.h"

namespace chapter3 {

// The cell's step moves on before the talk starts, so that the talk leads back into the
// comments after it. A game continued here once the cell had gone past those comments goes
// straight back to the cell: the step only moves forward.
void PrisonCellDlgAlan::build() {
    game::platform().scenes.unlock();
    if (state::prison_cell.past(step::prison_cell::player_comment_after_alan))
        return switchSceneEx("PrisonCell", 0);
    state::prison_cell.write(step::prison_cell::player_comment_after_alan);
    dlg::start("dlg_prisoncell_alan", "PrisonCell");
}

}  // namespace chapter3
