// The inventory bar over the fixture porch and hallway: where it stands and slides, the
// way-back strip, its life across scene changes, its pane's pages and item objects, and
// its buttons (the hidden map button does nothing).
#include "game/gameplay/hopa_ui.h"

#include <gtest/gtest.h>

#include <string>

#include "game/core/listener.h"
#include "game/foundation/util/device.h"
#include "game/frontend/bar_fixture.h"
#include "game/frontend/game_ui.h"
#include "game/gameplay/journal.h"
#include "platform/error.h"

namespace {

namespace hopaUI = ui::hopaUI;

// Entering a fixture scene builds the bar, and the tests then read it through hopaUI::state(),
// hopaUI::obj and the object tree, moving on by walks, clicks and stepped time. The bar belongs to
// the module, not to a scene, so it can outlive a walk. Device settings and the map variable are
// read when it is built, which is why they are set before entering, and why the looping tests
// destroy the bar at the end of each round.
class InventoryBar : public bar_test::BarTest {
protected:
    // The pane is read from the state at each call, because a rebuilt bar has a new one. A bar
    // must be up, since the pointer is followed unchecked.
    platform::Object& pane() { return *hopaUI::state().pane; }
    // This one stays a pointer, so a test can check that the strip is there before using it.
    platform::Object* strip() { return find("bar.return_amp_bottom"); }
    platform::Object& button(const std::string& name) { return *hopaUI::obj(name); }
};

TEST_F(InventoryBar, TheFirstSceneShowsItInPlaceAndALaterBuildSlidesItUpWithABounce) {
    enter("bar.Porch");
    ASSERT_TRUE(hopaUI::isActive());
    EXPECT_TRUE(hopaUI::isVisible()) << "no previous scene: no slide";
    // This is the resting height that the slide below has to come back to; on a root 1024 high it
    // leaves 150 for the bar.
    EXPECT_DOUBLE_EQ(pane().y(), 874);
    // The pane is centred by its width of 1365: on a root 1820 wide it would stand at x = 227.5.
    EXPECT_DOUBLE_EQ(pane().x(), (platform().tree.root().w() - 1365) / 2);
    EXPECT_EQ(hopaUI::state().HINT_IMAGE_NAME, "ui.hopaui/hintButton");
    walk("bar.PorchMinigame");
    EXPECT_FALSE(hopaUI::isActive()) << "the puzzle takes the bar down";
    platform().scenes.switchTo("bar.Porch", "none");
    // A step of zero length carries out the scene change without moving the slide on, so the pane
    // can be caught at its starting place just below the screen.
    platform().step(0);
    ASSERT_TRUE(hopaUI::isActive());
    EXPECT_FALSE(hopaUI::isVisible());
    EXPECT_DOUBLE_EQ(pane().y(), platform().tree.root().h()) << "dropped out of view";
    advance(0.3);
    // The bounce may still be moving the pane at this moment, hence the tolerance of 10.
    EXPECT_NEAR(pane().y(), 874, 10) << "slid up";
    EXPECT_TRUE(hopaUI::isVisible());
    // The bounce is a MoverY child of the pane with a multiplier of -1. It has to be looked for
    // now, while the movement is under way.
    bool bounced = false;
    for (const auto& child : pane().children())
        bounced |= child->kind() == "MoverY" && child->number("multiplier") == -1;
    EXPECT_TRUE(bounced);
    advance(0.5);
    // The match is exact again, so the bounce leaves no offset behind.
    EXPECT_DOUBLE_EQ(pane().y(), 874);
}

TEST_F(InventoryBar, ItStandsWholeOnTheScreenAsTheWindowChangesItsAspect) {
    enter("bar.Porch");
    // The window goes from about 4:3 to 16:9 and back to a width between them, all in one scene,
    // so the same bar has to follow both a widening and a narrowing.
    for (double w : {1365.0, 1820.0, 1600.0}) {
        platform().resizeWindow(w, 1024);
        const platform::Object& root = platform().tree.root();
        for (const char* name : {"paneImage", "hintbar_frame", "btn_journal", "btn_menu"}) {
            const platform::Object& part = button(name);
            // The parts sit inside other objects, so both edges are carried into root coordinates
            // before they are compared with the screen; one unit is allowed for rounding.
            const double left = part.transformPoint({0, 0}, root).x;
            const double right = part.transformPoint({part.w(), 0}, root).x;
            EXPECT_GE(left, -1) << name << " at a width of " << w;
            EXPECT_LE(right, root.w() + 1) << name << " at a width of " << w;
        }
    }
}

TEST_F(InventoryBar, ItHidesAtTheStartOfAWalkToAPuzzleAndStaysOnWalksWithinTheChapter) {
    enter("bar.Porch");
    // The reference to the root object shows whether the bar survives the walk or is replaced by
    // one that looks the same.
    const platform::ObjectRef root = hopaUI::root();
    walk("bar.Hallway");
    EXPECT_EQ(hopaUI::root(), root) << "the same bar";
    EXPECT_TRUE(hopaUI::isVisible());
    platform().scenes.switchTo("bar.PorchMinigame", "fade", 0.5);
    // One frame is far shorter than the half-second fade, so the checks fall inside the
    // transition: the bar is already hidden but not yet destroyed.
    platform().step(1.0 / 60);
    EXPECT_TRUE(platform().scenes.inTransition());
    EXPECT_FALSE(hopaUI::isVisible()) << "hidden from the start of the walk";
    EXPECT_TRUE(hopaUI::isActive());
    advance(1);
    EXPECT_FALSE(hopaUI::isActive());
}

TEST_F(InventoryBar, TheWayBackStripLiesAlongTheBottomAndWalksBack) {
    struct Case {
        const char* idiom;
        double height;
    };
    // The strip is taller on a mobile device, and the click positions are worked out from each
    // case's height.
    for (Case c : {Case{"pc", 175}, Case{"mobile", 240}}) {
        SCOPED_TRACE(c.idiom);
        platform().device.setIdiom(c.idiom);
        enter("bar.Porch");
        walk("bar.Hallway");
        ASSERT_NE(strip(), nullptr);
        EXPECT_DOUBLE_EQ(strip()->h(), c.height);
        EXPECT_DOUBLE_EQ(strip()->y() + strip()->h(), 1024);
        EXPECT_DOUBLE_EQ(strip()->w(), platform().tree.root().w());
        EXPECT_EQ(strip()->text("colors"), "FFFF00");
        // Five units above the strip: y = 844 for the height of 175 and 779 for 240. The second of
        // waiting gives a wrongly started walk time to show.
        platform().pointer.clickAt(100, 1024 - c.height - 5);
        advance(1);
        EXPECT_EQ(platform().scenes.currentName(), "bar.Hallway") << "above the strip";
        // Five units inside the strip, at y = 854 or 789. Both lie above the pane's resting height
        // of 874, so the click meets the strip and not the bar.
        platform().pointer.clickAt(100, 1024 - c.height + 5);
        advance(1);
        EXPECT_EQ(platform().scenes.currentName(), "bar.Porch");
        // Without this the second round would keep the bar built for the first idiom.
        hopaUI::destroy();
    }
}

TEST_F(InventoryBar, OneItemMoreThanAPageHoldsTurnsTheIndicator) {
    enter("bar.Porch");
    platform::Object* first = nullptr;
    // Items are added one at a time to catch the exact moment the second page appears: seven items
    // still fit on one page, the eighth opens another.
    for (int i = 1; i <= hopaUI::kItemsPerPage + 1; ++i) {
        platform().inventory.add("item" + std::to_string(i));
        platform().step(0);
        if (i == 1) first = find("ui.invpane_item_item1");
        const bool second_page = find("ui.inv_bulletpane_page_2") != nullptr;
        EXPECT_EQ(second_page, i > hopaUI::kItemsPerPage) << i << " items";
    }
    ASSERT_NE(first, nullptr);
    // The name is written out, so it matches the last item added only while a page holds seven; a
    // change of kItemsPerPage has to be followed here.
    platform::Object* last = find("ui.invpane_item_item8");
    EXPECT_FALSE(last->visible());
    find("ui.inv_bulletpane_page_2")->click();
    EXPECT_TRUE(last->visible());
    EXPECT_FALSE(first->visible());
    // The pane itself records the page of each item, under the key itemPage: followed by the
    // item's name.
    EXPECT_EQ(hopaUI::state().invpane->get("itemPage:item8"), platform::Value(2));
}

TEST_F(InventoryBar, EachItemObjectStandsOnAShadowedCopyShownWhileItIsOpaque) {
    enter("bar.Porch");
    platform().inventory.add("rope");
    platform().step(0);
    platform::Object* item = find("ui.invpane_item_rope");
    ASSERT_NE(item, nullptr);
    platform::Object* copy = nullptr;
    // The copy's own name is not known to the test, so it is picked out by its kind and by lying
    // one layer behind the item.
    for (const auto& child : item->children())
        if (child->number("z_order") == -1 && child->kind() == "ImageBox") copy = child.get();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->child(copy->name() + "_shadow"), nullptr);
    // At 200 of 255 the copy is not dimmed along with the item but hidden entirely; it shows only
    // behind a fully opaque one. The change takes effect on the next step, so each is followed by
    // one of zero length.
    item->setAlpha(200);
    platform().step(0);
    EXPECT_EQ(copy->alpha(), 0);
    item->setAlpha(255);
    platform().step(0);
    EXPECT_EQ(copy->alpha(), 255);
}

