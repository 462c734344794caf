// The captain's cabin on the game's data: the pocket knife leaves the inventory once both of
// its uses are done, in either order (the bridge's chest and the picture's strings); the
// bed's steps each need their own click in order; the view closes in as the picture's cover
// comes off, and the picture's comment is said once; the strange box leads into its puzzle
// only with the coin on it and opens once it is solved.
#include <gtest/gtest.h>

#include <string>

#include "game/foundation/objects/scene_focus.h"
#include "game/gameplay/hopa_ui.h"
#include "game/minigames/puzzle_scene_test.h"
#include "game/runtime/say.h"
#include "game/runtime/zoom_scene.h"

namespace {

constexpr const char* kBed = "zoombed/zoom_bed";
constexpr const char* kPicture = "zoompicture/zoom_picture";
constexpr const char* kBox = "zoomstrangebox/zoom_strange_box";

class CaptainsCabinSceneTest : public testing_support::PuzzleSceneTest {
protected:
    CaptainsCabinSceneTest() { set("old_ship_scene_dark_done", 1); }

    void enterWith(const std::string& scene, const std::string& zoom) {
        zoom_scene::setActiveZoomScene(zoom);
        enter(scene);
        ASSERT_TRUE(until([&] { return free(); }, 5));
    }
    void hold(const std::string& item) {
        platform().inventory.add(item);
        platform().inventory.select(item);
    }
    int knives() { return platform().inventory.count("pocket_knife"); }

    // The bridge's oiled chest prised open with the knife.
    void openChest() {
        set("bzc_hat_removed", 1);
        set("bzc_ho_small_anchor_taken", 1);
        set("bzc_poseidon_figurine_placed", 1);
        set("bzc_chest_oiled", 1);
        enterWith("chapter2.Bridge", "zoomchest/zoom_chest");
        platform().inventory.select("pocket_knife");
        ASSERT_TRUE(click("7F007F"));
        ASSERT_TRUE(until([&] { return var("bzc_chest_opened") == 1 && free(); }, 10));
        zoom_scene::close();
        frames(60);
    }
    // The picture's strings cut with the knife.
    void cutStrings() {
        enterWith("chapter2.CaptainsCabin", kPicture);
        platform().inventory.select("pocket_knife");
        ASSERT_TRUE(click("144CA3"));
        ASSERT_TRUE(until([&] { return var("cc_strings_removed") == 1 && free(); }, 10));
        zoom_scene::close();
        frames(60);
    }
};

TEST_F(CaptainsCabinSceneTest, ThePocketKnifeGoesOnceBothOfItsUsesAreDone) {
    for (bool chest_first : {true, false}) {
        SCOPED_TRACE(chest_first ? "the chest first" : "the strings first");
        for (const char* flag :
             {"bzc_hat_removed", "bzc_ho_small_anchor_taken", "bzc_poseidon_figurine_placed",
              "bzc_chest_oiled", "bzc_chest_opened", "cc_strings_removed"})
            set(flag, 0);
        platform().inventory.add("pocket_knife");
        ASSERT_EQ(knives(), 1);
        if (chest_first) {
            openChest();
            EXPECT_EQ(knives(), 1) << "the strings still need it";
            cutStrings();
        } else {
            cutStrings();
            EXPECT_EQ(knives(), 1) << "the chest still needs it";
            openChest();
        }
        EXPECT_EQ(knives(), 0);
    }
}

TEST_F(CaptainsCabinSceneTest, TheBedsStepsEachTakeTheirOwnClickInOrder) {
    enterWith("chapter2.CaptainsCabin", kBed);
    EXPECT_FALSE(bound("066647")) << "the blanket waits for the pillow";
    ASSERT_TRUE(click("855162"));
    ASSERT_TRUE(until([&] { return var("cc_pillow_moved") == 1 && free(); }, 5));
    EXPECT_EQ(var("cc_blanket_moved"), 0);
    ASSERT_TRUE(bound("066647"));
    ASSERT_TRUE(click("066647"));
    ASSERT_TRUE(until([&] { return var("cc_blanket_moved") == 1 && free(); }, 5));
    EXPECT_FALSE(bound("855162"));
    EXPECT_FALSE(bound("066647"));
    platform::Object* handle = platform().tree.find("chapter2.ho_player_handle");
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->hitTest(), platform::HitTest::Enabled);
    EXPECT_EQ(handle->alpha(), 255);
}

TEST_F(CaptainsCabinSceneTest, ThePicturesCommentIsSaidOnce) {
    set("cc_strings_removed", 1);
    set("cc_picture_cover_removed", 1);
    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE(visit);
        enterWith("chapter2.CaptainsCabin", kPicture);
        EXPECT_EQ(
            until([] { return ui::isSayTextKeyDisplayed("COMMENT_CC_SASHAS_PICTURE_VO"); }, 3),
            visit == 0);
        frames(60 * 6);
        zoom_scene::close();
        frames(60);
    }
}

TEST_F(CaptainsCabinSceneTest, TheStrangeBoxLeadsIntoItsPuzzleOnlyWithTheCoinOnIt) {
    enterWith("chapter2.CaptainsCabin", kBox);
    ASSERT_TRUE(click("97D2BF"));
    EXPECT_TRUE(ui::isSayTextKeyDisplayed("COMMENT_CC_NEED_ELEPHANT_COIN"));
    hold("elephant_coin");
    ASSERT_TRUE(click("97D2BF"));
    ASSERT_TRUE(until([&] { return var("cc_placed_elephant_coin") == 1 && free(); }, 5));
    EXPECT_EQ(platform().inventory.count("elephant_coin"), 0);
    ASSERT_TRUE(click("97D2BF"));
    ASSERT_TRUE(until(
        [&] { return platform().scenes.currentName() == "chapter2.CaptainsCabinMinigame"; }, 5));
    // Solved: back in the cabin the box's close-up stands again and opens the box.
    set("captains_cabin_minigame_solved", 1);
    enter("chapter2.CaptainsCabin");
    ASSERT_TRUE(until([&] { return free(); }, 5));
    EXPECT_EQ(zoom_scene::activeZoomScene(), kBox);
    ASSERT_TRUE(click("97D2BF"));
    ASSERT_TRUE(until([&] { return var("cc_opened_strange_box") == 1 && free(); }, 5));
    for (const char* find : {"ho_locker_key", "ho_poseidon_figure"}) {
        platform::Object* o = platform().tree.find(std::string("chapter2.") + find);
        ASSERT_NE(o, nullptr) << find;
        EXPECT_EQ(o->hitTest(), platform::HitTest::Enabled) << find;
    }
}

// The cover taken off: the bar slides out and the view closes in on the picture, then goes
// back out and the bar returns.
TEST_F(CaptainsCabinSceneTest, TheViewClosesInOnThePictureAsItsCoverComesOff) {
    set("cc_strings_removed", 1);
    enterWith("chapter2.CaptainsCabin", kPicture);
    ASSERT_TRUE(click("553D5A"));
    EXPECT_TRUE(until([] { return sceneParentRoot().scaleX() > 1.25; }, 5));
    EXPECT_FALSE(ui::hopaUI::isVisible());
    EXPECT_FALSE(free());
    EXPECT_EQ(var("cc_picture_cover_removed"), 1);
    EXPECT_TRUE(until([&] { return free(); }, 10));
    EXPECT_NEAR(sceneParentRoot().scaleX(), 1, 0.1);
    EXPECT_TRUE(until([] { return ui::hopaUI::isVisible(); }, 2));
}

}  // namespace
