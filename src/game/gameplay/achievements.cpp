#include "game/gameplay/achievements.h"

#include "game/core/listener.h"

namespace gameAchievements {

std::vector<std::string> getAchievementIds() {
    return {"tarnwick_maven",   "dashing_hero",       "silent_witness", "memoir_dealer",
            "mystery_novice",   "mystery_tracker",    "mystery_expert", "mystery_master",
            "elephant_dreamer", "elephant_collector", "elephant_master"};
}

void initAchievementTracking() {
    for (const char* list : {"onMinigameSolved", "onMinigameSkipped", "onCollectibleItemTaken"})
        listener::register_(listener::eventLists(), list,
                            [](const platform::Value&) { return platform::Value(); },
                            {.functionName = std::string("gameAchievements.") + list,
                             .key = std::string("gameAchievements.") + list});
}

}  // namespace gameAchievements
