// The minigame frame: its required hooks, the description, the progress polled at most
// every 0.1 s and eased, the skip charge (its times, its pause) and the counting of solves
// and skips when the player leaves.
#include "game/gameplay/minigame_ui.h"

#include <gtest/gtest.h>

#include <string>

#include "game/core/listener.h"
#include "game/frontend/box_fixture.h"
#include "platform/error.h"

namespace {

using platform::Object;
namespace mui = ui::minigameUI;

// A puzzle scene whose entry point builds the frame with the test's hooks.
class PuzzleScene : public platform::Scene {
public:
    // The function runs on each activation, so it is called again when the scene is reset and not
    // just on the first visit.
    explicit PuzzleScene(std::function<void()> entry) : entry_(std::move(entry)) {}
    void activate(const std::string&, const std::string&) override { entry_(); }

private:
    std::function<void()> entry_;
};

// Gives both puzzle scenes the same hooks and counts what the frame calls and raises. Two puzzles
// are needed because leaving for another puzzle is treated differently from leaving for a room.
class MinigameFrameTest : public box_test::BoxTest {
protected:
    MinigameFrameTest() {
        testing_support::copyGameData(dir_, "ui/layout/ui/minigameUI.layout");
        for (const char* name : {"test.RoomMinigame", "test.OtherMinigame"})
            game_.registerScene(name, [this] {
                // The hooks point back to this fixture, so they read and count in its fields; the
                // fixture has to outlive the scenes.
                return std::make_unique<PuzzleScene>([this] { mui::create(hooks()); });
            });
        for (const char* list : {"onMinigameSolved", "onMinigameSkipped"})
            listener::register_(listener::eventLists(), list, [this, list](const platform::Value&) {
                ++raised[list];
                return platform::Value();
            });
    }
    mui::MinigameSceneHooks hooks() {
        return {.OnBack = [] {},
                .OnSkip = [this] { ++skips; },
                .OnUpdateProgress =
                    [this] {
                        ++polls;
                        // Read at the time of each poll, so a test can change the progress while
                        // the frame is running.
                        return progress;
                    }};
    }
    void frames(double seconds) {
        // The small tolerance absorbs the rounding of repeated 0.05 steps. Without it a sum just
        // below the target would add one frame too many, which matters where polls are counted.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) platform().step(0.05);
    }
    double count(const char* var) { return variables().getNumber(var); }
    // Dereferenced without a check, so the frame has to be up and the name has to exist in its
    // layout.
    Object& control(const char* name) { return *mui::state().obj(name, false); }

    double progress = 0;
    int polls = 0, skips = 0;
    std::map<std::string, int> raised;
};

TEST_F(MinigameFrameTest, APuzzleWithoutARequiredHookIsRefusedByName) {
    struct Case {
        const char* hook;
        mui::MinigameSceneHooks hooks;
    };
    // Each case leaves out exactly one hook, so the name in the error can only come from that gap.
    const Case cases[] = {
        {"OnBack", {.OnSkip = [] {}, .OnUpdateProgress = [] { return 0.0; }}},
        {"OnSkip", {.OnBack = [] {}, .OnUpdateProgress = [] { return 0.0; }}},
        {"OnUpdateProgress", {.OnBack = [] {}, .OnSkip = [] {}}},
    };
    for (const Case& c : cases) {
        try {
            mui::create(c.hooks);
            ADD_FAILURE() << c.hook << " not refused";
        } catch (const platform::ScriptError& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("function ") + c.hook + " must be defined in a minigame!");
        }
        // Clears whatever the refused create() set up, so the next case starts without a frame.
        mui::destroy();
    }
}

TEST_F(MinigameFrameTest, TheFrameShowsTheDescriptionAndEasesTheProgressBetweenPolls) {
    variables().set("map_available", 0);
    enter("test.RoomMinigame");
    ASSERT_TRUE(mui::isActive());
    // The key is built from the scene's name: "test.RoomMinigame" gives the prefix "test" and the
    // name in capitals.
    EXPECT_EQ(control("minigame_desc_label").text("text_key"), "test.MINIGAME_DESC_ROOMMINIGAME");
    EXPECT_EQ(control("btn_map").alpha(), 0);
    const int first = polls;
    EXPECT_GE(first, 1) << "the first frame polls at once";
    progress = 1;
    platform().step(0.05);
    // One frame of 0.05 s stays below the polling interval; the second one reaches 0.1 s and
    // polls.
    EXPECT_EQ(polls, first) << "no poll before 0.1 s";
    platform().step(0.05);
    EXPECT_EQ(polls, first + 1);
    frames(0.9);
    // The new target 1 was read about 0.9 s ago. At half a bar a second the bar has come to about
    // 0.45, although the puzzle already reports full progress.
    const double shown = control("minigame_progressbar").number("progress");
    EXPECT_GT(shown, 0.4);
    EXPECT_LT(shown, 0.6) << "half a bar a second";
    // One second has passed since the first count, which allows ten polls; the bound leaves room
    // for one more.
    EXPECT_LE(polls, first + 11);

    control("btn_menu").click();
    EXPECT_TRUE(platform().scenes.isPaused()) << "the pause menu opened";
    EXPECT_EQ(platform().sounds.count("ui.pauseMenu_button"), 1u);
}

