// The master bedroom on the game's data: the man's intro by its flag (a restart between the
// two talks plays the whole video, then the gun talk), the square box opened in the close-up
// reopened by the solved portrait and in the room, and the way back out of the portrait.
#include <gtest/gtest.h>

#include <string>

#include "game/chapters/chapter3/chapter3_scene_test.h"
#include "game/foundation/objects/object_tree_helpers.h"
#include "game/gameplay/hopa_ui.h"
#include "game/minigames/minigame.h"
#include "game/runtime/dialogue_runner.h"
#include "game/runtime/zoom_scene.h"

namespace {

constexpr const char* kRoom = "chapter3.MasterBedroom";
constexpr const char* kTalk = "chapter3.MasterBedroomDlg";
constexpr const char* kPuzzle = "chapter3.MasterBedroomMinigame";
constexpr const char* kBoxZoom = "zoomsquarebox/zoom_square_box";
constexpr double kVideoSeconds = 8;  // bedroom_man_coffee_gun in data/media.json

class MasterBedroomTest : public testing_support::Chapter3SceneTest {
protected:
    bool in(const std::string& scene) { return platform().scenes.currentName() == scene; }
    // The close-up's object of that name, while the close-up is open.
    platform::Object* zoomObject(const std::string& name) {
        platform::Object* under = zoom_scene::state().zoomContainer.get();
        return under ? getChildObjectByNameRecursive(under, name) : nullptr;
    }
    double alpha(platform::Object* o) { return o ? o->alpha() : -1; }
    // Whether the man's video stands in the room.
    bool manShown() {
        platform::Object* background = object("background");
        return background &&
               getChildObjectByNameRecursive(background->parent(), "bedroom_man") != nullptr;
    }
    // Leaves the room for a scene that holds nothing (the garden's stand-in).
    void leave() {
        ASSERT_TRUE(until([&] { return !platform().scenes.inTransition(); }, 3));
        enter("chapter3.Garden");
    }
    void talkThrough() {
        for (int line = 0; line < 100 && dlg::isActive(); ++line) {
            platform().scenes.guarded("next", [] { dlg::triggerNext(); });
            frames(30);
        }
    }
};

// The first visit: a second of the man, the mug talk (the flag -1 from its start), back in
// the room the whole video held locked, then the gun talk, which ends the intro as it starts;
// after it the room is free, the bar shown, and no video plays.
TEST_F(MasterBedroomTest, TheIntroGoesFromTheMugTalkThroughTheWholeVideoToTheGunTalk) {
    enter(kRoom);
    EXPECT_TRUE(platform().scenes.isLocked()) << "held from the build";
    frames(50);
    EXPECT_TRUE(in(kRoom)) << "a second of the man first";
    ASSERT_TRUE(until([&] { return in(kTalk); }, 2));
    EXPECT_EQ(var("master_bedroom_intro_done"), -1);
    EXPECT_EQ(dlg::activeId(), "dlg_masterbedroom_mug");
    EXPECT_EQ(alpha(object("add_bounce_light_mug")), 255);
    EXPECT_EQ(alpha(object("man_gun")), 0);
    talkThrough();
    ASSERT_TRUE(until([&] { return in(kRoom) && !platform().scenes.inTransition(); }, 3));
    ASSERT_TRUE(manShown());
    frames(static_cast<int>((kVideoSeconds - 1) * 60));
    EXPECT_TRUE(in(kRoom)) << "the whole video before the gun talk";
    EXPECT_TRUE(platform().scenes.isLocked());
    ASSERT_TRUE(until([&] { return in(kTalk); }, 3));
    EXPECT_EQ(dlg::activeId(), "dlg_masterbedroom_gun");
    EXPECT_EQ(var("master_bedroom_intro_done"), 1) << "written as the gun talk starts";
    EXPECT_EQ(alpha(object("man_gun")), 255);
    EXPECT_EQ(alpha(object("man_mug")), 0);
    EXPECT_EQ(alpha(object("add_bounce_light_gun")), 255);
    talkThrough();
    ASSERT_TRUE(until([&] { return in(kRoom) && free(); }, 3));
    EXPECT_FALSE(manShown());
    EXPECT_TRUE(ui::hopaUI::isVisible());
    EXPECT_TRUE(bound("5881C1"));
}

// A game left between the two talks (the flag -1, no lock, the bar shown) enters on the whole
// video, held, and then the gun talk, as often as it is left there.
TEST_F(MasterBedroomTest, AnEntryAfterTheMugTalkPlaysTheWholeVideoThenTheGunTalk) {
    for (int entry = 0; entry < 2; ++entry) {
        SCOPED_TRACE(entry);
        set("master_bedroom_intro_done", -1);
        enter(kRoom);
        EXPECT_TRUE(platform().scenes.isLocked());
        EXPECT_FALSE(ui::hopaUI::isVisible());
        frames(static_cast<int>((kVideoSeconds - 1) * 60));
        EXPECT_TRUE(in(kRoom));
        if (entry == 0) {
            ASSERT_TRUE(until([&] { return in(kTalk); }, 3));
            EXPECT_EQ(dlg::activeId(), "dlg_masterbedroom_gun");
        }
        leave();
    }
}

// Back from the solved portrait the close-up, still the open one, opens the box: the flag is
// 1 from that build on, the clasp and the lid follow, the elephant is shown and takes clicks;
// the room's lid opens three seconds in. Rebuilt at -1 without the close-up, the room's lid
// fades again at every build.
TEST_F(MasterBedroomTest, TheSolvedPortraitOpensTheBoxInTheReopenedZoomAndInTheRoom) {
    set("master_bedroom_intro_done", 1);
    set("master_bedroom_minigame_solved", -1);
    for (int build = 0; build < 2; ++build) {
        SCOPED_TRACE(build);
        open(kRoom);
        EXPECT_EQ(alpha(object("box_lid_opened")), 0);
        frames(3 * 60 + 30);
        EXPECT_EQ(alpha(object("box_lid_opened")), 255);
        EXPECT_EQ(alpha(object("box_lid_closed")), 0);
        EXPECT_EQ(var("master_bedroom_minigame_solved"), -1) << "the room never writes 1";
        leave();
    }

    zoom_scene::setActiveZoomScene(kBoxZoom);
    enter(kRoom);
    ASSERT_TRUE(zoom_scene::isZoomActive());
    EXPECT_EQ(var("master_bedroom_minigame_solved"), 1) << "written as the opening starts";
    EXPECT_TRUE(platform().scenes.isLocked());
    EXPECT_FALSE(bound("173885"));
    ASSERT_TRUE(until([&] { return free(); }, 6));
    ASSERT_TRUE(zoom_scene::isZoomActive()) << "the close-up stays open on the elephant";
    EXPECT_EQ(alpha(zoomObject("lid_opened")), 255);
    EXPECT_EQ(alpha(zoomObject("lid_closed")), 0);
    EXPECT_EQ(alpha(zoomObject("clasp_down")), 0);
    EXPECT_EQ(alpha(zoomObject("clasp_up")), 0);
    platform::Object* elephant = zoomObject("ho_golden_elephant");
    ASSERT_NE(elephant, nullptr);
    EXPECT_EQ(elephant->alpha(), 255);
    EXPECT_EQ(elephant->hitTest(), platform::HitTest::Enabled);
    EXPECT_EQ(alpha(object("box_lid_opened")), 255);
    EXPECT_EQ(alpha(object("clasp_down")), 0);

    // Once the elephant is taken the close-up is offered no more, and an open one closes.
    set("zsb_ho_golden_elephant_taken", 1);
    enter(kRoom);
    ASSERT_TRUE(until([&] { return free() && !zoom_scene::isZoomActive(); }, 5));
    EXPECT_FALSE(bound("5881C1"));
}

// Backing out of the portrait leaves it unsolved and comes back to the box's close-up, open
// with its way into the portrait.
TEST_F(MasterBedroomTest, BackFromThePortraitReopensTheBoxZoomWithItsWayIn) {
    set("master_bedroom_intro_done", 1);
    zoom_scene::setActiveZoomScene(kBoxZoom);
    open(kRoom);
    ASSERT_TRUE(zoom_scene::isZoomActive());
    ASSERT_TRUE(click("173885"));
    ASSERT_TRUE(until([&] { return in(kPuzzle) && !platform().scenes.inTransition(); }, 3));
    ASSERT_TRUE(until([&] { return free(); }, 10));
    dynamic_cast<minigames::Minigame&>(*platform().scenes.current()).OnBack();
    ASSERT_TRUE(until([&] { return in(kRoom) && free(); }, 5));
    EXPECT_EQ(var("master_bedroom_minigame_solved"), 0);
    ASSERT_TRUE(zoom_scene::isZoomActive());
    EXPECT_EQ(zoom_scene::activeZoomScene(), kBoxZoom);
    EXPECT_TRUE(bound("173885"));
}

}  // namespace
