// The tutorial's runner: its poll, the active step's life, its errors, its end at a scene
// change and the runtime's new run, its completion, and the hovering step message.
#include "game/gameplay/hopa_tutorial.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/event_manager.h"
#include "game/frontend/game_ui.h"
#include "game/gameplay/tutorial_fixture.h"
#include "game/gameplay/tutorial_focus.h"
#include "support/errors.h"

namespace {

using hopaTutorial::HopaTutorial;
using hopaTutorial::TutorialFlow;
using testing_support::errorOf;

// The tests start a run by hand or by entering a scene, step frames, then read the run object, the
// shared hopaTutorial state and the message in the tree. The running tutorial is shared by the
// whole module, so a second start is refused while one is active, and forceStop has to come
// between two runs in one test. Steps are called from inside later frames and read their flags
// through pointers, so those flags must outlive the run.
class TutorialRunner : public tutorial_test::TutorialTest {
protected:
    // Entering the harbor starts no run by itself, because the test has not opted in; the first
    // forceStop of the misuse test and each hand-made start rely on that.
    TutorialRunner() { enter("chapter2.Harbor"); }
    // When run refuses the flow its error passes straight out of here, which is what errorOf
    // catches. A caller may drop the returned pointer and the run still goes on, as the polling
    // test shows.
    std::shared_ptr<HopaTutorial> start(TutorialFlow flow) {
        auto run = std::make_shared<HopaTutorial>();
        run->run(std::move(flow));
        return run;
    }
};

// The one step is not relevant at any time, so each poll has to ask it again and the number of its
// calls is the number of polls.
TEST_F(TutorialRunner, ItPollsAboutTenTimesASecondAndAtMostOncePerFrame) {
    int polls = 0;
    start({[&]() -> std::optional<int> {
        ++polls;
        return hopaTutorial::STEP_NOT_RELEVANT;
    }});
    advance(0.05);
    EXPECT_EQ(polls, 0) << "the first poll comes about 0.1 s after the start";
    // This brings the total to one second. Polls happen on frames, so an interval can run a little
    // over 0.1 s, and the count is held to a range instead of exactly ten.
    advance(0.95);
    EXPECT_GE(polls, 8);
    EXPECT_LE(polls, 10);
    polls = 0;
    // Each 0.25 s frame spans two and a half periods, yet polls that were missed are not made up:
    // five frames give five polls, not twelve.
    for (int frame = 0; frame < 5; ++frame) p().step(0.25);  // slower frames than the period
    EXPECT_EQ(polls, 5);
    p().scenes.pause();  // the map, the journal and the pause menu pause the platform
    polls = 0;
    advance(1);
    EXPECT_GE(polls, 8) << "it polls on while paused";
}

// Both steps are relevant from the start, so the first in the list wins. The test then steers them
// from outside by changing the flags the steps point to.
TEST_F(TutorialRunner, AStepEndsWithItsConditionAndTheNextMayStartInTheSamePoll) {
    bool first_relevant = true, first_done = false, second_relevant = true, second_done = false;
    int first = 0, second = 0, callbacks = 0;
    const auto run = start({stepWhile(&first_relevant, &first_done, &first),
                            stepWhile(&second_relevant, &second_done, &second)});
    advance(0.2);
    // The index counts from 1, and 0 means that no step is active.
    ASSERT_EQ(run->active_step_index, 1);
    EXPECT_TRUE(hopaTutorial::isModal());
    EXPECT_FALSE(ui::gameUI::canOpenPauseMenu());
    // A callback, a blocker and a message are attached to the active step, so that the checks
    // after its end can tell that each was dealt with.
    hopaTutorial::state().stepEndCallback = [&] { ++callbacks; };
    hopaTutorial::setClickBlocker(platform::Value(&p().tree.root()));
    hopaTutorial::popupMessage("ui.TUTORIAL_STEP_MAP", "center");
    advance(0.5);
    EXPECT_EQ(first, 1) << "an active step is not called again";

    // Its end test holds: the blocker and message go, the callback runs once, and the
    // second step takes over in that poll; the first is no longer relevant.
    first_done = true;
    // Were the first step still relevant, it would be picked again ahead of the second, as it was
    // at the start.
    first_relevant = false;
    // Single frames let the loop stop at the very poll that changes the index. Had the run passed
    // through 0 between the steps, the loop would leave with 0 and the next check would fail.
    // Twelve frames are 0.2 s, about two polls, and keep a stuck run from looping forever.
    int step_polls = 0;
    while (run->active_step_index == 1 && step_polls++ < 12) p().step(1.0 / 60);
    EXPECT_EQ(run->active_step_index, 2);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(hopaTutorial::isClickBlockerActive());
    EXPECT_FALSE(game::tutorialFocusState().focus);
    EXPECT_EQ(message(), nullptr);
    EXPECT_EQ(second, 1);

    // Between steps the tutorial is not modal; the end test runs while the scene is locked,
    // but no step starts until the scene is interactable again.
    second_done = true;
    second_relevant = false;
    // The lock comes before the poll that ends the second step, so the end is seen on a locked
    // scene.
    p().scenes.lock();
    advance(0.2);
    EXPECT_EQ(run->active_step_index, 0);
    EXPECT_FALSE(hopaTutorial::isModal());
    first_relevant = true;
    advance(0.5);
    EXPECT_EQ(run->active_step_index, 0) << "started on a locked scene";
    p().scenes.unlock();
    advance(0.2);
    // The first step is active for a second time: having ended once does not bar a step from the
    // same run.
    EXPECT_EQ(run->active_step_index, 1);
}

TEST_F(TutorialRunner, ItsMisusesAndBrokenStepsRaiseTheirErrors) {
    // One flag serves as both the relevance and the end test, giving a harmless step that stays
    // idle while the errors are provoked.
    const bool no = false;
    EXPECT_EQ(errorOf([] { hopaTutorial::forceStop(); }), "HopaTutorial is not running");
    // The refused empty flow must leave nothing registered, or the valid start on the next line
    // would be turned away as a second instance.
    EXPECT_EQ(errorOf([&] { start({}); }), "tutorial_flow is nil");
    const auto run = start({stepWhile(&no, &no)});
    EXPECT_EQ(errorOf([&] { run->run({stepWhile(&no, &no)}); }),
              "this HopaTutorial instance has already started");
    EXPECT_EQ(errorOf([&] { start({stepWhile(&no, &no)}); }),
              "another HopaTutorial instance is already running");
    EXPECT_TRUE(hopaTutorial::isRunning()) << "the refused start stopped nothing";
    hopaTutorial::forceStop();
    EXPECT_FALSE(run->is_valid);

    // The faulty step is placed second, behind an idle one, so the number in the message proves
    // which step is blamed; steps are counted from 1.
    struct Case {
        hopaTutorial::TutorialStep second;
        const char* error;
    };
    const Case cases[] = {
        {[]() -> std::optional<int> { return std::nullopt; },
         "hopaTutorial: step status return value is nil for step #2"},
        {[]() -> std::optional<int> { return hopaTutorial::STEP_ACTIVATED; },
         "hopaTutorial.stepEndCondition not defined in step #2"},
    };
    for (const Case& c : cases) {
        start({stepWhile(&no, &no), c.second});
        // The error is raised inside a later poll and reaches the log, not the caller of start.
        // Clearing the log here means that a match can come only from those polls.
        p().log.clearRecent();
        advance(0.2);
        EXPECT_TRUE(p().log.contains(c.error)) << c.error;
        // forceStop raises an error when nothing runs, so this also shows that a broken step
        // leaves the run registered. Without it the next case could not start.
        hopaTutorial::forceStop();
    }
}

TEST_F(TutorialRunner, ASceneChangeStopsTheRunAndTheRuntimeStartsAFreshOne) {
    // After opting in, entering a scene makes the runtime start the run, so this test needs no
    // start of its own for its first run.
    optIn();
    p().variables.set("prologue_tutorial_room_canvas_states", 1);  // the canvas's opening played
    enter("prologue.TutorialRoomCanvas");
    ASSERT_TRUE(hopaTutorial::isRunning());
    EXPECT_EQ(hopaTutorial::state().step_list, "hopaTutorialFlow");
    advance(0.5);
    ASSERT_TRUE(hopaTutorial::isModal()) << "the jar's step";
    // A weak pointer keeps the test from prolonging the old run's life. The check after the scene
    // change accepts either outcome: the run is gone, or it is still held somewhere but marked
    // invalid.
    const std::weak_ptr<HopaTutorial> first = hopaTutorial::state().active;
    ASSERT_NE(message(), nullptr);
    const platform::ObjectRef shown = hopaTutorial::state().popup;

    enter("chapter2.Harbor");
    EXPECT_FALSE(first.lock() && first.lock()->is_valid);
    EXPECT_TRUE(hopaTutorial::isRunning()) << "a new run on the new scene";
    // One start for the canvas and one for the harbor.
    EXPECT_EQ(hopaTutorial::state().starts, 2);
    EXPECT_FALSE(hopaTutorial::isClickBlockerActive());
    EXPECT_FALSE(game::tutorialFocusState().focus);
    // A dismissed message fades before it is removed, which takes about a second.
    advance(1.1);
    EXPECT_FALSE(shown.exists()) << "the message went with its run";
    EXPECT_FALSE(hopaTutorial::isModal());

    enter("prologue.TutorialRoomCanvas");
    advance(0.3);
    EXPECT_TRUE(hopaTutorial::isModal()) << "the interrupted step shows again";

    // The menu chapter stops a run at its next poll; completing stops it for good.
    enter("menu.MainMenu");
    EXPECT_FALSE(hopaTutorial::isRunning());
    // The runtime has no run going in the menu, so one is started by hand to reach the poll that
    // stops it.
    std::make_shared<HopaTutorial>()->run(hopaTutorial::flow("hopaTutorialFlow"));
    advance(0.2);
    EXPECT_FALSE(hopaTutorial::isRunning());
    enter("prologue.TutorialRoomCanvas");
    hopaTutorial::completeTutorial();
    EXPECT_EQ(var("tutorial_complete"), 1);
    EXPECT_FALSE(hopaTutorial::isRunning());
    // The count is taken after completion, so even a run that started and stopped at once during
    // the next two scene entries would show up as a difference.
    const int starts = hopaTutorial::state().starts;
    enter("chapter2.Harbor");
    enter("prologue.TutorialRoomCanvas");
    EXPECT_EQ(hopaTutorial::state().starts, starts);
    EXPECT_FALSE(hopaTutorial::isRunning());
}

TEST_F(TutorialRunner, TheMessageStandsWhereTheSceneRootPutsThePointAndFadesInOverTheBlocker) {
    enter("prologue.TutorialRoom");
    platform::Object& scene_root = *p().scenes.current()->ns().get("root_object").asObject();
    // With the root moved and scaled, a point passed through untransformed would land elsewhere
    // and fail the comparison below.
    scene_root.setPosition(-100, 50);
    scene_root.setScale(2, 2);
    const game::LayoutFile shown = hopaTutorial::popupMessage(
        "ui.TUTORIAL_STEP_USE_HINT", platform::tbl({{"x", 300}, {"y", 100}}));
    platform::Object& window = *shown.container;
    EXPECT_EQ(window.parent(), &p().tree.root());
    EXPECT_EQ(window.zOrder(), hopaTutorial::kMessageZOrder);
    const platform::Point expected = scene_root.transformPoint({300, 100}, p().tree.root());
    EXPECT_DOUBLE_EQ(window.x(), expected.x);
    EXPECT_DOUBLE_EQ(window.y(), expected.y);
    EXPECT_EQ(shown.get("label_text", false)->text("text_key"), "ui.TUTORIAL_STEP_USE_HINT");
    EXPECT_FALSE(shown.get("ok_button", false)->visible()) << "no button: it ends with its step";
    EXPECT_EQ(window.alpha(), 0);
    advance(0.3);
    EXPECT_EQ(window.alpha(), 255);

    // A second message: the first stops taking clicks, fades out and is gone after a second.
    p().device.setIdiom("tablet");
    const game::LayoutFile next =
        hopaTutorial::popupMessage("ui.TUTORIAL_STEP_MAP_CLOSE", "center");
    EXPECT_EQ(next.get("label_text", false)->text("text_key"), "ui.TUTORIAL_STEP_MAP_CLOSE_TOUCH");
    EXPECT_DOUBLE_EQ(next.container->x(), (p().tree.root().w() - next.container->w()) / 2);
    EXPECT_EQ(window.hitTest(), platform::HitTest::DisabledRecursive);
    // The window reference would dangle once the old message is deleted; an ObjectRef can still be
    // asked whether its object exists.
    const platform::ObjectRef old = shown.container;
    advance(0.5);
    EXPECT_LT(old->alpha(), 128);
    EXPECT_GT(next.container->alpha(), 128);
    advance(0.6);
    EXPECT_FALSE(old.exists());
    EXPECT_EQ(message(), next.container.get());
}

}  // namespace