TEST_F(InventoryBar, AHiddenMapButtonDoesNothingAndTheOthersAskForAnInteractableScene) {
    // The variable has to be set before the scene is entered, because the button's state is fixed
    // when the bar is built.
    platform().variables.set("map_available", 0);
    enter("bar.Porch");
    EXPECT_EQ(button("btn_map").alpha(), 0);
    button("btn_map").click();
    EXPECT_EQ(ui::map::state().opens, 0) << "a hidden button does nothing";
    platform().variables.set("map_available", 1);
    button("btn_map").click();
    EXPECT_EQ(ui::map::state().opens, 0) << "kept until the bar is built again";
    // The rebuild picks up the new value. The button is then looked up again by name, as the
    // earlier object need not be the one now in use.
    hopaUI::resetUI();
    button("btn_map").click();
    EXPECT_EQ(ui::map::state().opens, 1);

    platform().scenes.lock();
    // Earlier sounds are dropped so that the count of two below belongs to the two refused clicks,
    // one each.
    platform().sounds.clearPlayed();
    // The starting value is remembered instead of assumed, so the checks hold whichever way the
    // setting begins.
    const double walk = platform().variables.getNumber("walk_hints_enabled");
    button("toggle_walk").click();
    button("btn_journal").click();
    EXPECT_EQ(platform().variables.getNumber("walk_hints_enabled"), walk);
    EXPECT_FALSE(ui::journal::isOpened());
    EXPECT_EQ(platform().sounds.count("ui.unavailable"), 2);
    platform().scenes.unlock();
    button("toggle_walk").click();
    EXPECT_EQ(platform().variables.getNumber("walk_hints_enabled"), walk == 1 ? 0 : 1);
    EXPECT_EQ(button("toggle_walk").text("image"),
              walk == 1 ? "ui.hopaui/toggle_walk" : "ui.hopaui/walk");
    button("btn_menu").click();
    EXPECT_TRUE(ui::gameUI::isPauseMenuVisible());
    EXPECT_EQ(platform().sounds.count("ui.pauseMenu_button"), 1);
}

