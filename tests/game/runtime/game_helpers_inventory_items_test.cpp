// The item hooks table of the inventory bar and the held-items test of its hooks.
#include "game/runtime/game_helpers_inventory_items.h"

#include <gtest/gtest.h>

#include "support/game_test.h"

namespace {

class InventoryItems : public testing_support::GameTest {};

TEST_F(InventoryItems, AHookIsFoundByItsItemAndTheGameDefinesNone) {
    EXPECT_TRUE(game_.inventoryItems().functions.empty());
    EXPECT_FALSE(game::inventoryItems::find("lantern"));
    std::vector<bool> calls;
    game_.inventoryItems().functions["expandInteractiveItem_lantern"] = [&](bool clicked) {
        calls.push_back(clicked);
        return std::optional<bool>(true);
    };
    game::inventoryItems::InteractiveItemHook hook = game::inventoryItems::find("lantern");
    ASSERT_TRUE(hook);
    EXPECT_EQ(hook(false), std::optional<bool>(true));
    hook(true);
    EXPECT_EQ(calls, (std::vector<bool>{false, true}));
    EXPECT_FALSE(game::inventoryItems::find("lantern_oil"));
}

TEST_F(InventoryItems, AnyHeldItemOfTheListCounts) {
    platform().inventory.add("rope");
    struct Case {
        std::vector<std::string> items;
        bool held;
    };
    const Case cases[] = {{{}, false}, {{"key"}, false}, {{"key", "rope"}, true}, {{"rope"}, true}};
    for (const Case& c : cases)
        EXPECT_EQ(game::inventoryItems::anyItemInInventory(c.items), c.held) << c.items.size();
}

}  // namespace
