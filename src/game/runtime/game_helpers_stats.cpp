/*
 * Repairs the minigame counts, requests a restart with a stored message and reads one persisted
 * variable, all through the platform's variables and settings.
 */
#include "game/runtime/game_helpers_stats.h"

#include <algorithm>

#include "game/core/game.h"
#include "game/core/messages.h"
#include "game/runtime/debug_notification.h"

namespace game {

void detectMinigamesSolvedSkippedDiscrepancy() {
    platform::Platform& p = current().platform();
    const double solved = p.variables.getNumber("minigames_solved_count");
    const double skipped = p.variables.getNumber("minigames_skipped_count");
    const double sum = solved + skipped;
    const int total = TOTAL_MINIGAMES;
    if (sum <= total) return;
    ui::debugNotification("Solved + skipped minigame count discrepancy:");
    ui::debugNotification(messages::format(
        "%s (solved) + %s (skipped) = %s which exceeds maximum of %s (total minigames).", solved,
        skipped, sum, total));
    ui::debugCritical("Solved + skipped minigame count discrepancy! Click for more info.");
    if (p.log.debug()) return;
    // With 10 solved and 5 skipped the sum is 15, 2 over 13, so skipped becomes 3. The solved
    // count stays untouched; if it alone exceeds the total, the next call reports again.
    p.variables.set("minigames_skipped_count", std::max(0.0, skipped - (sum - total)));
}

void resetVANTREL(const std::optional<std::string>& messageTextKey) {
    platform::Platform& p = current().platform();
    // An empty string that is passed in is stored as it is; the default replaces only an absent
    // one.
    p.settings.set("resetMessage", messageTextKey.value_or("{%s} {Resetting VANTREL}"));
    p.settings.save();
    p.requestRestart();
}

}  // namespace game

platform::Value item_bed_sheets_count() {
    return game::platform().variables.get("item_bed_sheets_count");
}
