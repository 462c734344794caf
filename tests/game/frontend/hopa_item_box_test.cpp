// The item-found box: the given item is in the inventory while the box is up, the box
// stands above the bar along the bottom, ignores clicks for a quarter second and then
// flies the item into the bar; and the tutorial-step box leaves its closing to its caller.
#include "game/frontend/hopa_item_box.h"

#include <gtest/gtest.h>

#include <string>

#include "game/frontend/box_fixture.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/item_pickup_animation.h"

namespace {

using platform::Object;

class HopaItemBoxTest : public box_test::BoxTest {
protected:
    HopaItemBoxTest() {
        // The item box's layout comes with the fixture's interface layouts.
        testing_support::copyGameData(dir_, "ui/layout/dialogs/tutorialStepMessage.layout");
    }
    // The box's container's y once the box of the item has been built.
    double boxY(const std::string& item) {
        ui::hopaUI::addItem(item);
        settle();
        return box("mainContainer")->parent()->y();
    }
    std::size_t flights() { return itemPickupAnimation::state().flights.size(); }
};

TEST_F(HopaItemBoxTest, TheItemIsInAtOnceAndFliesIntoTheBarOnALateEnoughClick) {
    ui::hopaUI::create();
    ui::hopaUI::show();
    ui::hopaUI::addItem("ruby");
    EXPECT_EQ(platform().inventory.count("ruby"), 1) << "before the box is even built";
    platform().step(0.05);
    EXPECT_EQ(box("itemImage")->text("image"), "ui.items/ruby");
    EXPECT_EQ(box("itemLabel")->text("text_key"), "ui.obj_ruby");
    box("mainContainer")->click();
    EXPECT_TRUE(ui::isMessageBoxActive()) << "too early: ignored";
    settle();
    box("mainContainer")->click();
    EXPECT_FALSE(ui::isMessageBoxActive());
    EXPECT_EQ(flights(), 1u);
    EXPECT_EQ(platform().inventory.count("ruby"), 1) << "the flight adds nothing again";
}

TEST_F(HopaItemBoxTest, WithoutTheBarTheClickOnlyClosesAndTellsWhy) {
    ui::hopaUI::addItem("ruby");
    settle();
    box("mainContainer")->click();
    EXPECT_FALSE(ui::isMessageBoxActive());
    EXPECT_EQ(flights(), 0u);
    EXPECT_EQ(platform().inventory.count("ruby"), 1);
    EXPECT_TRUE(logged("fallback inventory.addItem will be used instead."));
}

TEST_F(HopaItemBoxTest, TheBoxStandsHigherByHalfTheBarsPane) {
    const double alone = boxY("ruby");
    testing_support::clearBoxes();
    settle();
    ui::hopaUI::create();
    ui::hopaUI::show();
    const double over_bar = boxY("ruby");
    EXPECT_DOUBLE_EQ(alone - over_bar, ui::hopaUI::obj("invpane")->h() / 2);
}

TEST_F(HopaItemBoxTest, TheTutorialStepLeavesItsClosingToItsFunction) {
    int clicks = 0;
    ui::messageBox({.type = "tutorialStepMessage",
                    .text_key = "ui.TUTORIAL_STEP",
                    .ok_button = platform::Value([&clicks](const platform::Args&) {
                        ++clicks;
                        return platform::Value();
                    })});
    settle();
    EXPECT_EQ(box("label_text")->text("text_key"), "ui.TUTORIAL_STEP");
    EXPECT_EQ(box("ok_label")->text("text_key"), "ui.MSGBOX_CONTINUE_BUTTON");
    Object& ok = *box("ok_button");
    EXPECT_TRUE(ok.visible());
    EXPECT_DOUBLE_EQ(ok.x(), (ok.parent()->w() - ok.w()) / 2);
    ok.click();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(ui::isMessageBoxActive());
}

}  // namespace
