#pragma once
// Helpers of `game` over the player's statistics and the program: the repair of the
// minigame counts, the reset-and-restart request, and the count of bed sheets.
//
// Decisions:
// - The skipped count is lowered by the excess and never below 0. Taking the absolute
//   value of the difference instead would raise it again when the solved count alone
//   exceeds the total (15 solved, 0 skipped would become 2 skipped).
// - The counts are written without a scene reset: the statistics do not build a scene.

#include <optional>
#include <string>

#include "platform/value.h"

namespace game {

// The number of minigames in the game, which the solved and skipped counts stay within.
inline constexpr int TOTAL_MINIGAMES = 13;

// When minigames_solved_count + minigames_skipped_count exceeds
// TOTAL_MINIGAMES: two debug banners and then the warning banner, and outside the
// platform's debug mode the skipped count lowered by the excess (see Decisions).
void detectMinigamesSolvedSkippedDiscrepancy();

// Stores the text key (or "{%s} {Resetting VANTREL}") in the setting `resetMessage`,
// saves the settings and asks the platform to restart the game.
void resetVANTREL(const std::optional<std::string>& messageTextKey = std::nullopt);

}  // namespace game

// The persisted `item_bed_sheets_count` (declared with the chapter's variables).
platform::Value item_bed_sheets_count();
