#pragma once
// Achievement tracking `gameAchievements`: what start-up calls of it so far. The
// achievements themselves come with the gameplay systems.

#include <string>
#include <vector>

namespace gameAchievements {

// The eleven achievement ids, in the journal's order.
std::vector<std::string> getAchievementIds();

// Registers the achievement handlers on the lists onMinigameSolved, onMinigameSkipped and
// onCollectibleItemTaken of ui's event table (keys "gameAchievements.<list>"). The handlers
// grant nothing yet.
void initAchievementTracking();

}  // namespace gameAchievements
