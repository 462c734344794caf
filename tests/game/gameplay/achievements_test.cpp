// Achievements: each rule that earns one (in a table of cases), the states that refuse an
// unlock, the toast once per unlock, and the store name.
#include "game/gameplay/achievements.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "game/core/listener.h"
#include "game/gameplay/collectibles.h"
#include "game/gameplay/journal_diary.h"
#include "journal_fixture.h"
#include "platform/error.h"

namespace {

using platform::Value;
namespace ach = gameAchievements;

// Plays the game's events by hand: a test sets the variables a rule reads, raises the event the
// rule listens to, then compares the stored unlocks with the toasts. The two are recorded apart,
// since a silent unlock is stored without a toast.
class Achievements : public journal_test::JournalTest {
protected:
    Achievements() {
        ach::initAchievementTracking();
        // Stands in as a listener for the unlock event and keeps the id from its table, one entry
        // per call and in order, so a repeated toast shows up as a second entry.
        listener::register_(listener::eventLists(), "onAchievementUnlocked",
                            [this](const Value& param) {
                                toasts.emplace_back(param.asTable()->get("id").asText());
                                return Value();
                            });
    }
    // Asks for every known id, so a comparison with the result also catches an achievement that
    // was unlocked without being expected.
    std::set<std::string> unlocked() {
        std::set<std::string> out;
        for (const std::string& id : ach::getAchievementIds())
            if (ach::isAchievementUnlocked(id)) out.insert(id);
        return out;
    }
    // Changing a counter alone earns nothing in these tests. The rules run when the event is
    // raised, so the variable has to be set first.
    void raise(const char* list) { listener::call(listener::eventLists().find(list), {}); }
    // The values go by position: v[0] is hint_skip_speed and v[4] is tutorial_enabled. The order
    // of names must match kHard and kMedium.
    void setPreset(std::array<int, 5> v) {
        const char* names[] = {"hint_skip_speed", "combiner_hints_enabled",
                               "map_objectives_enabled", "sparkles_enabled", "tutorial_enabled"};
        for (int i = 0; i < 5; ++i) variables().set(names[i], v[i]);
    }
    // Records n different ids, from collectible_0 to collectible_(n-1), without raising the event,
    // which the caller does once at the end.
    void takeCollectibles(int n) {
        for (int i = 0; i < n; ++i)
            collectibles::recordCollectibleTaken("test.c/collectible_" + std::to_string(i));
    }
    std::vector<std::string> toasts;
};

// The two presets differ in the first three values, and the last two are 0 in both.
constexpr std::array<int, 5> kHard{1, 0, 0, 0, 0};
constexpr std::array<int, 5> kMedium{2, 1, 1, 0, 0};

// Each case plays on the same game after a reset of the records, and must produce exactly its set:
// nothing below a threshold, and everything up to it when the count jumps there at once.
TEST_F(Achievements, EachRuleEarnsItsAchievementAtLeastAtItsThreshold) {
    struct Case {
        const char* rule;
        // Kept as a function so that it runs inside the loop, after the reset, and not while the
        // table is built.
        std::function<void()> play;
        std::set<std::string> earned;
    };
    // Returns the play for one count. The count is copied into the inner function, which is called
    // later. The rules see only the total: solved(9) raises one event and earns three achievements
    // together.
    auto solved = [this](int count) {
        return [this, count] {
            variables().set("minigames_solved_count", count);
            raise("onMinigameSolved");
        };
    };
    auto taken = [this](int count) {
        return [this, count] {
            takeCollectibles(count);
            raise("onCollectibleItemTaken");
        };
    };
    // The minigame rows stand on both sides of a threshold: 4 earns no more than 1 does, 5 adds
    // mystery_tracker, 12 earns no more than 9, and 13 adds mystery_master.
    const std::vector<Case> cases{
        {"no minigame yet", solved(0), {}},
        {"the first minigame", solved(1), {"mystery_novice"}},
        {"four minigames", solved(4), {"mystery_novice"}},
        {"the fifth minigame", solved(5), {"mystery_novice", "mystery_tracker"}},
        {"the ninth minigame", solved(9), {"mystery_novice", "mystery_tracker", "mystery_expert"}},
        {"the twelfth minigame",
         solved(12),
         {"mystery_novice", "mystery_tracker", "mystery_expert"}},
        {"the thirteenth minigame",
         solved(13),
         {"mystery_novice", "mystery_tracker", "mystery_expert", "mystery_master"}},
        {"a count past the last threshold",
         solved(14),
         {"mystery_novice", "mystery_tracker", "mystery_expert", "mystery_master"}},
        {"a skipped minigame earns nothing",
         [this] {
             // Skipped games have a counter of their own. Even 13 of them, the number that would
             // earn mystery_master if solved, give nothing, although the solved count still stands
             // at 14 from the case before.
             variables().set("minigames_skipped_count", 13);
             raise("onMinigameSkipped");
         },
         {}},
        {"the first collectible", taken(1), {"elephant_dreamer"}},
        {"the fifth collectible", taken(5), {"elephant_dreamer", "elephant_collector"}},
        {"every collectible",
         taken(collectibles::TOTAL_COLLECTIBLES),
         {"elephant_dreamer", "elephant_collector", "elephant_master"}},
        {"the game finished", [] { ach::grantGameFinished(); }, {"tarnwick_maven"}},
        {"finished at hard",
         [this] {
             // At hard the call closes nothing that hard can earn, so the grant after it succeeds.
             setPreset(kHard);
             ach::disableHigherTierAchievements();
             ach::grantGameFinishedAtHard();
         },
         {"dashing_hero"}},
        {"begun at medium, finished at hard",
         [this] {
             // The call at medium disables the hard achievement. Going back to hard and calling
             // again does not reopen it, so the grant is refused.
             setPreset(kMedium);
             ach::disableHigherTierAchievements();
             setPreset(kHard);
             ach::disableHigherTierAchievements();
             ach::grantGameFinishedAtHard();
         },
         {}},
        {"finished at medium",
         [this] {
             // No disabling call here: the grant itself looks at the preset in force and refuses.
             setPreset(kMedium);
             ach::grantGameFinishedAtHard();
         },
         {}},
        {"finished without a hint",
         [] { ach::grantGameFinishedWithoutHints(); },
         {"silent_witness"}},
        {"finished with a hint",
         [this] {
             // A single hint is enough to lose this one. The reset before the next case sets the
             // count back to 0.
             variables().set("hints_count", 1);
             ach::grantGameFinishedWithoutHints();
         },
         {}},
        {"every diary entry but the unreachable one",
         [] {
             // "man" is left out and the achievement is still earned, so the check must not wait
             // for that entry.
             for (const std::string& id : ui::journal::diary::entryPool().ids)
                 if (id != "man") ui::journal::addDiaryEntry(id);
             ach::grantAllDiaryEntries();
         },
         {"memoir_dealer"}},
        {"a diary entry left locked",
         [] {
             // Skips the first entry that is neither "intro", which the reset has already
             // unlocked, nor "man", which does not count. "man" itself is added here and does not
             // make up for the missing one.
             bool left = false;  // one entry that a scene unlocks stays locked
             for (const std::string& id : ui::journal::diary::entryPool().ids) {
                 if (!left && id != "intro" && id != "man") {
                     left = true;
                     continue;
                 }
                 ui::journal::addDiaryEntry(id);
             }
             ach::grantAllDiaryEntries();
         },
         {}},
    };
    for (const Case& c : cases) {
        // Both records are tables written as text, so "{}" empties them.
        for (const char* var : {"unlockedAchievements", "takenCollectibles"})
            variables().set(var, "{}");
        // The diary starts with its first entry unlocked but not yet seen.
        variables().set("diaryUnlockedEntries", "{{id='intro', seen=0}}");
        variables().set("hints_count", 0);
        toasts.clear();
        c.play();
        EXPECT_EQ(unlocked(), c.earned) << c.rule;
        EXPECT_EQ(std::set<std::string>(toasts.begin(), toasts.end()), c.earned) << c.rule;
        // The set above swallows repeats, so only the size shows that no achievement was announced
        // twice.
        EXPECT_EQ(toasts.size(), c.earned.size()) << c.rule << ": one toast each";
    }
}

// Walks one game through the states of an achievement: unlocked, silently unlocked, disabled, and
// forced by debugging. The steps build on each other, so their order matters for the counts.
TEST_F(Achievements, AnUnlockHappensOnceAndADisabledOneNeverAndNeitherCounts) {
    EXPECT_TRUE(ach::unlockAchievement("mystery_novice"));
    EXPECT_FALSE(ach::unlockAchievement("mystery_novice"));
    EXPECT_TRUE(
        logged("WARNING: unlockAchievement: achievement \"mystery_novice\" is already "
               "unlocked."));
    variables().set("minigames_solved_count", 1);
    raise("onMinigameSolved");  // the threshold again: not asked twice
    EXPECT_EQ(toasts, std::vector<std::string>{"mystery_novice"});

    EXPECT_TRUE(ach::unlockAchievement("mystery_expert", true)) << "silent: stored, no toast";
    EXPECT_EQ(toasts.size(), 1u);

    // Disabling works on an achievement that is already unlocked and takes it out of the count.
    ach::disableAchievement("mystery_novice");
    EXPECT_FALSE(ach::unlockAchievement("mystery_novice"));
    EXPECT_TRUE(logged("cannot be unlocked because it has previously been disabled"));
    platform().log.setDebug(true);
    ach::debugForceAchievementStateIdiom("elephant_master", "debug_temp_locked");
    EXPECT_EQ(ach::getAchievementStateIdiom("mystery_novice"), "disabled");
    // The one left is mystery_expert, unlocked silently above: mystery_novice is now disabled and
    // elephant_master has only a debug state.
    EXPECT_EQ(ach::getUnlockedAchievementsCount(), 1) << "neither disabled nor debug states";
    // A debug state does not block a real unlock, which replaces it and logs what was there.
    EXPECT_TRUE(ach::unlockAchievement("elephant_master"));
    EXPECT_TRUE(
        logged("already has the following state which will now be overridden: "
               "debug_temp_locked"));

    // Switching away from hard closes the hard achievement for good.
    setPreset(kHard);
    ach::disableHigherTierAchievements();
    // No value means that nothing is recorded: still locked, but open to be earned.
    EXPECT_EQ(ach::getAchievementStateIdiom("dashing_hero"), std::nullopt);
    setPreset(kMedium);
    ach::disableHigherTierAchievements();
    setPreset(kHard);
    ach::disableHigherTierAchievements();
    EXPECT_EQ(ach::getAchievementStateIdiom("dashing_hero"), "disabled");

    // An id outside the known ones is an error and not a plain false, so a misspelt name in a
    // script cannot go unnoticed.
    EXPECT_THROW(ach::unlockAchievement("mystery_apprentice"), platform::ScriptError);
    variables().set("unlockedAchievements", "not a table");
    EXPECT_EQ(ach::getUnlockedAchievementsCount(), 0) << "an unreadable record locks all";
}

// Off Android the id is used as it is. With the Amazon application id, that id goes in front with
// a dot. Otherwise the name comes from a list of Google Play ids, and one that is not found gives
// no value and a log line.
TEST_F(Achievements, TheStoreNameIsTheIdButOnAndroid) {
    platform::Device& device = platform().device;
    EXPECT_EQ(ui::getFullAchievementName("mystery_novice"), "mystery_novice");
    device.setPlatformName("android");
    device.setApplicationId("com.hopa.game.amazon");
    EXPECT_EQ(ui::getFullAchievementName("mystery_novice"), "com.hopa.game.amazon.mystery_novice");
    device.setApplicationId("com.hopa.game");
    EXPECT_EQ(ui::getFullAchievementName("mystery_novice"), std::nullopt);
    EXPECT_TRUE(logged("Could not find fitting Google Play achievement ID for: mystery_novice"));
}

}  // namespace
