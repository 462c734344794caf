// The office: what its diving suit's spot does in each state of the suit and the guard, and
// the guard's time skip, whose ends are entered afresh (a restart, the map) as well as played
// through, without a save between its start at the drink and the guard's sleep.
#include "game/chapters/chapter2/office_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/gameplay/hopa_ui.h"
#include "game/runtime/ui_predicates.h"
#include "game/scenekit/chapter_scene.h"

namespace {

using testing_support::OfficeTest;

constexpr const char* kSuit = "D016C5";

// What a click on the suit gives: a comment, the oxygen's use (with its no-item comment),
// or nothing.
enum class Suit { says, takes_oxygen, nothing };

struct SuitCase {
    int need, guard, helmet, oxygen;
    Suit gives;
    const char* comment;  // the comment said, or the oxygen use's without an item
    bool mask_clickable;
};

TEST_F(OfficeTest, TheSuitAnswersItsNeedTheGuardAndItsPartsAndTheHelmetGoesOnOnlyWhenDue) {
    const SuitCase cases[] = {
        {0, 0, 0, 0, Suit::says, "COMMENT_OFFICE_JUST_A_DIVING_SUIT", false},
        {0, 1, 0, 0, Suit::says, "COMMENT_OFFICE_JUST_A_DIVING_SUIT", false},
        {0, 1, 1, 0, Suit::says, "COMMENT_OFFICE_JUST_A_DIVING_SUIT", false},
        {0, 1, 0, 1, Suit::says, "COMMENT_OFFICE_JUST_A_DIVING_SUIT", false},
        {0, 0, 1, 1, Suit::says, "COMMENT_OFFICE_JUST_A_DIVING_SUIT", false},
        {1, 0, 0, 0, Suit::says, "COMMENT_OFFICE_GUARD_COULD_HEAR_SUIT", false},
        {1, 0, 1, 0, Suit::says, "COMMENT_OFFICE_GUARD_COULD_HEAR_SUIT", false},
        {1, 0, 0, 1, Suit::says, "COMMENT_OFFICE_GUARD_COULD_HEAR_SUIT", false},
        {1, 0, 1, 1, Suit::says, "COMMENT_OFFICE_GUARD_COULD_HEAR_SUIT", false},
        {1, 1, 0, 0, Suit::takes_oxygen, "COMMENT_OFFICE_COMBINER_OPENED", true},
        {1, 1, 1, 0, Suit::takes_oxygen, "COMMENT_OFFICE_SUIT_NEEDS_OXYGEN", false},
        {1, 1, 0, 1, Suit::says, "COMMENT_OFFICE_SUIT_NEEDS_HELMET", true},
        {1, 1, 1, 1, Suit::nothing, "", false},
    };
    for (const SuitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "need " << c.need << ", guard " << c.guard << ", helmet "
                                        << c.helmet << ", oxygen " << c.oxygen);
        set("needs_diving_suit", c.need);
        set("office_guard_on_the_toilet", c.guard);
        set("office_helmet_placed_on_suit", c.helmet);
        set("office_oxygen_placed_on_suit", c.oxygen);
        platform().inventory.remove("oxygen", 99);
        platform().inventory.selectNone();
        enterOffice();
        ASSERT_TRUE(free());
        EXPECT_EQ(takesClicks("diving_mask"), c.mask_clickable);
        if (c.gives == Suit::nothing) {
            EXPECT_FALSE(bound(kSuit));
            continue;
        }
        ASSERT_TRUE(click(kSuit));
        EXPECT_EQ(said(), std::string("chapter2.") + c.comment);
        if (c.gives != Suit::takes_oxygen) continue;
        hold("oxygen");
        ASSERT_TRUE(click(kSuit));
        EXPECT_EQ(platform().inventory.count("oxygen"), 0);
        ASSERT_TRUE(until([&] { return free(); }, 5));
        EXPECT_EQ(var("office_oxygen_placed_on_suit"), 1);
    }
}

// Entered with the drink drugged, the office leaves for the harbour's curtain two seconds
// later, every time, locked throughout and with the bar away.
TEST_F(OfficeTest, EnteredWithTheDrinkDruggedItLeavesForTheHarbourLockedEveryTime) {
    set("office_guard_on_the_toilet", -1);
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        enterOffice();
        EXPECT_FALSE(ui::hopaUI::isVisible());
        bool always_locked = true;
        for (int f = 0; f < 60 * 6 && platform().scenes.currentName() == "chapter2.Office"; ++f) {
            always_locked = always_locked && platform().scenes.isLocked();
            frames(1);
        }
        EXPECT_EQ(platform().scenes.currentName(), "chapter2.Harbor");
        ASSERT_TRUE(until([&] { return !platform().scenes.inTransition(); }, 3));
        EXPECT_TRUE(always_locked);
        EXPECT_TRUE(platform().scenes.isLocked()) << "kept for the harbour's part";
        EXPECT_EQ(var("office_guard_on_the_toilet"), -1);
        platform().scenes.unlock();  // as a restart would find it
    }
}

