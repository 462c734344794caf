// Toasts: rows in the band, the queue when it is full, the three sources with their
// conditions and texts, and the journal page a click opens.
#include "game/gameplay/notifications.h"

#include <gtest/gtest.h>

#include "game/core/listener.h"
#include "game/foundation/state/table_text.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/journal.h"
#include "support/boxes.h"
#include "support/game_test.h"

namespace {

using namespace ui::notifications;
using platform::Object;
using platform::tbl;
using platform::Value;
using testing_support::advance;

// Raises game events through their listener lists and checks what the toasts' shared state holds
// afterwards. An event whose conditions hold becomes a toast in `active` while one of the four
// rows is free, and otherwise waits in `queued`. Simulated time from advance() ends the shown
// toasts and lets the waiting one in. Clicks go to a toast's button and are judged by the openings
// the journal has recorded.
constexpr const char* kToast = R"({"name": "toast", "objects": [
  {"type": "Container", "name": "container", "w": 400, "h": 100, "children": [
    {"type": "Label", "name": "label", "w": 400, "h": 100},
    {"type": "ImageButton", "name": "button", "w": 400, "h": 100}]}]})";

class NotificationsTest : public testing_support::GameTest {
protected:
    NotificationsTest() {
        testing_support::copyGameUiLayouts(dir_);
        // Written after the copy, so nothing the copy brings can replace these files. All three
        // types share one layout whose height of 100 equals the distance between rows, so toasts
        // of different types stack alike.
        for (const char* type : {"newDiaryEntry", "achievementUnlocked", "collectibleItemTaken"})
            dir_.write(std::string("data/ui/layout/notifications/notification_") + type + ".layout",
                       kToast);
        dir_.write("data/texts/en/ui.json", R"({
            "ui.NOTIFICATION_ACHIEVEMENT_UNLOCKED": "Unlocked: %name%",
            "ui.ACHIEVEMENT_TITLE_MysteryNovice": "Novice",
            "ui.NOTIFICATION_COLLECTIBLE_ITEM_FOUND": "Found %count% of %total%"})");
        variables().set("gameplay_achievements_enabled", 1);
        variables().set("gameplay_collectibles_enabled", 1);
        // The variable keeps its table as text, so the list goes through table_text::write first.
        variables().set("diaryUnlockedEntries",
                        table_text::write(tbl({tbl({{"id", "intro"}, {"seen", 0}})})));
        // The files and variables are in place before init() runs. The bar is then up at the start
        // of every test, and a case that needs it gone destroys it itself.
        init();
        ui::hopaUI::create();
    }
    State& toasts() { return ui::notifications::state(); }
    // Goes through the named event list, as a game event would, so the tests also cover the link
    // between each list and its toast.
    void raise(const char* list, Value params) {
        listener::call(listener::eventLists().find(list), params);
    }
    // The default id is the one whose title the fixture's texts define, which gives its toast a
    // known text.
    void achievement(const char* id = "mystery_novice") {
        raise("onAchievementUnlocked", tbl({{"id", id}}));
    }
    // Relies on the toast's container being alive and on kToast naming a child "label".
    Object& label(const Toast& toast) { return *toast.container->child("label"); }
};

