#pragma once
// Stand-ins for the bars that tests need standing without building them whole.

#include "game/core/game.h"
#include "game/gameplay/minigame_ui.h"

namespace testing_support {

// Makes the minigame frame count as standing (an empty root of its own), or not.
inline void standInMinigameFrame(bool standing) {
    ui::minigameUI::State& s = ui::minigameUI::state();
    if (s.root) s.root->destroy();
    s.root = {};
    if (standing)
        s.root = game::platform().tree.create("Container", game::platform().tree.root()).ref();
}

}  // namespace testing_support