// Entered once the time has passed, the guard comes out, drinks and falls asleep, the helmet
// taking no click meanwhile; the player ends at the harbour, the bar back and the scene free.
TEST_F(OfficeTest, EnteredOnceTheTimeHasPassedTheGuardFallsAsleepAndThePlayerIsSentOut) {
    set("office_guard_on_the_toilet", -2);
    set("needs_diving_suit", 1);
    enterOffice();
    EXPECT_TRUE(platform().scenes.isLocked());
    EXPECT_FALSE(ui::hopaUI::isVisible());
    EXPECT_FALSE(takesClicks("diving_mask"));
    ASSERT_TRUE(until([&] { return object("guard1").alpha() == 255; }, 6)) << "he comes out";
    EXPECT_EQ(object("toilet_door_closed").alpha(), 0);
    ASSERT_TRUE(until([&] { return var("office_guard_on_the_toilet") == 1; }, 40));
    EXPECT_EQ(object("guard3").alpha(), 255) << "asleep at his table";
    ASSERT_TRUE(until([&] { return platform().scenes.currentName() == "chapter2.Harbor"; }, 5));
    ASSERT_TRUE(until([&] { return free(); }, 5));
    EXPECT_TRUE(ui::hopaUI::isVisible());

    // Asleep from then on: the office's layers show him so, and the helmet may go on.
    enterOffice();
    EXPECT_TRUE(free());
    EXPECT_EQ(object("guard3").alpha(), 255);
    EXPECT_EQ(object("guard1").alpha(), 0);
    EXPECT_EQ(object("toilet_door_closed").alpha(), 0);
    EXPECT_TRUE(takesClicks("diving_mask"));
}

// From the stir in the guard's drink to his sleep neither the autosave nor the close of the
// game may save: through the office's way out, the harbour's curtain and the guard's
// drinks. Until the harbour comes, the test stands in for its curtain.
TEST_F(OfficeTest, NothingIsSavedFromTheStirToTheGuardsSleep) {
    set("pier_zdf_try_cut_fence", 1);
    set("office_table_states", 1);
    set("office_ztwf_ho_spoon_taken", 1);
    platform().inventory.add("spoon");
    enterOffice("zoomtablewithfood/zoom_table_with_food");
    ASSERT_TRUE(until([&] { return free(); }, 5));
    press("button_spoon");
    int frame = 0;
    for (; frame < 60 * 90 && var("office_guard_on_the_toilet") != 1; ++frame) {
        ASSERT_FALSE(ui::canSyncProfile())
            << "frame " << frame << " in " << platform().scenes.currentName();
        ASSERT_FALSE(platform().autosave.maySaveProfile()) << "frame " << frame;
        platform::Scene* scene = platform().scenes.current();
        if (platform().scenes.currentName() == "chapter2.Harbor" &&
            !platform().scenes.inTransition() && var("office_guard_on_the_toilet") == -1 &&
            !dynamic_cast<scenekit::ChapterScene*>(scene)) {
            set("office_guard_on_the_toilet", -2);
            platform().scenes.switchTo("chapter2.Office", "fade", 2);
        }
        frames(1);
    }
    EXPECT_EQ(var("office_guard_on_the_toilet"), 1);
    EXPECT_EQ(var("office_table_states"), 100);
    EXPECT_EQ(platform().inventory.count("spoon"), 0);
    ASSERT_TRUE(until([&] { return platform().scenes.currentName() == "chapter2.Harbor"; }, 5));
}

// The items the office's steps use up leave the inventory inside their locked steps: no
// save sees one gone before its step is written.
struct UseCase {
    const char* item;
    std::vector<std::pair<const char*, double>> story;
    const char* zoom;   // open on entry, "" none
    const char* color;  // clicked with the item selected, or "" for the spoon button
    const char* written;
    double value;
};

TEST_F(OfficeTest, EachItemIsUsedUpInsideTheStepThatUsesIt) {
    const UseCase cases[] = {
        {"oxygen",
         {{"needs_diving_suit", 1}, {"office_guard_on_the_toilet", 1}},
         "",
         kSuit,
         "office_oxygen_placed_on_suit",
         1},
        {"sleeping_pill",
         {{"pier_zdf_try_cut_fence", 1}},
         "zoomtablewithfood/zoom_table_with_food",
         "0FDFAA",
         "office_table_states",
         1},
        {"locker_handle",
         {},
         "zoomlockers/zoom_lockers",
         "4716D6",
         "office_zl_right_handle_placed",
         1},
        {"spoon",
         {{"pier_zdf_try_cut_fence", 1}, {"office_table_states", 1}},
         "zoomtablewithfood/zoom_table_with_food",
         "",
         "office_guard_on_the_toilet",
         -1},
    };
    for (const UseCase& c : cases) {
        SCOPED_TRACE(c.item);
        for (const auto& [name, value] : c.story) set(name, value);
        enterOffice(c.zoom);
        ASSERT_TRUE(until([&] { return free(); }, 5));
        hold(c.item);
        if (*c.color) {
            ASSERT_TRUE(click(c.color));
        } else {
            press("button_spoon");
        }
        for (int f = 0; f < 60 * 10 && var(c.written) != c.value; ++f) {
            if (platform().inventory.count(c.item) == 0) {
                ASSERT_FALSE(ui::canSyncProfile()) << "frame " << f;
            }
            frames(1);
        }
        EXPECT_EQ(var(c.written), c.value);
        EXPECT_EQ(platform().inventory.count(c.item), 0);
        ASSERT_TRUE(until(
            [&] { return platform().scenes.currentName() != "chapter2.Office" || free(); }, 10));
        platform().scenes.unlock();
    }
}

}  // namespace