TEST_F(NotificationsTest, FourToastsStackInTheBandAndAFifthWaitsForTheFirstFreeRow) {
    for (int i = 0; i < 5; ++i) achievement();
    ASSERT_EQ(toasts().active.size(), 4u);
    ASSERT_EQ(toasts().queued.size(), 1u);
    // The container hangs on an object of its own below the bar, hence the two steps up.
    EXPECT_EQ(toasts().active[0].container->parent()->parent(), ui::hopaUI::root().get())
        << "on the bar while it is up";
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(toasts().active[row].index, row);
        EXPECT_EQ(toasts().active[row].container->y(), 300 + 100 * row);
    }
    // Five toasts were raised but only four sounds played: the waiting one stays silent while it
    // is queued.
    EXPECT_EQ(platform().sounds.count("ui.notification"), 4u);
    // Keeps hold of the queued object, so that the check after it leaves the queue can prove the
    // same container was shown and not a new one.
    platform::ObjectRef waiting = toasts().queued[0].container;
    EXPECT_EQ(waiting->alpha(), 0);
    advance(6.2, 0.05);
    EXPECT_EQ(toasts().queued.size(), 1u) << "the rows are still held while the toasts vanish";
    advance(0.6, 0.05);
    EXPECT_TRUE(toasts().queued.empty()) << "shown within half a second of a free row";
    // After 6.2 + 0.6 = 6.8 seconds the first four are gone, so the fifth takes row 0 and stands
    // at y 300.
    ASSERT_EQ(toasts().active.size(), 1u);
    EXPECT_EQ(toasts().active[0].container, waiting);
    EXPECT_EQ(waiting->y(), 300);
    advance(0.5, 0.05);
    EXPECT_EQ(waiting->alpha(), 255);
    EXPECT_EQ(waiting->x(), 0) << "slid in to the left edge";
}

TEST_F(NotificationsTest, AToastSlidesInToTheLeftScreenInset) {
    platform().device.setPlatformName("ios");
    platform().device.setScreenInsets({40, 0, 0, 0});
    platform().resizeWindow(2048 * 4 / 3, 2048);  // 40 pixels are 20 interface units
    achievement();
    // Two seconds are enough for the slide to end and too short for the toast to leave, so x is
    // read at rest.
    advance(2, 0.05);
    EXPECT_NEAR(toasts().active[0].container->x(), 20, 1e-9);
}

TEST_F(NotificationsTest, AToastTakesTheRowThatFreedBetweenTwoShownOnes) {
    for (int i = 0; i < 3; ++i) achievement();
    // Frees row 1 while rows 0 and 2 stay taken. The next toast must fill the gap, at 300 + 100 *
    // 1 = 400, and not go below the last one; it is read with back() because new toasts join at
    // the end of the list, whatever their row.
    toasts().active[1].container->destroy();
    achievement();
    EXPECT_EQ(toasts().active.back().index, 1);
    EXPECT_EQ(toasts().active.back().container->y(), 400);
}

TEST_F(NotificationsTest, EachSourceToastsOnlyWhenItsConditionHolds) {
    struct Case {
        const char* what;
        std::function<void()> setup;
        const char* list;
        Value params;
        std::size_t toasts;
    };
    std::vector<Case> cases{
        {"diary entry", [] {}, "onDiaryEntryAdded", tbl({{"id", "a"}, {"silent", false}}), 1},
        {"silent diary entry", [] {}, "onDiaryEntryAdded", tbl({{"id", "a"}, {"silent", true}}), 0},
        {"diary entry without the bar", [] { ui::hopaUI::destroy(); }, "onDiaryEntryAdded",
         tbl({{"id", "a"}}), 0},
        {"achievement without the bar", [] { ui::hopaUI::destroy(); }, "onAchievementUnlocked",
         tbl({{"id", "mystery_novice"}}), 1},
        {"achievements off", [this] { variables().set("gameplay_achievements_enabled", 0); },
         "onAchievementUnlocked", tbl({{"id", "mystery_novice"}}), 0},
        {"collectible", [] {}, "onCollectibleItemTaken", tbl({{"id", "c1"}}), 1},
        {"collectibles off", [this] { variables().set("gameplay_collectibles_enabled", 0); },
         "onCollectibleItemTaken", tbl({{"id", "c1"}}), 0},
    };
    // Each pass undoes the one before it: toasts removed, both options on, the bar up. Only then
    // does setup() break a single condition, so a count of 0 can come from that condition alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const Toast& t : toasts().active) t.container->destroy();
        toasts().active.clear();
        variables().set("gameplay_achievements_enabled", 1);
        variables().set("gameplay_collectibles_enabled", 1);
        ui::hopaUI::create();
        c.setup();
        raise(c.list, c.params);
        EXPECT_EQ(toasts().active.size(), c.toasts);
        // Without the bar a toast still needs a parent, and hangs below the tree's root instead.
        if (c.toasts && !ui::hopaUI::isActive()) {
            EXPECT_EQ(toasts().active[0].container->parent()->parent(), &platform().tree.root());
        }
    }
}

