/*
 * Checks the ready-made events: delayed, periodic and timed calls, the locks on scenes, objects
 * and the interface, and the watches that wait for an animation to end. A test creates an event,
 * passes time with explicit update calls, and then reads the log, the event's params or the
 * platform state the event changed. The frame lengths matter, because some events end in the pass
 * that uses up their time and others one pass later. Scene callbacks are called by hand, so that
 * an event made between onSceneActivating and onSceneActivated is bound to the scene.
 */
#include "game/core/event_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/game.h"
#include "platform/error.h"
#include "support/game_test.h"

namespace {

using namespace event;
using testing_support::errorOf;

class EventHelpersTest : public testing_support::GameTest {
protected:
    // The text is copied into the callback, which may run many passes after the caller's string is
    // gone.
    std::function<void()> note(const std::string& text) {
        return [this, text] { log_.push_back(text); };
    }
    // Frames of the event manager alone, each of `dt` seconds.
    void frames(int n, double dt) {
        for (int i = 0; i < n; ++i) update(dt);
    }
    platform::ObjectRef object(const std::string& name) {
        platform::ObjectTree& tree = game_.platform().tree;
        return tree.create("ImageBox", tree.root(), {{"name", name}}).ref();
    }
    platform::SceneManager& scenes() { return game_.platform().scenes; }
    // An endless animator on the object; stopping it leaves it attached and ended.
    platform::ObjectRef startAnimation(platform::Object& o) {
        return game_.platform()
            .tree.create("AlphaChanger", o, {{"speed", 1}, {"periods", -1}, {"amplitude", 0}})
            .ref();
    }
    void finishAnimation(const platform::ObjectRef& animator) { animator->set("enabled", false); }

