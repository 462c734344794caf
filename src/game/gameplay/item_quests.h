#pragma once
// The game's item quests, by name: what the hint's quest notification asks of them. No
// chapter has quests yet; a chapter that has some registers them at start-up.

#include <functional>
#include <string>

namespace game {

struct HopaItemQuest {
    std::string icon;  // the quest's picture; a quest without one shows no notification
    // Shows the quest's notification of a type ("hopaHint").
    std::function<void(const std::string& notification_type)> notify;
};

void registerHopaItemQuest(const std::string& name, HopaItemQuest quest);
// The quest of that name, or nullptr.
const HopaItemQuest* getHopaItemQuest(const std::string& name);

}  // namespace game
