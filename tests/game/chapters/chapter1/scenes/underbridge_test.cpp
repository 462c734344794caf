// Under the bridge: the girl's leaving noted once, her demand comment said once per
// profile, the return from the fishing into the open zoom that hands out the fish, the
// fishing zoom's layers of each step, and the girl's dialogue scene taking the item of her
// step.
#include <gtest/gtest.h>

#include "game/chapters/chapter1/scenes/chapter1_scene_test.h"
#include "game/gameplay/journal_diary.h"
#include "game/runtime/dialogue_runner.h"
#include "game/runtime/zoom_scene.h"

namespace {

// The tests put the girl's and the fishing's steps into the story, build the scene, and check what
// the build makes of them: locks, bound colours, layers, the zoom and the inventory. Tests that
// walk through a table of cases reuse one running game, so each pass clears the zoom or the talk
// it leaves behind.
class UnderbridgeTest : public testing_support::Chapter1SceneTest {};

TEST_F(UnderbridgeTest, TheFirstBuildAfterTheGirlHasLeftNotesTheMurderOnce) {
    set("girl_scene_states", 100);
    enter("chapter1.Underbridge");
    EXPECT_TRUE(platform().scenes.isLocked());
    EXPECT_FALSE(ui::journal::isDiaryEntryUnlocked("murder"));
    ASSERT_TRUE(until([&] { return free(); }, 2));
    EXPECT_TRUE(ui::journal::isDiaryEntryUnlocked("murder"));
    // This stored flag is what keeps the second build below from locking the scene and noting the
    // entry again.
    EXPECT_EQ(var("girl_diary_entry_added"), 1);
    EXPECT_EQ(object("girl").alpha(), 0);
    EXPECT_FALSE(bound("D045DE"));
    enter("chapter1.Underbridge");
    EXPECT_FALSE(platform().scenes.isLocked()) << "later builds do nothing of it";
}

TEST_F(UnderbridgeTest, TheRodOffersTheFishingFromTheFishStepOn) {
    struct Case {
        int girl;
        bool zoom;
    };
    // Step 100 also counts as past the fish step. The diary flag is set for every case, or the
    // build at 100 would first lock the scene to note the murder.
    for (const Case& c : {Case{0, false}, Case{2, false}, Case{3, true}, Case{100, true}}) {
        set("girl_scene_states", c.girl);
        set("girl_diary_entry_added", 1);
        open("chapter1.Underbridge");
        ASSERT_TRUE(click("CCD177"));
        frames(60);
        EXPECT_EQ(zoom_scene::isZoomActive(), c.zoom) << "girl step " << c.girl;
        // An active zoom outlives a rebuild, so it would still be open in the next case.
        zoom_scene::clearActiveZoomScene();
    }
}

TEST_F(UnderbridgeTest, BackFromTheFishingTheOpenZoomHandsOutTheFishASecondLater) {
    set("girl_scene_states", 3);
    set("fishing_scene_states", 1);
    // Named before the scene is entered, the zoom is opened by the build itself, without a click
    // on the rod.
    zoom_scene::setActiveZoomScene("zoomfishing/zoom_fishing");
    enter("chapter1.Underbridge");
    EXPECT_TRUE(zoom_scene::isZoomActive()) << "open at once";
    EXPECT_EQ(object("fishing_amp").text("bounds:EC2C0B"), "133,205,242,285");
    // Fifty frames are about 0.83 seconds, just short of the hand-out. The wait after it allows
    // one more second, so both an early and a late step fail.
    frames(50);
    EXPECT_EQ(var("fishing_scene_states"), 1);
    ASSERT_TRUE(until([&] { return var("fishing_scene_states") == 2; }, 1));
    frames(2);
    EXPECT_TRUE(zoom_scene::isZoomActive());
    EXPECT_EQ(object("fishing_amp").text("bounds:EC2C0B"), "133,205,242,285");
}

// The fish stand in the bucket only between their placing and the bucket's pickup (once
// it is taken the zoom opens no more).
TEST_F(UnderbridgeTest, TheFishingZoomShowsTheBucketAndTheFishOfItsStep) {
    struct Case {
        int fishing;
        double fishes, bucket;
    };
    // Only step 3 shows the fish. Step 1 moves on to 2 by itself about a second after the build,
    // so the layers have to be read before that.
    for (const Case& c : {Case{0, 0, 255}, Case{1, 0, 255}, Case{2, 0, 255}, Case{3, 255, 255}}) {
        set("girl_scene_states", 3);
        set("girl_diary_entry_added", 1);
        set("fishing_scene_states", c.fishing);
        zoom_scene::setActiveZoomScene("zoomfishing/zoom_fishing");
        open("chapter1.Underbridge");
        ASSERT_TRUE(zoom_scene::isZoomActive()) << "fishing step " << c.fishing;
        EXPECT_EQ(object("fishes").alpha(), c.fishes) << "fishing step " << c.fishing;
        EXPECT_EQ(object("bucket").alpha(), c.bucket) << "fishing step " << c.fishing;
        zoom_scene::clearActiveZoomScene();
    }
}

TEST_F(UnderbridgeTest, TheGirlsSceneTakesTheItemOfHerStepAndStartsItsTalk) {
    struct Case {
        int girl;
        const char* item;
        const char* dialogue;
    };
    // Step 0 starts a talk without taking an item, and at step 100 there is neither an item nor a
    // talk, so the active dialogue's id is expected to be empty.
    const Case cases[] = {
        {0, "", "dlg_underbridge_dialogue_girl"},
        {1, "bait", "dlg_underbridge_dialogue_girl_got_bait"},
        {2, "cheese_sandwich", "dlg_underbridge_dialogue_girl_got_sandwich"},
        {3, "bucket_with_fish", "dlg_underbridge_dialogue_girl_got_fish"},
        {100, "", ""},
    };
    for (const Case& c : cases) {
        set("girl_scene_states", c.girl);
        // The coin is no case's item, so it shows that the scene takes the one item of the step
        // and leaves the rest.
        platform().inventory.add("coin");
        if (*c.item) platform().inventory.add(c.item);
        enter("chapter1.UnderbridgeDlgGirl");
        EXPECT_EQ(dlg::activeId(), c.dialogue) << "girl step " << c.girl;
        if (*c.item) {
            EXPECT_FALSE(platform().inventory.has(c.item)) << c.item;
        }
        EXPECT_TRUE(platform().inventory.has("coin")) << "nothing else is taken";
        // A talk left running could still be the active one when the next case reads its id.
        dlg::forceDestroy();
    }
}

}  // namespace
