// The item hooks table of the inventory bar and the building blocks of its hooks: the
// held-items test and the zoom opener.
#include "game/runtime/game_helpers_inventory_items.h"

#include <gtest/gtest.h>

#include "game/conductor/entry_points.h"
#include "game/conductor/ui.h"
#include "game/runtime/zoom_manager.h"
#include "game/runtime/zoom_scene.h"
#include "support/game_test.h"

namespace {

// Exercises the lookup of item hooks, the held-items test and the zoom opener. The first two work
// directly on the fixture's state. The zoom test registers two scenes, installs the entry points,
// starts the platform and then runs a table of cases. Each of those cases enters a scene, arranges
// one condition, calls the opener and undoes the arrangement. The cases share two counters, for
// opens and for cancel presses, and the global zoom states, so the resets around the call keep one
// case from colouring the next.
class InventoryItems : public testing_support::GameTest {};

TEST_F(InventoryItems, AHookIsFoundByItsItemAndTheGameDefinesNone) {
    EXPECT_TRUE(game::inventoryItems::state().functions.empty());
    EXPECT_FALSE(game::inventoryItems::find("lantern"));
    std::vector<bool> calls;
    // The table key is "expandInteractiveItem_" followed by the item, while find() takes the item
    // alone and adds the prefix itself.
    game::inventoryItems::state().functions["expandInteractiveItem_lantern"] = [&](bool clicked) {
        calls.push_back(clicked);
        return std::optional<bool>(true);
    };
    game::inventoryItems::InteractiveItemHook hook = game::inventoryItems::find("lantern");
    ASSERT_TRUE(hook);
    EXPECT_EQ(hook(false), std::optional<bool>(true));
    hook(true);
    EXPECT_EQ(calls, (std::vector<bool>{false, true}));
    // The whole item name has to match: "lantern_oil" begins with a registered item and still
    // finds no hook.
    EXPECT_FALSE(game::inventoryItems::find("lantern_oil"));
}

TEST_F(InventoryItems, AnyHeldItemOfTheListCounts) {
    platform().inventory.add("rope");
    struct Case {
        std::vector<std::string> items;
        bool held;
    };
    // Only the rope is held. One held item is enough, so {"key", "rope"} counts although the key
    // is missing, and an empty list does not count.
    const Case cases[] = {{{}, false}, {{"key"}, false}, {{"key", "rope"}, true}, {{"rope"}, true}};
    for (const Case& c : cases)
        EXPECT_EQ(game::inventoryItems::anyItemInInventory(c.items), c.held) << c.items.size();
}

// A scene whose colour 00FF00 opens a zoom (here: counts the opens).
class Vault : public platform::Scene {
public:
    // The counter is a reference, so the test can read and zero the count of scenes that the
    // platform owns, and both registered scenes add to the same number.
    explicit Vault(int& opens) : opens_(opens) {}
    void activate(const std::string&, const std::string&) override {
        auto open = std::make_shared<platform::Hotspot>();
        open->handler = [this] {
            ++opens_;
            return false;
        };
        // The colour is the link between hotspot and opener: openZoomScene is given the same
        // "00FF00" and runs the handler bound here.
        bindHotspot("00FF00", open);
    }

private:
    int& opens_;
};

TEST_F(InventoryItems, TheZoomOpenerOpensPressesCancelOrRefuses) {
    int opens = 0;
    for (const char* name : {"cellar.Vault", "attic.Vault"})
        game_.registerScene(name, [&opens] { return std::make_unique<Vault>(opens); });
    game::installEntryPoints();
    platform().start();
    struct Case {
        const char* what;
        const char* scene;
        std::function<void()> arrange;
        bool acted;
        int opens, presses;
    };
    // Declared before the table because the last case's button handler keeps a reference to it.
    int presses = 0;
    const std::vector<Case> cases = {
        {"opens", "cellar.Vault", [] {}, true, 1, 0},
        {"another chapter", "attic.Vault", [] {}, false, 0, 0},
        {"locked", "cellar.Vault", [this] { platform().scenes.lock(); }, false, 0, 0},
        {"zoom off", "cellar.Vault", [] { zoomManager::state().forceSceneZoomDisable = true; },
         false, 0, 0},
        {"no action", "cellar.Vault",
         [this] { platform().scenes.current()->bindHotspot("00FF00", nullptr); }, false, 0, 0},
        {"open already", "cellar.Vault",
         [this, &presses] {
             // With the requested zoom already active, the opener presses the cancel button
             // instead of running the hotspot: it reports that it acted, with no opens and one
             // press.
             zoom_scene::state().ACTIVE_ZOOM_SCENE = "zoomChest";
             platform::Object& cancel = platform().tree.create(
                 "ImageButton", platform().tree.root(), {{"name", "zoom_cancel_button"}});
             cancel.bind("Click",
                         [&presses](platform::Object&, const platform::Args&) { ++presses; });
         },
         true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform().scenes.switchTo(c.scene, "none");
        platform().step(0);
        // Zeroed after the scene switch, so that only what the call itself does is counted.
        opens = 0;
        presses = 0;
        c.arrange();
        // The sound count runs on through all the cases, so the check takes the difference: one
        // more when the opener refuses, none when it acts.
        const std::size_t refusals = platform().sounds.count("ui.unavailable");
        EXPECT_EQ(game::inventoryItems::openZoomScene("cellar", "zoomChest", "00FF00"), c.acted);
        EXPECT_EQ(opens, c.opens);
        EXPECT_EQ(presses, c.presses);
        EXPECT_EQ(platform().sounds.count("ui.unavailable") - refusals, c.acted ? 0u : 1u);
        // Undone after every case, whichever one set it, so that a lock or a disabled zoom does
        // not reach the next row.
        platform().scenes.unlock();
        zoomManager::state().forceSceneZoomDisable = false;
        zoom_scene::state().ACTIVE_ZOOM_SCENE.clear();
        if (platform::Object* cancel = platform().tree.find("ui.zoom_cancel_button"))
            cancel->destroy();
    }
}

}  // namespace