TEST_F(NotificationsTest, TextsNameTheAchievementAndCountTheCollectibles) {
    achievement();
    EXPECT_EQ(label(toasts().active[0]).text("text"), "Unlocked: [c:F1F9A4]Novice[/c]");
    // The count in the text is the length of this list. It already holds c3 when the event for c3
    // is raised, so the toast says 3 and adds nothing for the event itself.
    variables().set("takenCollectibles",
                    table_text::write(tbl({tbl({{"id", "c1"}, {"slotted", 0}}),
                                           tbl({{"id", "c2"}, {"slotted", 0}}),
                                           tbl({{"id", "c3"}, {"slotted", 0}})})));
    raise("onCollectibleItemTaken", tbl({{"id", "c3"}}));
    EXPECT_EQ(label(toasts().active[1]).text("text"), "Found 3 of 10");
    raise("onDiaryEntryAdded", tbl({{"id", "d"}}));
    // The fixture's texts have no entry for this key, so the key is compared and not the text.
    EXPECT_EQ(label(toasts().active[2]).text("text_key"), "ui.NOTIFICATION_NEW_DIARY_ENTRY");
}

TEST_F(NotificationsTest, AClickOpensTheJournalAtTheToastsPage) {
    struct Case {
        const char* list;
        Value params;
        ui::journal::Location expected;
    };
    std::vector<Case> cases{
        {"onAchievementUnlocked", tbl({{"id", "mystery_master"}}), {"achievements", 1}},
        {"onAchievementUnlocked", tbl({{"id", "elephant_dreamer"}}), {"achievements", 2}},
        {"onCollectibleItemTaken", tbl({{"id", "c"}}), {"collectibles", 1}},
        {"onDiaryEntryAdded", tbl({{"id", "d"}}), {"diary", 1}},
    };
    // The four cases fit the four rows even if no click frees one, so back() is the toast just
    // raised. Each expected location differs from the one before it, so an opening left from the
    // previous case can't pass for a new one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.category);
        raise(c.list, c.params);
        toasts().active.back().container->child("button")->click();
        ASSERT_FALSE(ui::journal::state().opens.empty());
        EXPECT_EQ(ui::journal::state().opens.back(), c.expected);
    }
}

TEST_F(NotificationsTest, AClickOnAToastOpensNothingWhileABoxIsUp) {
    // A box the main menu opens in its window stands behind the toasts.
    ui::messageBox({.type = "genericDismissable", .text = "Choose"});
    // The toast still appears while the box is up; only its click is without effect.
    achievement();
    toasts().active.back().container->child("button")->click();
    EXPECT_TRUE(ui::journal::state().opens.empty());
}

TEST_F(NotificationsTest, DeveloperToastsComeOnlyInDeveloperMode) {
    test(false);
    EXPECT_TRUE(toasts().active.empty());
    platform().settings.set("developer_mode", 1);
    test(false);
    // Ten toasts are raised at once: four fill the rows and six wait. The sum is checked first, so
    // that none is lost between the two lists.
    EXPECT_EQ(toasts().active.size() + toasts().queued.size(), 10u);
    EXPECT_EQ(toasts().active.size(), 4u);
    Object& first = label(toasts().active[0]);
    EXPECT_TRUE(first.text("text").starts_with("Test notification [c:FFFF00]"));
    EXPECT_TRUE(first.text("text").ends_with("[/c] 1"));
}

}  // namespace
