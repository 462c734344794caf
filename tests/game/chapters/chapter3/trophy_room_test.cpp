// The trophy room on the game's data: what each entry does by the story (the man and his
// intro before anything, his outro once after the poison, the room in play, the end branch
// that takes no click and leaves for the Cell after four seconds), and no save between the
// key spent on the padlock and the padlock's flag.
#include <gtest/gtest.h>

#include <string>

#include "game/chapters/chapter3/chapter3_scene_test.h"
#include "game/runtime/dialogue_runner.h"
#include "game/runtime/say.h"
#include "game/runtime/ui_predicates.h"
#include "game/runtime/zoom_scene.h"
#include "platform/animator.h"

namespace {

constexpr const char* kRoom = "chapter3.TrophyRoom";
const char* const kColors[] = {"FFFF00", "FF00FF", "FF0000"};

class TrophyRoomTest : public testing_support::Chapter3SceneTest {
protected:
    std::string scene() { return platform().scenes.currentName(); }
    bool anyBound() {
        for (const char* c : kColors)
            if (bound(c)) return true;
        return false;
    }
    // Plays until the scene changes to `name`; the seconds it took, or -1 after `limit`.
    double secondsUntil(const std::string& name, double limit) {
        for (int f = 0; f < limit * 60; ++f) {
            if (scene() == name) return f / 60.0;
            frames(1);
        }
        return -1;
    }
};

TEST_F(TrophyRoomTest, TheManTalksFirstWithNothingBoundAndHisIntroMarksItselfDone) {
    enter(kRoom);
    EXPECT_TRUE(platform().scenes.isLocked());
    EXPECT_FALSE(anyBound()) << "not even the way back before the intro";
    EXPECT_NE(platform().tree.find("chapter3.video_theman_hardpoint")->children().size(), 0u);
    const double after = secondsUntil("chapter3.TrophyRoomDlgMan", 4);
    EXPECT_NEAR(after, 2.25, 0.1) << "two seconds, then half of the half-second fade";
    EXPECT_EQ(dlg::activeId(), "dlg_trophyroom_intro");
    EXPECT_EQ(var("trophyroom_intro_done"), 1);
    EXPECT_FALSE(platform().scenes.isLocked()) << "the talk takes its clicks";
}

TEST_F(TrophyRoomTest, TheOutroFollowsThePoisonOnceAndThenTheRoomIsInPlay) {
    set("trophyroom_intro_done", 1);
    open(kRoom);
    EXPECT_TRUE(bound("FFFF00"));
    EXPECT_TRUE(bound("FF00FF")) << "the door lock's close-up";
    EXPECT_TRUE(bound("FF0000")) << "the chemistry table";

    set("trct_poison_bottle_taken", 1);
    enter(kRoom);
    EXPECT_TRUE(platform().scenes.isLocked());
    ASSERT_GE(secondsUntil("chapter3.TrophyRoomDlgMan", 4), 0);
    EXPECT_EQ(dlg::activeId(), "dlg_trophyroom_outro");
    EXPECT_EQ(var("trophyroom_outro_done"), 1);
    dlg::forceDestroy();
    ASSERT_TRUE(until([&] { return !platform().scenes.inTransition(); }, 2));

    open(kRoom);  // left early: not played again
    EXPECT_EQ(scene(), kRoom);
    EXPECT_FALSE(bound("FF0000")) << "the poison is made";
    frames(240);
    EXPECT_EQ(scene(), kRoom);
}

// In the ending the room plays Alan's part whatever the story's other flags say.
TEST_F(TrophyRoomTest, TheEndBranchTakesNoClickAndLeavesForTheCellAfterFourSeconds) {
    set("trophyroom_intro_done", 1);
    set("trophyroom_bolt_opened", 1);
    set("chapter3_endcinematic_mode", 1);
    set("cell_cutscene_state_new", 5);
    enter(kRoom);
    EXPECT_TRUE(platform().scenes.isLocked());
    EXPECT_FALSE(anyBound());
    EXPECT_EQ(object("door")->alpha(), 0);
    const double after = secondsUntil("chapter3.Cell", 8);
    EXPECT_NEAR(after, 5, 0.1) << "four seconds, then half of the two-second fade";
}

// Without the key the padlock only rattles; a wrong key or another item opens nothing.
TEST_F(TrophyRoomTest, ThePadlockOpensOnlyToItsKey) {
    struct Case {
        const char* item;  // "" for none
        const char* says;  // "" for the game's reaction to an item of no use here
        bool rattles;
    };
    const Case cases[] = {{"", "chapter3.LOOK_TROPHY_ROOM_PADLOCK_NOITEM", true},
                          {"small_key", "ui.GENERIC_WRONG_KEY", false},
                          {"mug", "", false}};
    set("trophyroom_intro_done", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.item ? c.item : "no item");
        set("items", *c.item ? c.item : "");
        zoom_scene::setActiveZoomScene("zoomdoorlock/zoom_door_lock");
        open(kRoom);
        if (*c.item) platform().inventory.select(c.item);
        ASSERT_TRUE(click("7F0000"));
        if (*c.says) {
            EXPECT_TRUE(ui::isSayTextKeyDisplayed(c.says));
        }
        EXPECT_EQ(platform::isAnimating(*object("door_padlock_closed")), c.rattles);
        frames(60);
        EXPECT_EQ(var("trophyroom_padlock_unlocked"), 0);
        EXPECT_EQ(platform().inventory.has(c.item), *c.item != 0);
        zoom_scene::clearActiveZoomScene();
        ui::dismissSay(100);
    }
}

TEST_F(TrophyRoomTest, NoSaveFallsBetweenTheKeySpentAndThePadlockOpen) {
    set("trophyroom_intro_done", 1);
    set("items", "cell_door_key");
    zoom_scene::setActiveZoomScene("zoomdoorlock/zoom_door_lock");
    open(kRoom);
    platform().inventory.select("cell_door_key");
    ASSERT_TRUE(click("7F0000"));
    EXPECT_FALSE(platform().inventory.has("cell_door_key")) << "spent at the click";
    int frames_between = 0;
    for (; frames_between < 1200 && var("trophyroom_padlock_unlocked") == 0; ++frames_between) {
        EXPECT_FALSE(ui::canSyncProfile()) << "frame " << frames_between;
        frames(1);
    }
    EXPECT_GT(frames_between, 60);
    EXPECT_EQ(var("trophyroom_padlock_unlocked"), 1);
}

}  // namespace
