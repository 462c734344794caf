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

// Runs a whole platform with one pane of 150 x 40. With slots 50 wide, three items fill a page,
// and the positions and page numbers in the tests follow from that.
class InventoryPaneTest : public ::testing::Test {
protected:
    // The callback is set before the pane is created, so it hears of every item object the pane
    // makes. It cuts the fixed start from the name: "invpane_item_rope" is recorded as "rope".
    InventoryPaneTest() {
        PlatformConfig config = testing_support::configOf(data, saves);
        platform = std::make_unique<Platform>(config);
        platform->log.setQuiet(true);
        platform->entryPoints().onCreatedInventoryItemObject = [this](Object& object) {
            told.push_back(object.name().substr(std::string("invpane_item_").size()));
        };
        platform->start();
        // The name given here becomes part of the names of the item objects and count labels,
        // which the helpers below and several tests spell out.
        Object& made = platform->tree.create("InventoryPane", platform->tree.root(),
                                             {{"name", "invpane"},
                                              {"w", 150},
                                              {"h", 40},
                                              {"slot_w", 50},
                                              {"slot_h", 40},
                                              {"items_per_page", 3}});
        // The tree hands back a plain object; the cast gives access to the pane's own type and
        // would give null for another kind. The pointer does not own the pane.
        pane = dynamic_cast<InventoryPane*>(&made);
    }
    Inventory& inventory() { return platform->inventory; }
    // Goes through the pane's own property, which gives the full name of an item's object and an
    // empty text for an item that is not held.
    Object* object(const std::string& item) {
        return platform->tree.find(pane->text("itemObject:" + item));
    }
    Object* count(const std::string& item) {
        return platform->tree.find("ui.invpane_item_" + item + "_cnt");
    }

    testing_support::TempDir data, saves;
    // Declared after the two folders, so it is destroyed before them.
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
    // Slots are counted across pages: coin is in slot 1, at 1 * 50, and lamp in slot 3, at 3 * 50
    // = 150, which is the first place of page 2.
    EXPECT_EQ(object("coin")->x(), 50);
    EXPECT_EQ(object("lamp")->x(), 150) << "page 2 lies beside page 1";
    EXPECT_EQ(object("lamp")->parent()->fullName(), pane->text("item_container"));
    EXPECT_EQ(pane->get("itemPage:key"), Value(1));
    EXPECT_EQ(pane->get("itemPage:lamp"), Value(2));
    EXPECT_EQ(told, (std::vector<std::string>{"rope", "coin", "key", "lamp"}));

    // Key moves from slot 2 to slot 1 and lamp from slot 3 to slot 2, which brings lamp back to
    // page 1.
    inventory().remove("coin");
    EXPECT_EQ(pane->text("itemObject:coin"), "");
    EXPECT_EQ(object("key")->x(), 50) << "the slots close up";
    EXPECT_EQ(pane->get("itemPage:lamp"), Value(1));
    EXPECT_EQ(told.size(), 4u) << "kept objects are not made again";
}

// The last case returns from ten units to one, so a label that was shown must also hide again.
TEST_F(InventoryPaneTest, CountLabelsShowFromTwoUnitsAndFollowEveryChange) {
    struct Case {
        int units;
        const char* text;
        bool shown;
    };
    for (Case c :
         {Case{1, "1", false}, Case{2, "2", true}, Case{10, "10", true}, Case{1, "1", false}}) {
        SCOPED_TRACE(c.units);
        // Asking for more than is held takes every unit, so each round starts from none; in the
        // first round nothing is held and the call just reports that.
        inventory().remove("coin", 100);
        inventory().add("coin", c.units);
        platform->step(0.1);
        // The label exists for a single unit too; it is only hidden.
        ASSERT_NE(count("coin"), nullptr);
        EXPECT_EQ(count("coin")->text("text"), c.text);
        EXPECT_EQ(count("coin")->visible(), c.shown);
    }
}

TEST_F(InventoryPaneTest, OnlyThePageShownIsVisibleAndThePageIsClamped) {
    for (const char* item : {"a", "b", "c", "d"}) inventory().add(item);
    EXPECT_TRUE(object("a")->visible());
    EXPECT_FALSE(object("d")->visible());
    // Four items at three a page make two pages, so page 2 is the last one and the 9 set further
    // down falls back to it.
    pane->set("page", 2);
    EXPECT_FALSE(object("a")->visible());
    EXPECT_TRUE(object("d")->visible());
    // The item keeps its place at 150 in its container; the container has moved left by one page,
    // which puts the item at 0 in the pane.
    EXPECT_EQ(object("d")->transformPoint({0, 0}, *pane).x, 0) << "page 2 lies in the pane";
    pane->set("page", 9);
    EXPECT_EQ(pane->get("page"), Value(2));
    // The pane's answers about its items can be read but not written.
    EXPECT_THROW(pane->set("itemObject:a", "x"), ScriptError);
}

