// The journal's pages of achievements, collectibles and statistics: what each slot shows,
// the drops of newly taken collectibles in taking order, and the counters with their live
// refresh.
#include <gtest/gtest.h>

#include "game/foundation/objects/object_tree_helpers.h"
#include "game/gameplay/achievements.h"
#include "game/gameplay/collectibles.h"
#include "game/gameplay/journal.h"
#include "journal_fixture.h"
#include "platform/error.h"

namespace {

using platform::Object;

class JournalPages : public journal_test::JournalTest {
protected:
    // Looks through everything below the two page containers, the left one first. A missing name
    // throws with that name in the message, so callers can use the reference without a check.
    Object& page(const std::string& name) {
        for (const char* side : {"container_page_left", "container_page_right"})
            if (Object* found = getChildObjectByNameRecursive(book(side).get(), name))
                return *found;
        throw platform::ScriptError("no page object " + name);
    }
    std::size_t sounds(const char* name) { return platform().sounds.count(name); }
};

// A slot's name gives the side, the spread and the place on the page: right1_1 is on the right
// page of spread 1 and left2_1 on the left page of spread 2. That is why "elephant_dreamer"
// appears only after the curl is clicked.
TEST_F(JournalPages, AchievementsShowUnlockedOnesInColourOnTheirSpread) {
    gameAchievements::unlockAchievement("mystery_novice");
    gameAchievements::unlockAchievement("elephant_dreamer");
    gameAchievements::disableAchievement("tarnwick_maven");
    openBook({"achievements", 1});
    EXPECT_EQ(text("left_page_label"), "1");
    EXPECT_EQ(text("right_page_label"), "2");
    EXPECT_TRUE(shown("journal_page_curl_right"));
    Object& novice = page("achievement_description_right1_1");
    EXPECT_EQ(novice.text("text_key"), "ui.ACHIEVEMENT_UNLOCKED_MysteryNovice");
    EXPECT_EQ(page("achievement_title_right1_1").text("color"), "274F8C");
    EXPECT_EQ(page("achievement_image_right1_1").alpha(), 255);
    struct Case {
        const char* slot;
        const char* why;
    };
    // A disabled achievement must look the same as one never unlocked: a faint image, a title at
    // alpha 155 and a description key without "UNLOCKED".
    for (const Case& c : {Case{"left1_1", "disabled looks locked"}, Case{"left1_2", "locked"}}) {
        EXPECT_EQ(page(std::string("achievement_image_") + c.slot).alpha(),
                  ui::journal::achievements::LOCKED_ACHIEVEMENT_IMAGE_ALPHA)
            << c.why;
        EXPECT_EQ(page(std::string("achievement_title_") + c.slot).alpha(), 155) << c.why;
        EXPECT_EQ(page(std::string("achievement_description_") + c.slot)
                      .text("text_key")
                      .find("UNLOCKED"),
                  std::string::npos)
            << c.why;
    }
    book("journal_page_curl_right")->click();
    settle();
    EXPECT_EQ(text("left_page_label"), "3");
    EXPECT_FALSE(shown("journal_page_curl_right"));
    EXPECT_EQ(page("achievement_description_left2_1").text("text_key"),
              "ui.ACHIEVEMENT_UNLOCKED_ElephantDreamer");

    namespace pages = ui::journal::achievements;
    // These results are spreads, not printed page numbers: 2 is the spread labelled 3 on its left
    // page. An unknown id throws instead of falling back to the first spread.
    EXPECT_EQ(pages::getAchievementPage("mystery_master"), 1);
    EXPECT_EQ(pages::getAchievementPage("elephant_dreamer"), 2);
    EXPECT_THROW(pages::getAchievementPage("elephant_king"), platform::ScriptError);
}

// The ids are recorded out of chapter order, so the taking order differs from the order of the
// chapters.
TEST_F(JournalPages, NewCollectiblesDropInTakingOrderOnceAndThenStandInTheirSlots) {
    for (const char* id : {"chapter3.garden/collectible_garden", "chapter1.stage/collectible_stage",
                           "chapter2.office/collectible_office"})
        collectibles::recordCollectibleTaken(id);
    // Opened without openBook(), whose settling would play all the drops before they could be
    // timed.
    ui::journal::open(platform().tree.root(), {"collectibles", 1});
    // The list is empty before the first drop has sounded, so being slotted doesn't depend on the
    // drops having finished.
    EXPECT_TRUE(collectibles::getTakenUnslottedCollectibleIds().empty())
        << "slotted as soon as the drops are scheduled";
    struct Step {
        double until;
        std::size_t drops;
    };
    // The times bracket each drop: none by 0.45 s, the first by 0.55 s, then one more within each
    // further 0.3 s. They are absolute scene times, so nothing before this may use up time. The
    // loop also relies on this clock running on while the book holds the pause.
    for (const Step& s : {Step{0.45, 0}, Step{0.55, 1}, Step{0.85, 2}, Step{1.15, 3}}) {
        while (platform().scenes.time() < s.until) platform().step(0.01);
        EXPECT_EQ(sounds("ui.jigsaw_snap"), s.drops) << "at " << s.until << " s";
    }
    settle(3);
    EXPECT_EQ(page("collectible_garden").alpha(), 255);
    EXPECT_EQ(page("collectible_basement").alpha(), 0) << "not taken";
    // One sound for each slotted item, apart from the snap of its drop.
    EXPECT_EQ(sounds("ui.collectible_slotted"), 3u);
    ui::journal::close();
    settle();
    openBook({"collectibles", 1});
    EXPECT_EQ(page("collectible_office").alpha(), 255) << "at once the second time";
    // Still three snaps after the second opening: the items are shown in place without dropping
    // again.
    EXPECT_EQ(sounds("ui.jigsaw_snap"), 3u);
}

TEST_F(JournalPages, StatisticsShowTheCountersTheGameKeepsAndRefreshTheTime) {
    struct Counter {
        const char* var;
        double value;
    };
    for (const Counter& c :
         {Counter{"play_time", 3725}, Counter{"clicks_count", 12}, Counter{"hints_count", 4},
          Counter{"minigames_solved_count", 7}, Counter{"minigames_skipped_count", 2}})
        variables().set(c.var, c.value);
    // Achievements and collectibles have no counter set above; their lines are counted from what
    // has been unlocked and taken.
    gameAchievements::unlockAchievement("mystery_novice");
    collectibles::recordCollectibleTaken("chapter1.stage/collectible_stage");
    openBook({"info", 1});
    struct Case {
        const char* label;
        const char* shows;
    };
    // The totals 11, 10 and 13 come from the game's own content, so adding an achievement, a
    // collectible or a puzzle changes these texts.
    const std::vector<Case> cases{
        {"info_label_difficulty", "Difficulty: [c:274F8C]Custom[/c]"},
        {"info_label_achievements", "Achievements: [c:274F8C]1 / 11[/c]"},
        {"info_label_time", "Time played: [c:274F8C]01:02:05[/c]"},
        {"info_label_clicks", "Clicks: [c:274F8C]12[/c]"},
        {"info_label_hints", "Hints used: [c:274F8C]4[/c]"},
        {"info_label_collectibles", "Collectibles: [c:274F8C]1 / 10[/c]"},
        {"info_label_minigames_solved", "Puzzles solved: [c:274F8C]7 / 13[/c]"},
        {"info_label_minigames_skipped", "Puzzles skipped: [c:274F8C]2[/c]"},
    };
    for (const Case& c : cases) EXPECT_EQ(page(c.label).text("text"), c.shows) << c.label;
    // The page stays open while the variables change, so the new texts can only come from its own
    // refresh, which has to happen within 0.2 s.
    variables().set("play_time", 3726);
    variables().set("clicks_count", 13);
    settle(0.2);
    EXPECT_EQ(page("info_label_time").text("text"), "Time played: [c:274F8C]01:02:06[/c]");
    EXPECT_EQ(page("info_label_clicks").text("text"), "Clicks: [c:274F8C]13[/c]");
    platform().log.setDebug(true);  // the developer's log line
    ui::journal::close();
    settle();
    // The refresh must end with the book; otherwise it would go on working for labels that are
    // gone.
    EXPECT_TRUE(logged("stopped updateElapsedTimeAndClicks"));
    platform().log.setDebug(false);

    // The device is set before the book opens again, because the wording is checked on a newly
    // built page: the same counter now reads "Taps" instead of "Clicks".
    platform().device.setIdiom("tablet");
    openBook({"info", 1});
    EXPECT_EQ(page("info_label_clicks").text("text"), "Taps: [c:274F8C]13[/c]");
}

// Hours aren't cut at a day or at two digits: 360000 seconds give 100:00:00. Fractions are
// dropped, not rounded, so 61.9 seconds still show as 00:01:01.
TEST(PlayTime, IsShownInHoursMinutesAndSecondsWithoutWrapping) {
    struct Case {
        double seconds;
        const char* shown;
    };
    for (const Case& c : {Case{0, "00:00:00"}, Case{59, "00:00:59"}, Case{3725, "01:02:05"},
                          Case{360000, "100:00:00"}, Case{61.9, "00:01:01"}})
        EXPECT_EQ(ui::journal::info::formatPlayTime(c.seconds), c.shown) << c.seconds;
}

}  // namespace