    std::vector<std::string> log_;
};

TEST_F(EventHelpersTest, ADelayedCallComesInThePassAfterTheTimeWasUsedUp) {
    delayedEvent(note("now"), 0);
    delayedEvent(note("later"), 1);
    // Adding runs nothing, not even the call with a delay of 0; that one waits for the first pass.
    EXPECT_TRUE(log_.empty());
    update(0.5);
    EXPECT_EQ(log_, std::vector<std::string>{"now"});
    update(0.5);  // the summed time reaches 1 in this pass
    EXPECT_EQ(log_.size(), 1u);
    update(0.5);
    EXPECT_EQ(log_, (std::vector<std::string>{"now", "later"}));
    EXPECT_EQ(getNumEvents(), 0u);
}

TEST_F(EventHelpersTest, ADelayedCallMadeWhileASceneActivatesKeepsThroughResetsOnly) {
    onSceneActivating("test.Room");
    EventPtr e = delayedEvent(note("called"), 1);
    onSceneActivated("test.Room");
    EXPECT_EQ(e->type, EventType::scene);
    // This flag is what carries a scene event through the reset below; it does not help against a
    // scene change.
    EXPECT_EQ(e->retain, std::optional<bool>(true));
    onSceneResetting();
    onSceneReset();
    EXPECT_TRUE(exists(e));
    onSceneChanging("test.Hall", "test.Room");
    EXPECT_FALSE(exists(e));
    // Three seconds are well past the 1 s delay, so a call that was still pending would have shown
    // up in the log.
    frames(3, 1);
    EXPECT_TRUE(log_.empty());  // removed without the call
}

TEST_F(EventHelpersTest, ANamedDelayedCallKeepsItsNameUnique) {
    namedDelayedEvent(note("a"), 1, "door");
    EXPECT_EQ(errorOf([&] { namedDelayedEvent(note("b"), 1, "door"); }),
              "Event with the name door already exists!");
    // The refused second call leaves the first event in place under its name.
    EXPECT_TRUE(exists("door"));
}

TEST_F(EventHelpersTest, APeriodicCallComesEveryWholePeriodForItsDuration) {
    int calls = 0;
    std::vector<int> at;
    // Declared outside the loop because the callback captures it by reference and records the pass
    // it runs in.
    int frame = 0;
    periodicEvent([&] { ++calls, at.push_back(frame); }, 1);
    EventPtr bounded = periodicEvent(note("bounded"), 1, 2);
    // After the call in frame 3 the countdown restarts from the full 1 s, so the next comes in
    // frame 6. Carrying the extra 0.2 s over would bring it in frame 5, at 2.0 s. The bounded
    // event ends in frame 5, before its second call.
    for (frame = 1; frame <= 7; ++frame) update(0.4);
    EXPECT_EQ(at, (std::vector<int>{3, 6}));  // countdown 1 - 1.2 <= 0, overshoot dropped
    EXPECT_EQ(log_, std::vector<std::string>{"bounded"});  // the 2 s ran out at frame 5
    EXPECT_FALSE(exists(bounded));
    EXPECT_EQ(getNumEvents(), 1u);  // the endless one
}

// The caller's kill condition is asked before the time: the pass it ends in neither counts
// the time down nor calls.
TEST_F(EventHelpersTest, APeriodicCallersKillConditionComesBeforeTheTime) {
    bool stop = false;
    EventPtr e =
        addUpdateEvent(genPeriodicEvent({.f = [this](Params&) { log_.push_back("f"); },
                                         .period = 0.5,
                                         .duration = 2,
                                         .kill_condition = [&](Params&) { return stop; }}));
    frames(2, 0.25);
    EXPECT_EQ(log_, std::vector<std::string>{"f"});
    stop = true;
    frames(2, 0.25);  // the call due now does not come
    EXPECT_EQ(log_, std::vector<std::string>{"f"});
    EXPECT_FALSE(exists(e));
    // Two passes of 0.25 s took the duration from 2 to 1.5, and the countdown was refilled to 0.5
    // at its call. The pass that ended the event changed neither.
    EXPECT_DOUBLE_EQ(e->params.time_remaining, 1.5);
    EXPECT_DOUBLE_EQ(e->params.countdown, 0.5);
}

TEST_F(EventHelpersTest, ATimedEventWorksInEveryPassButTheOneItsTimeRunsOutIn) {
    int runs = 0;
    bool stop = false;
    EventPtr timed = addUpdateEvent(genTimedEvent({.f = [&](Params&) { ++runs; }, .duration = 1}));
    EventPtr endless =
        addUpdateEvent(genTimedEvent({.f = [](Params&) {},
                                      .duration = -1,
                                      .kill_condition = [&](Params&) { return stop; },
                                      .destructor = [&](Params&) { log_.push_back("~"); }}));
    frames(4, 0.25);
    // The passes leave 0.75, 0.5 and 0.25 s and do the work; the fourth reaches 0 and ends the
    // event without it, hence 3 runs.
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(exists(timed));
    // A duration of -1 makes the event infinite, so the ten seconds below do not end it and its
    // kill condition has to.
    EXPECT_TRUE(endless->params.infinite);
    frames(10, 1);
    EXPECT_TRUE(exists(endless));
    stop = true;
    update(1);
    EXPECT_EQ(log_, std::vector<std::string>{"~"});
}

TEST_F(EventHelpersTest, SingleExecutionRunsTheWorkOnce) {
    int runs = 0;
    // A kill condition is asked before the work, so singleExecution has to let the first visit
    // through; one that was true at once would give no run at all.
    addUpdateEvent({.f = [&](Params&) { ++runs; }, .kill_condition = singleExecution});
    frames(3, 0.1);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(getNumEvents(), 0u);
}

TEST_F(EventHelpersTest, TheSafeLockLengthensNeverShortensAndKeepsALockHeldBefore) {
    EventPtr lock = safeLock(3);
    EXPECT_TRUE(scenes().isLocked());
    EXPECT_EQ(lock->type, EventType::system);
    EXPECT_EQ(safeLock(2), lock);
    // The longer time wins: asking for 2 s with 3 left keeps 3, and asking for 5 raises it to 5.
    // Both calls work on the one existing event.
    EXPECT_EQ(lock->params.time_remaining, 3);
    safeLock(5);
    EXPECT_EQ(lock->params.time_remaining, 5);
    frames(5, 1);  // 5 s used up; the end comes in the next pass
    EXPECT_TRUE(scenes().isLocked());
    update(0);
    EXPECT_FALSE(scenes().isLocked());
    EXPECT_FALSE(exists("safe_lock"));

    scenes().lock();  // locked before: the lock's end leaves it locked
    safeLock(1);
    // One pass uses up the second and the next ends the event, so three passes are enough to see
    // it gone.
    frames(3, 1);
    EXPECT_FALSE(exists("safe_lock"));
    EXPECT_TRUE(scenes().isLocked());
    EXPECT_EQ(errorOf([] { genSafeLock({}); }), "Parameter 'delay' must be defined!");
}

TEST_F(EventHelpersTest, AnObjectLockSwitchesItsHitTestingOffForAWhile) {
    platform::ObjectRef door = object("door");
    // A setting other than Enabled, so that the test can tell putting the old value back from
    // merely switching hit testing on.
    door->set("hit_test", "children_only");
    EventPtr lock = lockObject(door, 1);
    EXPECT_EQ(lock->name, "lock_object_door");
    EXPECT_EQ(door->hitTest(), platform::HitTest::DisabledRecursive);
    // Locking again returns the same event. It must not take the current DisabledRecursive for the
    // value to restore, or the door would stay disabled for good.
    EXPECT_EQ(lockObject(door, 3), lock);
    frames(4, 1);
    EXPECT_EQ(door->hitTest(), platform::HitTest::ChildrenOnly);

    // With false as the third argument the object gets Disabled instead of DisabledRecursive.
    lockObject(door, 1, false);
    EXPECT_EQ(door->hitTest(), platform::HitTest::Disabled);
    door->destroy();
    frames(2, 1);  // the object went: nothing to put back, the lock still ends
    EXPECT_FALSE(exists("lock_object_door"));
    EXPECT_EQ(errorOf([&] { lockObject(door, 1); }), "lockObject 'victim' must exist!");
}

TEST_F(EventHelpersTest, AnInterfaceLockReTimedShorterEndsSooner) {
    platform::Object& root = game_.platform().tree.root();
    EXPECT_NE(lockUI(5), nullptr);
    EXPECT_TRUE(isUILocked());
    update(1);
    // With a lock already held, lockUI returns null and sets the time left from 4 s to 1 s. The
    // safe lock, by contrast, would have kept the 4.
    EXPECT_EQ(lockUI(1), nullptr);  // re-timed from now
    update(1);
    EXPECT_TRUE(isUILocked());
    // The second was used up in the pass before, so a pass of any length now ends the lock.
    update(0.01);
    EXPECT_FALSE(isUILocked());
    EXPECT_EQ(root.hitTest(), platform::HitTest::Enabled);

    lockUI(5);
    // Takes effect at once: the event is gone and the root is enabled again without an update in
    // between.
    forceUnlockUI();
    EXPECT_FALSE(exists("lock_ui_event"));
    EXPECT_EQ(root.hitTest(), platform::HitTest::Enabled);
}

TEST_F(EventHelpersTest, AnAnimationCallbackRunsOnceHoweverItsWatchEnds) {
    // All animators expired already: the callback after the first pass.
    platform::ObjectRef done = object("done");
    // The ended animator is still attached to the object, which is what sets this case apart from
    // an object that has not animated yet.
    finishAnimation(startAnimation(*done));
    animationCallback(done, note("done"));
    update(0.1);
    EXPECT_EQ(log_, std::vector<std::string>{"done"});

    // Not yet animating: waits for the animation to start and then to end.
    platform::ObjectRef later = object("later");
    animationCallback(later, note("later"));
    frames(2, 0.1);
    const platform::ObjectRef id = startAnimation(*later);
    frames(2, 0.1);
    // The one entry is "done" from above: neither the two passes without an animator nor the two
    // with a running one count as an end.
    EXPECT_EQ(log_.size(), 1u);
    finishAnimation(id);
    update(0.1);
    EXPECT_EQ(log_.back(), "later");

    // Never animating: waits until the object goes; the safe form then calls nothing.
    platform::ObjectRef idle = object("idle");
    animationCallback(idle, note("idle"));
    // Both watches follow the same object, so its destruction ends both, and the log shows which
    // of them still calls.
    safeAnimationCallback(idle, note("safe"));
    frames(3, 0.1);
    idle->destroy();
    update(0.1);
    EXPECT_EQ(log_, (std::vector<std::string>{"done", "later", "idle"}));
    EXPECT_EQ(getNumEvents(), 0u);
}

TEST_F(EventHelpersTest, ASceneChangeBeforeTheAnimationEndsStillRunsTheCallback) {
    platform::ObjectRef flying = object("flying");
    startAnimation(*flying);
    // Opens the scene binding, so the watch becomes a scene event and the scene change below
    // removes it while the animator is still running.
    onSceneActivating("test.Room");
    EventPtr watch = animationCallback(flying, note("called"));
    onSceneActivated("test.Room");
    EXPECT_EQ(watch->type, EventType::scene);
    update(0.1);
    onSceneChanging("test.Hall", "test.Room");
    EXPECT_EQ(log_, std::vector<std::string>{"called"});
    destroy(watch);  // ended already: not again
    EXPECT_EQ(log_.size(), 1u);
}

TEST_F(EventHelpersTest, AnAnimationDestructorRemovesTheObjectOnceItStops) {
    platform::ObjectRef smoke = object("smoke");
    const platform::ObjectRef id = startAnimation(*smoke);
    // No callback is given here: the watch itself destroys the object in the first pass after the
    // animator has stopped.
    EventPtr watch = animationDestructor(smoke);
    EXPECT_EQ(watch->type, EventType::system);
    update(0.1);
    EXPECT_TRUE(smoke.exists());
    finishAnimation(id);
    update(0.1);
    EXPECT_FALSE(smoke.exists());
}

TEST_F(EventHelpersTest, BuildersNameWhatTheyMiss) {
    platform::ObjectRef obj = object("obj");
    struct Case {
        std::function<void()> ask;
        const char* message;
    };
    // The texts are compared word for word and name parameters in their own spelling, such as
    // 'animatedObject' for the field animated_object. Renaming a field must therefore leave the
    // messages alone.
    const Case cases[] = {
        {[] { genDelayedEvent({.delay = 1}); }, "Parameters 'f' and 'delay' must be defined!"},
        {[] { genDelayedEvent({.f = [](Params&) {}}); },
         "Parameters 'f' and 'delay' must be defined!"},
        {[] { genTimedEvent({.f = [](Params&) {}}); },
         "Parameters 'f' and 'duration' must be defined!"},
        {[] { genPeriodicEvent({.f = [](Params&) {}}); }, "Parameter 'period' must be defined!"},
        {[] { genLockObject({}); }, "Parameter 'delay' must be defined!"},
        {[] { getAnimationDestructor({}); }, "Parameter 'animatedObject' must exist!"},
        {[&] { genAnimationCallback({.animated_object = obj}); },
         "Parameter 'callback' must exist!"},
        {[] { genAnimationCallback({.callback = [] {}}); },
         "Parameter 'animatedObject' must exist!"},
        {[] {
             Params p;
             killOnObjectDestroy(p);
         },
         "'parent' param in not set for 'killOnObjectDestroy' kill_condition!"},
    };
    for (const Case& c : cases) EXPECT_EQ(errorOf(c.ask), c.message);
    // A builder that throws has added nothing to the manager.
    EXPECT_EQ(getNumEvents(), 0u);

    Params p;
    // With a parent set the condition gives an answer instead of an error: false while the object
    // exists, true once it is destroyed.
    p.parent = obj;
    EXPECT_FALSE(killOnObjectDestroy(p));
    obj->destroy();
    EXPECT_TRUE(killOnObjectDestroy(p));
}

}  // namespace
