/*
 * Checks the dialogue pane's life: a single instance, its slide and bounce, its resting place on a
 * phone, hiding, and the dialogue that ends with it. The fixture enters a scene first, and each
 * test then creates the pane itself or lets a starting dialogue need it. Positions are compared
 * with the resting height kept in the pane's shared state.
 */
#include "game/runtime/dialogue_pane.h"

#include "game/gameplay/hopa_ui.h"
#include "game/runtime/dialogue_runner.h"
#include "game/runtime/story_fixture.h"

namespace {

namespace pane = ui::dialogueUI;
using testing_support::advance;

class DialoguePane : public story_test::StoryTest {
protected:
    DialoguePane() { enter(); }
    platform::Object& panel() { return *ui::dialogueUI::state().pane; }
    int bounces() {
        // A bounce is a running vertical mover with multiplier -1 on the panel, so it is counted
        // only while it lasts.
        int n = 0;
        for (const auto& child : panel().children())
            n += child->kind() == "MoverY" && child->number("multiplier") == -1 ? 1 : 0;
        return n;
    }
};

TEST_F(DialoguePane, ThereIsNeverASecondPane) {
    ui::hopaUI::create();
    ASSERT_TRUE(ui::hopaUI::isVisible());
    pane::create();
    EXPECT_FALSE(ui::hopaUI::isVisible()) << "the pane hides the bar";
    ui::hopaUI::hide(true);  // the bar's fall ends: only the pane's objects count below
    std::size_t objects = platform().tree.objectCount();
    pane::create();
    EXPECT_EQ(platform().tree.objectCount(), objects);
    EXPECT_DOUBLE_EQ(panel().x(), (platform().tree.root().w() - panel().w()) / 2);
}

TEST_F(DialoguePane, ShowFromBelowEndsWithOneBounceAndShowAtRestOnlyFades) {
    pane::create();
    double rest = ui::dialogueUI::state().slide.normal_y;
    pane::hide(true);
    // Hidden, the panel stands at the root's full height, just below the screen, which gives the
    // next show a way to travel.
    EXPECT_EQ(panel().y(), platform().tree.root().h());
    pane::show();
    advance(0.5);
    EXPECT_EQ(bounces(), 1);
    advance(1);
    EXPECT_NEAR(panel().y(), rest, 0.5);
    EXPECT_TRUE(pane::isVisible());
    pane::show();
    advance(0.5);
    EXPECT_EQ(bounces(), 0);
}

TEST_F(DialoguePane, OnAPhoneThePanelRestsAboveTheBottomInsetOnATallerPicture) {
    pane::create();
    const double rest = ui::dialogueUI::state().slide.normal_y;
    const double picture_h = pane::obj("paneImage")->h();
    pane::destroy();
    platform().device.setIdiom("mobile");
    platform().device.setPlatformName("ios");
    platform().device.setScreenInsets({0, 0, 0, 45});
    platform().resizeWindow(1024 * 4 / 3, 1024);
    pane::create();
    // The 45 units of inset lift the panel and are added to the picture's height, so its lower
    // edge still reaches the bottom.
    EXPECT_DOUBLE_EQ(ui::dialogueUI::state().slide.normal_y, rest - 45);
    EXPECT_DOUBLE_EQ(panel().y(), rest - 45);
    EXPECT_DOUBLE_EQ(pane::obj("paneImage")->h(), picture_h + 45);
}

TEST_F(DialoguePane, AnAnimatedHideIsNotVisibleFromItsFirstMoment) {
    pane::create();
    advance(0.5);
    ASSERT_TRUE(pane::isVisible());
    pane::hide(false);
    // No time has passed: visibility follows the request, not the fade still to come.
    EXPECT_FALSE(pane::isVisible());
    advance(1);
    EXPECT_EQ(panel().alpha(), 0);
    EXPECT_GT(panel().y(), ui::dialogueUI::state().slide.normal_y);
}

TEST_F(DialoguePane, RemovingThePaneEndsTheDialogue) {
    writeDialogue("talk",
                  "mainSequence = {[1]={cmd='cSingleLine', char_name='a', text_key='K'}}\n");
    dlg::start("talk");
    ASSERT_TRUE(dlg::isActive());
    // Destroying the pane directly, without ending the dialogue first, has to stop the runner too.
    pane::destroy();
    EXPECT_FALSE(dlg::isActive());
    EXPECT_FALSE(pane::isActive());
    EXPECT_EQ(find("ui.dialogueUI_layout_container"), nullptr);
}

}  // namespace