TEST_F(InventoryPaneTest, ALaterPageLeavesWhatLiesBesideThePaneToThePointer) {
    // A button just left of the pane and under it, where the item holder slides to show
    // page 2.
    pane->setPosition(200, 0);
    Object& beside = platform->tree.create("ImageButton", platform->tree.root(),
                                           {{"name", "beside"},
                                            {"x", 100},
                                            {"y", 0},
                                            {"w", 100},
                                            {"h", 40},
                                            {"image", "0xFFFFFF"},
                                            {"z_order", -1}});
    for (const char* item : {"a", "b", "c", "d"}) inventory().add(item);
    platform->step(0.1);
    pane->set("page", 2);
    // Without the page turn the holder would not lie over the button and the check below would
    // prove nothing.
    ASSERT_EQ(pane->get("page"), Value(2));
    // The point is 150 across at the top level, where the hidden items b and c meet. Hidden items
    // must not catch the pointer there.
    Object* hit = platform->tree.top().hitTestAt(beside.toTop({50, 20}));
    EXPECT_EQ(hit, &beside) << (hit ? hit->fullName() : "nothing");
}

TEST_F(InventoryPaneTest, TheIndicatorHasABulletAPageAndABulletTurnsThePage) {
    Object& indicator = platform->tree.create("Container", platform->tree.root(),
                                              {{"name", "bullets"}, {"w", 100}, {"h", 20}});
    pane->set("page_indicator", "ui.bullets");
    EXPECT_EQ(indicator.parent(), pane) << "the indicator moves into the pane";
    // Bullets are named after the indicator and numbered from 1. They are looked up afresh each
    // time, because they come and go with the pages.
    auto bullet = [this](int n) {
        return platform->tree.find("ui.bullets_page_" + std::to_string(n));
    };
    for (const char* item : {"a", "b", "c"}) inventory().add(item);
    platform->step(0.1);
    ASSERT_NE(bullet(1), nullptr);
    EXPECT_EQ(bullet(2), nullptr) << "three items fill one page";
    inventory().add("d");
    platform->step(0.1);
    ASSERT_NE(bullet(2), nullptr) << "one item more turns a second page";
    EXPECT_EQ(bullet(1)->alpha(), 255);
    // The bullet of the page shown is opaque and the other one is dimmed, until a click swaps
    // them.
    EXPECT_EQ(bullet(2)->alpha(), 96);
    bullet(2)->click();
    EXPECT_EQ(pane->get("page"), Value(2));
    EXPECT_TRUE(object("d")->visible());
    EXPECT_EQ(bullet(2)->alpha(), 255);
    // Page 2 is being shown when its only item goes, so the pane has to fall back to page 1 as
    // well as drop the bullet.
    inventory().remove("d");
    platform->step(0.1);
    EXPECT_EQ(bullet(2), nullptr);
    EXPECT_EQ(pane->get("page"), Value(1));
    EXPECT_THROW(pane->set("page_indicator", "ui.nothing"), ScriptError);
}

TEST_F(InventoryPaneTest, APressHeldForTheDelayDragsAndAShortClickSelects) {
    inventory().add("rope");
    Object* scroll = platform->tree.find(pane->text("scroll_area"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->isAncestorOf(*object("rope")));
    EXPECT_TRUE(scroll->get("drag_enabled").truthy());
    struct Case {
        double held;
        bool drags;
        const char* selected;
    };
    for (Case c : {Case{0.5, false, "rope"}, Case{1.2, true, ""}}) {
        SCOPED_TRACE(c.held);
        // Clears the selection left by the short click, so the empty text expected after the drag
        // shows that dragging did not select.
        inventory().selectNone();
        // The middle of the first slot, where the rope lies.
        platform->pointer.press(25, 20);
        // Time passes in frames of 0.1 seconds, five for 0.5 and twelve for 1.2. The small margin
        // keeps rounding in the repeated sum from adding one frame more.
        for (double t = 0; t < c.held - 1e-9; t += 0.1) platform->step(0.1);
        EXPECT_EQ(pane->get("drag_and_drop_active").truthy(), c.drags);
        platform->pointer.release(25, 20);
        EXPECT_FALSE(pane->get("drag_and_drop_active").truthy()) << "a release ends the drag";
        EXPECT_EQ(inventory().selected(), c.selected);
    }
}

TEST_F(InventoryPaneTest, ADirectWriteOrAProfileLoadIsSeenAtTheNextFrame) {
    // Neither way of changing the variable goes through the inventory's own methods, so the pane
    // has to notice the new list itself during the step.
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
    // The function and the property act on the same state: what one switches, the other reads. A
    // boolean is accepted and reads back as 1 or 0, while a text is refused.
    setEmitterEnabled(emitter, true);
    EXPECT_EQ(emitter.get("emitting"), Value(1));
    emitter.set("emitting", false);
    EXPECT_EQ(emitter.get("emitting"), Value(0));
    EXPECT_EQ(emitter.text("emitter"), "fog");
    EXPECT_THROW(emitter.set("emitting", "on"), ScriptError);
}

}  // namespace
}  // namespace platform
