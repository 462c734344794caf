// Sequences over a started game: their steps in order under the scene lock, the waits for
// time, an animation and a video, what a reset and a scene change do to one, and a step
// that raises.
#include "game/scenekit/sequence.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/foundation/objects/alpha_fades.h"
#include "game/runtime/story_fixture.h"
#include "game/runtime/ui_predicates.h"
#include "game/scenekit/scene_helpers.h"
#include "game/scenekit/video_helpers.h"
#include "platform/error.h"
#include "support/game_test.h"
#include "support/sim_clock.h"

namespace {

using platform::ObjectRef;
using platform::Table;
using scenekit::Sequence;
using testing_support::advance;

// Names the variable that the fixture declares as 0; the tests read it back by that name to see
// whether a write step has run.
constexpr scenekit::Var kStep{"hall_step"};

// Each test starts in an entered scene whose build does nothing but count, so `builds_` is already
// 1 when the body begins. A test that needs more from a build assigns its own `build`, which takes
// effect at the next rebuild or scene change.
class Sequences : public story_test::StoryTest {
protected:
    Sequences() {
        platform().variables.declare("hall_step", 0);
        // Must be set before `enter()`, which runs it for the first build.
        build = [this](platform::Scene&) { ++builds_; };
        enter();
    }
    bool locked() { return platform().scenes.isLocked(); }
    // Makes a step that logs its name. The name is captured by value because the step may run many
    // frames after the argument is gone.
    std::function<void()> note(const std::string& what) {
        return [this, what] { log_.push_back(what); };
    }
    // Puts a new container under the current scene's root on each call, so one case's fade cannot
    // touch the object of another.
    ObjectRef box() {
        return platform()
            .tree
            .create("Container", *scene().ns().get("root_object").asObject(),
                    Table{{"name", "box"}, {"w", 10}, {"h", 10}})
            .ref();
    }

