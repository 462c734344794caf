// The office's close-ups: the lockers' spots in each state of the two lockers (one open at a
// time, each closing for good a second after its item is taken), the safe's door after its
// puzzle and its one comment at the end, and the spoon that stirs only when held.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/chapters/chapter2/office_test.h"
#include "game/runtime/say.h"
#include "game/runtime/zoom_scene.h"

namespace {

using testing_support::OfficeTest;

constexpr const char* kLockers = "zoomlockers/zoom_lockers";
constexpr const char* kLeft = "5A36C3";
constexpr const char* kRight = "4716D6";

struct LockersCase {
    const char* state;
    int left_opened, left_closed, cutters_taken;
    int handle, right_opened, right_closed, fuse_taken;
    bool left_acts, right_acts;
    const char* closes_by_itself;  // the locker's closed variable, or ""
};

TEST_F(OfficeTest, TheLockersActOneAtATimeAndEachClosesOnceItsItemIsTaken) {
    const LockersCase cases[] = {
        {"both shut, no handle", 0, 0, 0, 0, 0, 0, 0, true, true, ""},
        {"left open, cutters inside", 1, 0, 0, 0, 0, 0, 0, false, false, ""},
        {"left open, cutters taken", 1, 0, 1, 0, 0, 0, 0, false, false,
         "office_zl_left_locker_closed"},
        {"left closed for good, no handle", 1, 1, 1, 0, 0, 0, 0, false, true, ""},
        {"left closed for good, handle on", 1, 1, 1, 1, 0, 0, 0, false, true, ""},
        {"left shut, handle on", 0, 0, 0, 1, 0, 0, 0, true, true, ""},
        {"right open, fuse inside", 0, 0, 0, 1, 1, 0, 0, false, false, ""},
        {"right open, fuse taken", 1, 1, 1, 1, 1, 0, 1, false, false,
         "office_zl_right_locker_closed"},
        {"right closed for good, left shut", 0, 0, 0, 1, 1, 1, 1, true, false, ""},
        {"left closed for good, right open", 1, 1, 1, 1, 1, 0, 0, false, false, ""},
    };
    for (const LockersCase& c : cases) {
        SCOPED_TRACE(c.state);
        set("office_zl_left_locker_opened", c.left_opened);
        set("office_zl_left_locker_closed", c.left_closed);
        set("office_zl_ho_chain_cutters_taken", c.cutters_taken);
        set("office_zl_right_handle_placed", c.handle);
        set("office_zl_right_locker_opened", c.right_opened);
        set("office_zl_right_locker_closed", c.right_closed);
        set("office_zl_ho_fuse_taken", c.fuse_taken);
        enterOffice(kLockers);
        ASSERT_TRUE(zoom_scene::isZoomActive());
        EXPECT_EQ(bound(kLeft), c.left_acts);
        EXPECT_EQ(bound(kRight), c.right_acts);
        if (*c.closes_by_itself) {
            EXPECT_TRUE(platform().scenes.isLocked());
            frames(50);
            EXPECT_EQ(var(c.closes_by_itself), 0) << "a second first";
            ASSERT_TRUE(until([&] { return free(); }, 5));
            EXPECT_EQ(var(c.closes_by_itself), 1);
        } else {
            EXPECT_TRUE(free());
        }
        zoom_scene::clearActiveZoomScene();
    }
    // Both closed for good: the spot opens the close-up no more.
    set("office_zl_right_locker_closed", 1);
    enterOffice();
    EXPECT_FALSE(bound("0E0AEA"));
}

// The safe's door leads to its puzzle until that is solved; the walk leaves the close-up
// shut behind it, so the player opens it again on the way back.
TEST_F(OfficeTest, TheSafeLeadsToItsPuzzleWithItsCloseUpShutBehind) {
    set("harbor_cat_note_taken", 1);
    enterOffice("zoomsafe/zoom_safe");
    ASSERT_TRUE(click("DF9A0F"));
    EXPECT_EQ(zoom_scene::activeZoomScene(), "");
    ASSERT_TRUE(
        until([&] { return platform().scenes.currentName() == "chapter2.OfficeMinigame"; }, 3));
    ASSERT_TRUE(until([&] { return !platform().scenes.inTransition(); }, 3));
    set("office_minigame_solved", 1);
    enterOffice();
    EXPECT_FALSE(zoom_scene::isZoomActive());
    ASSERT_TRUE(click("5516DF"));
    ASSERT_TRUE(until(
        [&] { return zoom_scene::isZoomActive() && !zoom_scene::isZoomSceneAnimating(); }, 3));
    ASSERT_TRUE(click("DF9A0F"));
    ASSERT_TRUE(until([&] { return free(); }, 5));
    EXPECT_EQ(var("office_safe_states"), 1);
    EXPECT_TRUE(takesClicks("ho_gates_lock_element"));
}

// Reached with the element taken already, the safe closes at once and says its one comment
// as the close-up goes.
TEST_F(OfficeTest, TheSafeClosesOnceItsElementIsTakenAndCommentsOnce) {
    set("harbor_cat_note_taken", 1);
    set("office_minigame_solved", 1);
    set("office_safe_states", 1);
    set("office_zs_ho_gates_lock_element_taken", 1);
    const std::size_t before = ui::sayState().said.size();
    enterOffice("zoomsafe/zoom_safe");
    EXPECT_EQ(var("office_safe_states"), 2);
    EXPECT_TRUE(platform().scenes.isLocked());
    ASSERT_TRUE(until([&] { return var("office_safe_states") == 100; }, 5));
    ASSERT_TRUE(until([&] { return free() && !zoom_scene::isZoomActive(); }, 5));
    frames(120);
    const auto& said = ui::sayState().said;
    EXPECT_EQ(std::count(said.begin() + static_cast<long>(before), said.end(),
                         "chapter2.COMMENT_OFFICE_ZS_PLAYER_LUCKY"),
              1);
    EXPECT_FALSE(bound("5516DF"));
}

// The spoon button, once the pill is in: without the spoon it only says so.
TEST_F(OfficeTest, TheSpoonButtonStirsOnlyWithTheSpoonHeld) {
    set("pier_zdf_try_cut_fence", 1);
    enterOffice("zoomtablewithfood/zoom_table_with_food");
    press("button_spoon");
    EXPECT_EQ(said(), "chapter2.CLICK_SPOON_TOO_SOON");
    set("office_table_states", 1);
    enterOffice("zoomtablewithfood/zoom_table_with_food");
    EXPECT_EQ(object("button_spoon").tag(), "forceCursor_use");
    press("button_spoon");
    EXPECT_EQ(said(), "chapter2.COMMENT_OFFICE_ZTWF_SPOON");
    frames(30);
    EXPECT_TRUE(free());
    EXPECT_EQ(var("office_table_states"), 1);
    EXPECT_EQ(var("office_guard_on_the_toilet"), 0);
}

}  // namespace