TEST_F(InventoryBar, OnAVerticalInterfaceItStandsAtTheRightEdgeAndDimsWhenHidden) {
    // The orientation must be in place before the bar is built, since it decides which set of
    // images and which layout are used.
    ui::deviceState().is_vertical = true;
    ui::deviceState().is_vertical_known = true;
    enter("bar.Porch");
    EXPECT_EQ(hopaUI::state().HINT_IMAGE_NAME, "ui.hopaui_vertical/hintButton");
    EXPECT_DOUBLE_EQ(pane().x() + pane().w(), platform().tree.root().w());
    platform::Object& elements = button("paneElements_vertical");
    // The vertical bar does not slide away: its elements stay in place at a reduced alpha, while
    // isVisible already reports false.
    hopaUI::hide(false);
    EXPECT_FALSE(hopaUI::isVisible()) << "the pane takes no clicks";
    advance(0.5);
    EXPECT_EQ(elements.alpha(), hopaUI::kVerticalDimmedAlpha);
    hopaUI::show();
    advance(0.5);
    EXPECT_TRUE(hopaUI::isVisible());
    EXPECT_EQ(elements.alpha(), 255);
}

TEST_F(InventoryBar, ANotchWiderThanTheBarAllowsMovesTheInventoryLeft) {
    struct Case {
        double inset;
        double moved;
    };
    // The bar has room for an inset of 120. One of 150 exceeds that by 30, so the container moves
    // from 210 to 180; at exactly 120 it stays put.
    for (Case c : {Case{150, 30}, Case{120, 0}}) {
        SCOPED_TRACE(c.inset);
        // The device state is cleared each round, so that nothing worked out for the previous
        // inset carries over.
        ui::deviceState() = {};
        platform().device.setPlatformName("android");
        // The inset is scaled by the window height over 1024, turning a length in layout units
        // into window units.
        platform().device.setScreenInsets({0, 0, c.inset * platform().windowHeight() / 1024, 0});
        enter("bar.Porch");
        EXPECT_DOUBLE_EQ(button("inventory_container").x(), 210 - c.moved);
        hopaUI::destroy();
    }
}

// This test stands outside the fixture because it needs a game with its own data folder, whose
// layout holds a pane and none of the other objects the bar looks for.
TEST(InventoryBarLayout, ALayoutThatLacksAnObjectLeavesNoHalfBar) {
    // Declared before the game, so the folder is still there until the game has been destroyed.
    testing_support::TempDir data;
    data.write("data/ui/layout/ui/hopaUI.layout",
               R"({ "name": "hopaUI_layout_container", "objects": [
                    { "type": "Container", "name": "pane", "w": 100, "h": 100 } ] })");
    Game game(testing_support::configIn(data));
    game.platform().log.setQuiet(true);
    game::installEntryPoints();
    game.platform().start();
    EXPECT_THROW(hopaUI::create(), platform::ScriptError);
    // The failure comes midway through building, so each trace is checked: the active state, the
    // layout's container in the tree, and the scene-change listener, which would otherwise run for
    // a bar that does not exist.
    EXPECT_FALSE(hopaUI::isActive());
    EXPECT_EQ(game.platform().tree.find("ui.hopaUI_layout_container"), nullptr);
    EXPECT_FALSE(listener::isRegistered(listener::uiLists().find("onSceneChanged"),
                                        "hopaUI.onSceneChanged"));
}

}  // namespace
