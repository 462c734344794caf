// A trivial puzzle behind the minigame contract, driven through the contract alone as the
// minigame frame drives it: progress polls, back, skip and reset, and the completion that
// writes the result and leads on.
#include "game/minigames/minigame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

#include "game/conductor/entry_points.h"
#include "game/core/event_helpers.h"
#include "support/game_test.h"

namespace {

using testing_support::advance;

// Checked at compile time: the contract must keep at least one pure virtual method, so it can only
// be used through a puzzle that implements it.
static_assert(std::is_abstract_v<minigames::Minigame>);

// Three presses solve it. A press counter in the scene, so every entry starts afresh.
class PressMinigame : public platform::Scene, public minigames::Minigame {
public:
    explicit PressMinigame(bool resets_in_place) : resets_in_place_(resets_in_place) {}
    void activate(const std::string&, const std::string&) override {}

    void press() {
        // The test is for equality, so the completion runs on the third press exactly; a fourth
        // press would raise the progress to 4/3 without completing again.
        if (++presses_ == kPresses) OnSolved(false);
    }

    void OnBack() override { game::platform().scenes.switchTo(parentScene()); }
    void OnSkip() override { OnSolved(true); }
    // The cast keeps the division from being an integer one, which would read 0 after one or two
    // presses.
    double OnUpdateProgress() override { return double(presses_) / kPresses; }
    bool OnMinigameReset() override {
        // The qualified name runs the base class's answer; an unqualified call would come back to
        // this override and recurse without end.
        if (!resets_in_place_) return Minigame::OnMinigameReset();
        presses_ = 0;
        return true;
    }

    // Play and skip both end here. The scene is locked and the result written at once; only the
    // switch waits for the delay.
    void OnSolved(bool skipped) override {
        if (skipped) presses_ = kPresses;  // shows the solved state
        platform::Platform& p = game::platform();
        p.scenes.lock();
        const minigames::MinigameResult done = result();
        p.variables.set(done.variable, done.value, true);
        const minigames::MinigameExit exit = leadsTo();
        // The callback holds its own copy of the exit and no pointer to the puzzle, so it reads no
        // member of the scene when it runs. It unlocks before it asks for the switch.
        event::delayedEvent(
            [exit] {
                game::platform().scenes.unlock();
                game::platform().scenes.switchTo(exit.scene, "fade", exit.fade.value_or(0.5));
            },
            exit.delay);
    }
    minigames::MinigameResult result() const override { return {"tray_minigame_solved", 1}; }
    // A delay of 1 second, then a fade of 2; the times the tests advance by are built on these two
    // numbers.
    minigames::MinigameExit leadsTo() const override { return {"Hall", 1, 2}; }
    std::string parentScene() const override { return "Hall"; }

private:
    static constexpr int kPresses = 3;
    const bool resets_in_place_;
    int presses_ = 0;
};

class MinigameContract : public testing_support::GameTest {
protected:
    explicit MinigameContract(bool resets_in_place = false) {
        variables().declare("tray_minigame_solved", 0);
        game_.registerScene("test.Hall",
                            [] { return std::make_unique<testing_support::EmptyScene>(); });
        // The flag is captured by value because the factory runs again at each later entry, after
        // the constructor's parameter is gone.
        game_.registerScene("test.TrayMinigame", [resets_in_place] {
            return std::make_unique<PressMinigame>(resets_in_place);
        });
        game::installEntryPoints();
        platform().start();
        enter("test.TrayMinigame");
    }

    // The cast is to a reference, so it throws std::bad_cast once another scene, such as the hall,
    // is current.
    PressMinigame& puzzle() { return dynamic_cast<PressMinigame&>(*platform().scenes.current()); }
    minigames::Minigame& contract() { return puzzle(); }
    double solved() { return variables().getNumber("tray_minigame_solved"); }
};

TEST_F(MinigameContract, PlayOrSkipWritesTheResultAndLeadsOnAfterTheDelay) {
    struct Case {
        const char* name;
        int presses;  // by play before the frame's skip, if any
        bool skip;
    };
    const Case cases[] = {
        {"solved by play", 3, false}, {"skipped at once", 0, true}, {"skipped half way", 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture: without this, the 1 left by the case before would satisfy
        // the check of the result.
        variables().set("tray_minigame_solved", 0, true);
        enter("test.TrayMinigame");
        EXPECT_DOUBLE_EQ(contract().OnUpdateProgress(), 0);
        for (int i = 0; i < c.presses; ++i) puzzle().press();
        EXPECT_DOUBLE_EQ(contract().OnUpdateProgress(), c.presses / 3.0);
        if (c.skip) contract().OnSkip();

        EXPECT_DOUBLE_EQ(contract().OnUpdateProgress(), 1) << "reads solved before the switch";
        EXPECT_EQ(solved(), 1);
        EXPECT_TRUE(platform().scenes.isLocked());
        advance(0.9, 0.1);
        EXPECT_EQ(platform().scenes.currentName(), "test.TrayMinigame");
        // 0.9 + 0.2 = 1.1 seconds passes the 1 second delay, and the 2 more cover the fade.
        advance(0.2 + 2, 0.1);
        EXPECT_EQ(platform().scenes.currentName(), "test.Hall");
        advance(1, 0.1);  // the fade ends
    }
}

TEST_F(MinigameContract, BackLeavesForTheParentWithoutAResult) {
    puzzle().press();
    contract().OnBack();
    advance(1, 0.1);
    EXPECT_EQ(platform().scenes.currentName(), "test.Hall");
    EXPECT_EQ(solved(), 0);
}

class MinigameResetInPlace : public MinigameContract {
protected:
    // The choice goes through the base constructor because that is where the scene is registered
    // and entered.
    MinigameResetInPlace() : MinigameContract(true) {}
};

TEST_F(MinigameContract, ResetIsTheFramesByDefault) {
    puzzle().press();
    EXPECT_FALSE(contract().OnMinigameReset()) << "the frame reloads the scene";
    // The refused reset leaves the count alone, so the one press still reads as a third.
    EXPECT_DOUBLE_EQ(contract().OnUpdateProgress(), 1 / 3.0);
}

TEST_F(MinigameResetInPlace, ResetRestartsThePuzzleInPlace) {
    puzzle().press();
    EXPECT_TRUE(contract().OnMinigameReset());
    EXPECT_DOUBLE_EQ(contract().OnUpdateProgress(), 0);
}

// The helpers a completion is written with: the result is written at once, and the lock the
// completion holds ends as the switch is asked, so it does not carry into the next scene.
TEST_F(MinigameContract, TheCompletionHelpersWriteTheResultAndLeaveUnlocked) {
    // The test takes the lock itself, in place of a puzzle's own completion, to see when leaveFor
    // gives it up.
    platform().scenes.lock();
    minigames::writeResult(contract());
    minigames::leaveFor({"Hall", 1, 2});
    EXPECT_EQ(solved(), 1);
    advance(0.9, 0.1);
    EXPECT_TRUE(platform().scenes.isLocked());
    EXPECT_FALSE(platform().scenes.inTransition());
    // This step crosses the 1 second mark: at 1.1 seconds the lock is gone while the fade still
    // runs.
    advance(0.2, 0.1);
    EXPECT_FALSE(platform().scenes.isLocked());
    EXPECT_TRUE(platform().scenes.inTransition()) << "the transition keeps the clicks off";
    advance(2, 0.1);
    EXPECT_EQ(platform().scenes.currentName(), "test.Hall");
    EXPECT_FALSE(platform().scenes.isLocked());
}

}  // namespace