// Speeds 1, 2 and 3 charge in 90, 60 and 30 seconds.
TEST_F(MinigameFrameTest, TheSkipChargesByTheHintSpeedAndHoldsStillWhilePaused) {
    struct Case {
        int speed;
        double seconds;
    };
    for (const Case& c : {Case{1, 90}, Case{2, 60}, Case{3, 30}}) {
        variables().set("hint_skip_speed", c.speed);
        EXPECT_EQ(mui::getSkipFillDuration(), c.seconds);
    }
    platform().log.setDebug(true);
    // The speed is still 3 from the last case, which would give 30; debug logging shortens the
    // charge to 3 seconds.
    EXPECT_EQ(mui::getSkipFillDuration(), 3);
    platform().log.setDebug(false);

    variables().set("hint_skip_speed", 3);
    enter("test.RoomMinigame");
    frames(10);
    platform().scenes.pause();
    // Taken after the pause begins, so that the 20 seconds of paused frames can be compared with
    // it exactly.
    const double charged = mui::state().skip_fill_timer;
    frames(20);
    EXPECT_EQ(mui::state().skip_fill_timer, charged) << "still while paused";
    control("skipbar_frame").click();
    EXPECT_FALSE(ui::isMessageBoxActive()) << "not charged: refused";
    EXPECT_TRUE(logged("Aborting use of minigame skip tool, skip not full yet."));
    platform().scenes.unpause();
    // With the 10 seconds before the pause this makes 31, just past the 30 needed. The paused time
    // adds nothing.
    frames(21);
    EXPECT_TRUE(mui::isSkipCharged());
    EXPECT_EQ(platform().sounds.count("ui.pickupItem_default"), 1u);
}

TEST_F(MinigameFrameTest, TwoSkipsCountOnceAndAResetKeepsTheInstance) {
    platform().log.setDebug(true);  // a charge of 3 s
    enter("test.RoomMinigame");
    frames(3.5);
    ASSERT_TRUE(mui::isSkipCharged());
    platform().scenes.reset();  // the entry point builds the frame again
    // A step of no length lets the reset take effect without adding charge. A fresh instance would
    // need 3 seconds, so being charged here means the old one was kept.
    platform().step(0);
    EXPECT_TRUE(mui::isSkipCharged()) << "the instance goes on";
    // The test's OnSkip doesn't leave the puzzle, so the skip can be confirmed a second time. Hook
    // and event run both times, but the counter goes up once for the instance.
    for (int i = 0; i < 2; ++i) {
        control("skipbar_frame").click();
        settle();
        box("yes_button")->click();
    }
    EXPECT_EQ(count("minigames_skipped_count"), 1);
    EXPECT_EQ(raised["onMinigameSkipped"], 2);
    EXPECT_EQ(skips, 2);
    // Full progress on leaving would count as a solve, had the puzzle not been skipped.
    progress = 1;
    enter("test.Room");
    EXPECT_EQ(count("minigames_solved_count"), 0) << "a skipped puzzle is never also solved";
    EXPECT_FALSE(mui::isActive());
}

TEST_F(MinigameFrameTest, LeavingCountsASolveOnlyAtFullProgressAndNotIntoAnotherPuzzle) {
    struct Case {
        double progress;
        const char* next;
        double solved;
    };
    // 0.99 falls short, while 1.3 is past the end and still counts as full. The middle case is
    // full too but leads to another puzzle, so nothing is counted.
    const Case cases[] = {
        {0.99, "test.Room", 0},
        {1.3, "test.OtherMinigame", 0},
        {1.3, "test.Room", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.next) + " " + std::to_string(c.progress));
        // The counter and the events carry over between cases, so both are cleared before each
        // one.
        variables().set("minigames_solved_count", 0);
        raised.clear();
        progress = c.progress;
        enter("test.RoomMinigame");
        // Long enough for a poll to read this case's progress before the player leaves.
        frames(0.2);
        platform().scenes.switchTo(c.next, "fade", 0.5);
        // Covers the fade of 0.5 s, so the change of scene is complete when the counts are read.
        frames(1);
        EXPECT_EQ(count("minigames_solved_count"), c.solved);
        // The event goes hand in hand with the counter: it is raised once for a counted solve and
        // not at all otherwise.
        EXPECT_EQ(raised["onMinigameSolved"], c.solved);
    }
}

}  // namespace
