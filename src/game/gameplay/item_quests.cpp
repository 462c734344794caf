/*
 * Keeps the item quests in the current game's state, keyed by name: registering a name again
 * replaces its quest, and looking up an unknown name adds no entry.
 */
#include "game/gameplay/item_quests.h"

#include <map>

#include "game/core/game.h"

namespace game {

namespace {

struct ItemQuests {
    std::map<std::string, HopaItemQuest> by_name;
};

ItemQuests& quests() {
    return current().state<ItemQuests>();
}

}  // namespace

void registerHopaItemQuest(const std::string& name, HopaItemQuest quest) {
    quests().by_name[name] = std::move(quest);
}

const HopaItemQuest* getHopaItemQuest(const std::string& name) {
    auto found = quests().by_name.find(name);
    return found == quests().by_name.end() ? nullptr : &found->second;
}

}  // namespace game
