// The inventory pane follows the inventory: one item object per item in slot order, count
// labels, pages, and the names by which the game finds them; and the particle emitter's
// switch.
#include "platform/inventory_pane.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/error.h"
#include "platform/particles.h"
#include "platform/platform.h"
#include "support/platform_config.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

class InventoryPaneTest : public ::testing::Test {
protected:
    InventoryPaneTest() {
        PlatformConfig config = testing_support::configOf(data, saves);
        platform = std::make_unique<Platform>(config);
        platform->log.setQuiet(true);
        platform->start();
        Object& made = platform->tree.create(
            "InventoryPane", platform->tree.root(),
            {{"name", "invpane"}, {"slot_w", 50}, {"slot_h", 40}, {"items_per_page", 3}});
        pane = dynamic_cast<InventoryPane*>(&made);
        pane->bind("ItemObjectCreated",
                   [this](Object&, const Args& args) { told.push_back(args.at(1).asText()); });
    }
    Inventory& inventory() { return platform->inventory; }
    Object* object(const std::string& item) {
        return platform->tree.find(pane->text("itemObject:" + item));
    }
    Object* count(const std::string& item) {
        return platform->tree.find("ui.invpane_item_" + item + "_cnt");
    }

    testing_support::TempDir data, saves;
    std::unique_ptr<Platform> platform;
    InventoryPane* pane = nullptr;
    std::vector<std::string> told;
};

TEST_F(InventoryPaneTest, ItemObjectsFollowTheInventoryInSlotOrder) {
    EXPECT_EQ(pane->text("itemObject:rope"), "");
    EXPECT_TRUE(pane->get("itemPage:rope").isNil());
    for (const char* item : {"rope", "coin", "key", "lamp"}) inventory().add(item);
    ASSERT_NE(object("lamp"), nullptr);
    EXPECT_EQ(pane->text("itemObject:rope"), "ui.invpane_item_rope");
    EXPECT_EQ(object("rope")->text("image"), "ui.items/rope");
    EXPECT_EQ(object("coin")->x(), 50);
    EXPECT_EQ(object("lamp")->x(), 150) << "page 2 lies beside page 1";
    EXPECT_EQ(object("lamp")->parent()->fullName(), pane->text("item_container"));
    EXPECT_EQ(pane->get("itemPage:key"), Value(1));
    EXPECT_EQ(pane->get("itemPage:lamp"), Value(2));
    EXPECT_EQ(told, (std::vector<std::string>{"rope", "coin", "key", "lamp"}));

    inventory().remove("coin");
    EXPECT_EQ(pane->text("itemObject:coin"), "");
    EXPECT_EQ(object("key")->x(), 50) << "the slots close up";
    EXPECT_EQ(pane->get("itemPage:lamp"), Value(1));
    EXPECT_EQ(told.size(), 4u) << "kept objects are not made again";
}

TEST_F(InventoryPaneTest, CountLabelsShowFromTwoUnitsAndFollowEveryChange) {
    struct Case {
        int units;
        const char* text;
        bool shown;
    };
    for (Case c :
         {Case{1, "1", false}, Case{2, "2", true}, Case{10, "10", true}, Case{1, "1", false}}) {
        SCOPED_TRACE(c.units);
        inventory().remove("coin", 100);
        inventory().add("coin", c.units);
        platform->step(0.1);
        ASSERT_NE(count("coin"), nullptr);
        EXPECT_EQ(count("coin")->text("text"), c.text);
        EXPECT_EQ(count("coin")->visible(), c.shown);
    }
}

TEST_F(InventoryPaneTest, OnlyThePageShownIsVisibleAndThePageIsClamped) {
    for (const char* item : {"a", "b", "c", "d"}) inventory().add(item);
    EXPECT_TRUE(object("a")->visible());
    EXPECT_FALSE(object("d")->visible());
    pane->set("page", 2);
    EXPECT_FALSE(object("a")->visible());
    EXPECT_TRUE(object("d")->visible());
    pane->set("page", 9);
    EXPECT_EQ(pane->get("page"), Value(2));
    EXPECT_THROW(pane->set("itemObject:a", "x"), ScriptError);
}

TEST_F(InventoryPaneTest, ADirectWriteOrAProfileLoadIsSeenAtTheNextFrame) {
    platform->variables.set("items", "rope,rope,coin");
    platform->step(0.1);
    ASSERT_NE(platform->tree.find("ui.invpane_item_coin"), nullptr);
    EXPECT_EQ(count("rope")->text("text"), "2");
    platform->variables.loadValues({{"items", Value("key")}});
    platform->step(0.1);
    EXPECT_EQ(platform->tree.find("ui.invpane_item_rope"), nullptr);
    EXPECT_NE(platform->tree.find("ui.invpane_item_key"), nullptr);
}

TEST_F(InventoryPaneTest, AnEmitterSwitchesOffAndOnAndKeepsItsObject) {
    Object& emitter = platform->tree.create("ParticleEmitter", platform->tree.root(),
                                            {{"emitter", "fog"}, {"emitting", 0}});
    EXPECT_EQ(emitter.get("emitting"), Value(0));
    setEmitterEnabled(emitter, true);
    EXPECT_EQ(emitter.get("emitting"), Value(1));
    emitter.set("emitting", false);
    EXPECT_EQ(emitter.get("emitting"), Value(0));
    EXPECT_EQ(emitter.text("emitter"), "fog");
    EXPECT_THROW(emitter.set("emitting", "on"), ScriptError);
}

}  // namespace
}  // namespace platform
