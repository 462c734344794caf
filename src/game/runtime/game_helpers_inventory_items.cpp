#include "game/runtime/game_helpers_inventory_items.h"

#include "game/game.h"

namespace game::inventoryItems {

InteractiveItemHook find(const std::string& item) {
    const State& state = current().inventoryItems();
    auto it = state.functions.find("expandInteractiveItem_" + item);
    return it == state.functions.end() ? InteractiveItemHook() : it->second;
}

bool anyItemInInventory(const std::vector<std::string>& items) {
    const platform::Inventory& inventory = current().platform().inventory;
    for (const std::string& item : items)
        if (inventory.has(item)) return true;
    return false;
}

}  // namespace game::inventoryItems
