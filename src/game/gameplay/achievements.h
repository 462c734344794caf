#pragma once
// Achievement tracking `gameAchievements`: the eleven achievements of a player profile, their
// states in the persisted table `unlockedAchievements` ({id, state} records in the order each
// first got a state; no record is locked), the tracking of minigames solved and collectibles
// taken, the hard-difficulty gate, and one plain grant per end-game achievement for the main
// menu.
//
// Decisions:
// - The tracking thresholds are reached at "at least": a count that passes a threshold
//   without stopping on it (a save from another version, a count written by hand) still
//   earns the achievement; one already unlocked is not asked again, so nothing is logged
//   twice and a toast shows once.
// - The diary entry "man", which no scene unlocks, does not count toward `memoir_dealer`.
// - A record whose text does not read as a table counts as no record (all locked); the
//   next write replaces it.

#include <optional>
#include <string>
#include <vector>

namespace gameAchievements {

inline constexpr const char* kVariable = "unlockedAchievements";
inline constexpr const char* STATE_UNLOCKED = "unlocked";
inline constexpr const char* STATE_DISABLED = "disabled";

// --- States ---
// The eleven ids, in the journal's order.
std::vector<std::string> getAchievementIds();
int getTotalNumberOfAchievements();
// The stored state; nothing without a record. "Unknown achievement ID: <id>" for an id
// outside the list (as every operation below but debugForceAchievementStateIdiom).
std::optional<std::string> getAchievementStateIdiom(const std::string& id);
bool isAchievementUnlocked(const std::string& id);
int getUnlockedAchievementsCount();
// True when unlocked now; false (with a warning in the log) when it was unlocked or
// disabled already. Unless silent, raises onAchievementUnlocked {id} of ui's event table.
bool unlockAchievement(const std::string& id, bool silent = false);
// Closes the achievement to this profile: every later unlock is refused.
void disableAchievement(const std::string& id);
// Writes any state, in the platform's debug mode only.
void debugForceAchievementStateIdiom(const std::string& id, const std::string& state);

// --- Tracking ---
// Registers the listeners on onMinigameSolved, onMinigameSkipped and onCollectibleItemTaken
// (keys "gameAchievements.<list>"); a second call adds nothing.
void initAchievementTracking();
// Below hard, `dashing_hero` is disabled for this profile (with the debug banner "disabled
// dashing_hero"), once.
void disableHigherTierAchievements();

// --- End-game grants, each by its rule; true when it unlocked now ---
bool grantGameFinished();              // tarnwick_maven
bool grantGameFinishedAtHard();        // dashing_hero: at hard, and never disabled
bool grantGameFinishedWithoutHints();  // silent_witness: hints_count is 0
bool grantAllDiaryEntries();           // memoir_dealer: no entry but "man" left locked

}  // namespace gameAchievements

namespace ui {
// The id a store's achievement service knows: the id itself on every platform but
// "android", where the Amazon build prefixes its application id and the others look the id
// up in a table (empty in this game: the error is reported and nothing is given).
std::optional<std::string> getFullAchievementName(const std::string& id);
}  // namespace ui