    // Names of the `note` steps that have run, in running order.
    std::vector<std::string> log_;
    int builds_ = 0;
};

TEST_F(Sequences, StepsRunInOrderWithTheSceneLockedFromTheStartToTheEnd) {
    Sequence()
        .then(note("lid"))
        .write(kStep, 1)
        .wait(1)
        .then(note("rebuild"))
        .wait(0.5)
        .then(note("end"))
        .unlock();
    EXPECT_EQ(log_, std::vector<std::string>{"lid"}) << "the steps before a wait run at once";
    EXPECT_EQ(platform().variables.getNumber("hall_step"), 1);
    EXPECT_TRUE(locked());
    EXPECT_FALSE(ui::canSyncProfile()) << "no save sees half a sequence";
    advance(0.98);
    EXPECT_EQ(log_.size(), 1u);
    advance(0.04);
    EXPECT_EQ(log_, (std::vector<std::string>{"lid", "rebuild"}));
    EXPECT_TRUE(locked());
    advance(0.46);
    EXPECT_EQ(log_.size(), 2u) << "the second wait counts from the end of the first";
    advance(0.04);
    EXPECT_EQ(log_, (std::vector<std::string>{"lid", "rebuild", "end"}));
    EXPECT_FALSE(locked());
    EXPECT_EQ(builds_, 1) << "a write rebuilds nothing";
}

TEST_F(Sequences, TheEndMayRebuildTheSceneWhileStillLocked) {
    bool built_locked = false;
    // Replaces the build only after the scene was entered, so the count goes from 1 to 2. With no
    // wait in the chain, the rebuild happens inside the `unlockAndReset()` call itself.
    build = [&](platform::Scene&) {
        ++builds_;
        built_locked = locked();
    };
    Sequence().write(kStep, 2).unlockAndReset();
    EXPECT_EQ(builds_, 2);
    EXPECT_TRUE(built_locked);
    advance(0.1);
    EXPECT_FALSE(locked()) << "the clicks come back a frame later";
}

TEST_F(Sequences, ASequenceThatTheRebuildStartsKeepsTheLockToItsOwnEnd) {
    build = [this](platform::Scene&) {
        // Count 2 picks out the rebuild made by the first sequence's end; any later build would
        // start nothing.
        if (++builds_ == 2) Sequence().wait(1).then(note("second")).unlock();
    };
    Sequence().write(kStep, 2).unlockAndReset();
    ASSERT_EQ(builds_, 2);
    // Thirty frames are half a second, well inside the second sequence's one-second wait. The
    // first sequence's delayed unlock comes due within them and must not release a lock that now
    // belongs to the second.
    for (int frame = 0; frame < 30; ++frame) {
        platform().step(1.0 / 60);
        ASSERT_TRUE(locked()) << "frame " << frame;
    }
    advance(1);
    EXPECT_EQ(log_, std::vector<std::string>{"second"});
    EXPECT_FALSE(locked());
}

// What `play` waits for depends on the object its function returns: an animator, an animated
// object, a video or an empty reference, which holds nothing up.
TEST_F(Sequences, PlayWaitsForTheEndOfWhatItStarted) {
    struct Case {
        const char* what;
        std::function<ObjectRef()> start;
        double ends_after;
    };
    // The fades' times follow from their speed: at speed 2 a fade takes 1 / 2 = 0.5 s, and at
    // speed 1 with a delay of 0.5 it takes 1 + 0.5 = 1.5 s.
    const Case cases[] = {
        {"an animator", [this] { return aniFadeOut(*box(), 2); }, 0.5},
        {"the object it animates",
         [this] {
             ObjectRef b = box();
             aniFadeIn(*b, 1, 0.5);  // its delay counts
             return b;
         },
         1.5},
        {"a video",
         [] {
             Table film{{"video", "Hall/film"}};
             return smartVideoObject(film);
         },
         10},
        {"nothing", [] { return ObjectRef(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log_.clear();
        Sequence().play(c.start).then(note("done")).unlock();
        // Looks 0.1 s before the end and again 0.1 s after it. The empty reference has no time
        // before its end to look at.
        if (c.ends_after > 0) {
            advance(c.ends_after - 0.1);
            EXPECT_TRUE(log_.empty());
            EXPECT_TRUE(locked());
        }
        advance(0.2);
        EXPECT_EQ(log_, std::vector<std::string>{"done"});
        EXPECT_FALSE(locked());
    }
}

// A looping video has no end, so waiting for one would hold the lock for good. As `play` is the
// first step, the error comes straight out of `unlock()`.
TEST_F(Sequences, ALoopingVideoIsRefusedAndTheLockGivenBack) {
    const std::string error = testing_support::errorOf([&] {
        Sequence()
            .play([] {
                Table film{{"video", "Hall/film"}, {"looping", 1}};
                return smartVideoObject(film);
            })
            .then(note("never"))
            .unlock();
    });
    EXPECT_NE(error.find("cannot wait for the looping video"), std::string::npos) << error;
    EXPECT_FALSE(locked());
    // Gives a leftover step time to run, to show that the refused sequence is really dropped.
    advance(1);
    EXPECT_TRUE(log_.empty());
}

TEST_F(Sequences, AResetKeepsTheSequenceAndASceneChangeCutsItShort) {
    Sequence().wait(1).then(note("after reset")).unlock();
    platform().scenes.reset();
    // A step of no length carries out the requested reset without using up any of the one-second
    // wait.
    platform().step(0);
    EXPECT_EQ(builds_, 2);
    advance(1.1);
    EXPECT_EQ(log_, std::vector<std::string>{"after reset"});
    EXPECT_FALSE(locked());

    // Cut before its wait ends, this sequence must run neither the note nor the write, so the log
    // keeps its one entry and the variable stays 0.
    Sequence().wait(1).then(note("never")).write(kStep, 5).unlock();
    enter("test.Porch");
    EXPECT_FALSE(locked()) << "the cut sequence gives its lock back";
    advance(2);
    EXPECT_EQ(log_.size(), 1u);
    EXPECT_EQ(platform().variables.getNumber("hall_step"), 0);
}

// A sequence that goes on in another scene: the switching end keeps the lock over the
// fade and the switch, the next scene's build goes on with a carried sequence from the
// persisted step, and no save sees the hand-over; the carried one gives the lock back.
TEST_F(Sequences, ASwitchingEndKeepsTheLockForTheSceneThatGoesOn) {
    // Goes on only in the porch and only at step -1, so neither a build of the first scene nor an
    // ordinary visit to the porch starts the second part.
    build = [this](platform::Scene&) {
        ++builds_;
        if (platform().scenes.currentName() == "test.Porch" &&
            platform().variables.getNumber("hall_step") == -1)
            Sequence::carriedOn().wait(0.5).write(kStep, 1).then(note("porch")).unlock();
    };
    // The step is written before the switch because the porch's build reads it to decide whether
    // to go on.
    Sequence().write(kStep, -1).switchLocked("test.Porch", 0.5);
    bool always_locked = true, synced = false;
    // Samples every frame up to the arrival; the limit of 60 frames, one second, leaves room for
    // the half-second fade and ends the loop if the switch never comes.
    for (int frame = 0; frame < 60 && platform().scenes.currentName() != "test.Porch"; ++frame) {
        platform().step(1.0 / 60);
        always_locked = always_locked && locked();
        synced = synced || ui::canSyncProfile();
    }
    ASSERT_EQ(platform().scenes.currentName(), "test.Porch");
    EXPECT_TRUE(always_locked) << "the switch keeps the lock";
    EXPECT_FALSE(synced);
    advance(0.3);
    EXPECT_TRUE(locked());
    EXPECT_TRUE(log_.empty());
    advance(0.3);
    EXPECT_EQ(log_, std::vector<std::string>{"porch"});
    EXPECT_EQ(platform().variables.getNumber("hall_step"), 1);
    EXPECT_FALSE(locked()) << "the last part gives the lock back";

    // Restarted at the step (no lock held), the build goes on the same way.
    platform().variables.set("hall_step", -1);
    // Here the log already holds one "porch", so the second run brings it to two.
    enter("test.Porch");
    EXPECT_TRUE(locked()) << "the carried sequence takes the lock itself";
    advance(0.6);
    EXPECT_EQ(log_.size(), 2u);
    EXPECT_FALSE(locked());
}

// A chain that starts in the scene it was begun in: the resetting end rebuilds with the lock
// still held, and the build goes on from the persisted step; no frame between gives the
// clicks back or lets the profile be saved.
TEST_F(Sequences, AResettingEndKeepsTheLockForTheBuildThatGoesOn) {
    build = [this](platform::Scene&) {
        ++builds_;
        if (platform().variables.getNumber("hall_step") == -1)
            Sequence::carriedOn().wait(0.5).write(kStep, 1).then(note("rebuilt")).unlock();
    };
    const int before = builds_;
    // Counts releases as well as sampling the lock, since a lock given back and taken again within
    // one frame would still look held at the frame's end.
    const std::uint64_t releases = platform().scenes.lockReleases();
    Sequence().wait(0.2).write(kStep, -1).resetLocked();
    bool always_locked = true, synced = false;
    // The chain needs 0.2 + 0.5 = 0.7 s, about 42 frames of the 60 allowed.
    for (int frame = 0; frame < 60; ++frame) {
        platform().step(1.0 / 60);
        if (!log_.empty()) break;  // the carried part has ended
        always_locked = always_locked && locked();
        synced = synced || ui::canSyncProfile();
        EXPECT_EQ(platform().scenes.lockReleases(), releases) << "given back at frame " << frame;
    }
    EXPECT_EQ(builds_, before + 1) << "one rebuild";
    EXPECT_EQ(log_, std::vector<std::string>{"rebuilt"});
    EXPECT_TRUE(always_locked);
    EXPECT_FALSE(synced);
    EXPECT_EQ(platform().variables.getNumber("hall_step"), 1);
    EXPECT_FALSE(locked()) << "the carried part gives the lock back";
}

// The error goes where there is someone to receive it: a step run at once raises to the caller of
// `unlock()`, while one run after a wait has no caller left and is logged. Either way the later
// steps are dropped.
TEST_F(Sequences, AStepThatRaisesEndsTheSequenceThereAndUnlocks) {
    auto fail = [] { throw platform::ScriptError("the lid is stuck"); };
    EXPECT_EQ(testing_support::errorOf([&] { Sequence().then(fail).then(note("never")).unlock(); }),
              "the lid is stuck");
    EXPECT_FALSE(locked());

    Sequence().wait(0.5).then(fail).then(note("never")).unlock();
    advance(1);
    EXPECT_FALSE(locked());
    EXPECT_TRUE(platform().log.contains("the lid is stuck"));
    advance(1);
    EXPECT_TRUE(log_.empty());
}

// The temporary dies at the end of its statement with its steps unstarted; the two it reports are
// the note and the write.
TEST_F(Sequences, ASequenceWithoutItsEndNeverRunsAndSaysSo) {
    Sequence().then(note("never")).write(kStep, 3);
    EXPECT_TRUE(log_.empty());
    EXPECT_FALSE(locked());
    EXPECT_EQ(platform().variables.getNumber("hall_step"), 0);
    EXPECT_TRUE(platform().log.contains("a sequence of 2 steps was given no end"));
}

TEST_F(Sequences, AWaitStandsStillWhileTheGameIsPaused) {
    Sequence().wait(1).then(note("done")).unlock();
    platform().scenes.pause();
    // Three seconds would end the one-second wait three times over if paused time counted.
    advance(3);
    EXPECT_TRUE(log_.empty());
    platform().scenes.unpause();
    advance(1.1);
    EXPECT_EQ(log_, std::vector<std::string>{"done"});
}

// Both steps wait on something other than time: `until` on a condition it polls, `calledBack` on a
// function it hands out. The test holds both ends through `open` and `land`, captured by
// reference.
TEST_F(Sequences, UntilAndCalledBackHoldTheNextStepTillTheirEnd) {
    bool open = true;
    // Stays empty until the `calledBack` step starts, so it also shows whether that step was
    // reached.
    std::function<void()> land;
    Sequence()
        .step(scenekit::until([&open] { return !open; }))
        .then(note("closed"))
        .step(scenekit::calledBack([&land](std::function<void()> done) { land = done; }))
        .then(note("landed"))
        .unlock();
    advance(1);
    EXPECT_TRUE(log_.empty()) << "until asks again every frame";
    open = false;
    advance(0.1);
    EXPECT_EQ(log_, std::vector<std::string>{"closed"});
    ASSERT_TRUE(land) << "calledBack starts what it waits for";
    advance(1);
    EXPECT_EQ(log_.size(), 1u);
    EXPECT_TRUE(locked());
    // Stands in for the outside event: calling the stored function ends the step, and the next
    // frames run the rest.
    land();
    advance(0.1);
    EXPECT_EQ(log_, (std::vector<std::string>{"closed", "landed"}));
    EXPECT_FALSE(locked());
}

}  // namespace
