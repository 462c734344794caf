#pragma once
// The calls the front end makes into gameplay systems whose own operations are still to
// come (achievements): each goes through one small function here, so that the system's
// arrival changes only these bodies. Until then each writes what was asked to the log
// ("achievements: ...").

#include <string>

namespace ui::gameplayCalls {

// Unlocks the achievement (announced; one disabled or unlocked already is refused).
void unlockAchievement(const std::string& id);
// Disables the hard-difficulty achievement for the profile unless the options now equal
// the "hard" preset.
void disableHigherTierAchievements();

}  // namespace ui::gameplayCalls
