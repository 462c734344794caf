#include "game/gameplay/achievements.h"

#include "game/foundation/listener.h"

namespace gameAchievements {

void initAchievementTracking() {
    for (const char* list : {"onMinigameSolved", "onMinigameSkipped", "onCollectibleItemTaken"})
        listener::register_(listener::eventLists(), list,
                            [](const platform::Value&) { return platform::Value(); },
                            {.functionName = std::string("gameAchievements.") + list,
                             .key = std::string("gameAchievements.") + list});
}

}  // namespace gameAchievements
