/*
 * Writes achievement requests to the log and changes no other state; under the "hard" idiom the
 * disabling request logs nothing.
 */
#include "game/frontend/gameplay_calls.h"

#include "game/core/game.h"
#include "game/frontend/difficulty.h"

namespace ui::gameplayCalls {

void unlockAchievement(const std::string& id) {
    game::platform().log.info("achievements: unlock " + id);
}

void disableHigherTierAchievements() {
    if (getCurrentDifficultyIdiom() == "hard") return;
    game::platform().log.info("achievements: higher tier disabled");
}

}  // namespace ui::gameplayCalls
