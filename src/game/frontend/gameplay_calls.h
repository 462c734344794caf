#pragma once
// The calls the front end makes into gameplay systems whose own operations are still to
// come (achievements, the tutorial's stop): each goes through one small function here, so
// that the system's arrival changes only these bodies. Until then each writes what was
// asked to the log ("achievements: ..."), and the tutorial's stop ends the stand-in's run.

#include <string>

namespace ui::gameplayCalls {

// Unlocks the achievement (announced; one disabled or unlocked already is refused).
void unlockAchievement(const std::string& id);
// Disables the hard-difficulty achievement for the profile unless the options now equal
// the "hard" preset.
void disableHigherTierAchievements();
// Stops the running tutorial; nothing when none runs.
void stopRunningTutorial();

}  // namespace ui::gameplayCalls
