/*
 * Drives a SceneManager by hand, one step at a time, and compares the order of what it calls with
 * a written list. The fixture's callbacks and the test scene's entry point all append lines to one
 * shared event list, which tests read by position, by count or by emptying it. A test shapes what
 * game code does by setting the build function or replacing a callback, then asks for a switch,
 * reset or delayed call. Switches need a later step to happen, while a reset asked outside game
 * code has run by the time the call returns.
 */
#include "platform/scene_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/object_tree.h"
#include "platform/variables.h"

namespace platform {
namespace {

// Declared ahead because the scene and the fixture need each other: the scene holds a reference to
// the fixture, and the fixture's constructor creates scenes.
class SceneManagerTest;

// Records its entry-point calls and runs the fixture's build, if any, inside them.
class TestScene : public Scene {
public:
    explicit TestScene(SceneManagerTest& fixture) : fixture_(fixture) {}
    // Defined below the fixture, since its body uses the fixture's members and needs the complete
    // type.
    void activate(const std::string& scene_folder, const std::string& scene_file) override;

private:
    SceneManagerTest& fixture_;
};

// The members are public so that TestScene, which is no friend or subclass, can reach the event
// list, the variables and the build function.
class SceneManagerTest : public ::testing::Test {
public:
    SceneManagerTest() {
        log.setQuiet(true);
        // A local of the constructor, so the callbacks that outlive it must hold it by value; it
        // keeps only the fixture's address.
        auto note = [this](std::string line) { events.push_back(std::move(line)); };
        entry.onSceneTransitionBegan = [=, this](const std::string& to, const std::string& from) {
            // Recording the current scene's name along with the arguments shows on which side of
            // the change the callback runs.
            note("began " + to + " <" + from + "> current " + scenes.currentName());
        };
        entry.onSceneChanging = [=](const std::string& to, const std::string& from) {
            note("changing " + to + " <" + from + ">");
        };
        entry.onSceneActivating = [=, this](const std::string& scene) {
            note("activating " + scene + " current " + scenes.currentName());
        };
        entry.onSceneActivated = [=](const std::string& scene) { note("activated " + scene); };
        entry.onSceneChanged = [=](const std::string& to, const std::string& from) {
            note("changed " + to + " <" + from + ">");
        };
        entry.onSceneTransitionEnded = [=] { note("ended"); };
        entry.onSceneResetting = [=] { note("resetting"); };
        entry.onSceneReset = [=] { note("reset"); };
        for (const char* name : {"ch1.A", "ch1.B", "ch2.C"})
            scenes.registerScene(name, [this] { return std::make_unique<TestScene>(*this); });
    }

    // Switches without a fade and runs the step that does it.
    void go(const std::string& name) {
        // The switch is only queued here; without the step that follows, the old scene would still
        // be current.
        scenes.switchTo(name, "none");
        scenes.step(0.1);
    }
    // Leaves the list empty, so the next comparison sees only what happened after this call.
    std::vector<std::string> take() { return std::exchange(events, {}); }
    int count(const std::string& line) const {
        return static_cast<int>(std::count(events.begin(), events.end(), line));
    }
    // Position of the first event equal to `line`, or -1.
    int at(const std::string& line) const {
        auto it = std::find(events.begin(), events.end(), line);
        return it == events.end() ? -1 : static_cast<int>(it - events.begin());
    }
    // The namespace counter of the current visit, bumped by every build.
    double builds() { return scenes.current()->ns().get("builds").asNumber(); }

    // The order matters: scenes is built from the four members above it, so they must be
    // constructed before it and destroyed after it.
    ObjectTree tree;
    Variables vars;
    Log log;
    EntryPoints entry;
    SceneManager scenes{tree, vars, log, entry};
    std::vector<std::string> events;
    std::function<void(Scene&)> build;  // run by every entry point
};

void TestScene::activate(const std::string& scene_folder, const std::string& scene_file) {
    // A name that was never set counts as 0, so the first build of a visit stores 1 and a reset on
    // the same visit makes it 2. Tests use this to tell a reset from a new visit.
    ns().set("builds", ns().get("builds").asNumber() + 1);
    fixture_.events.push_back("activate " + fullName() + " " + scene_folder + " " + scene_file +
                              " prev " + fixture_.vars.getText("prev_scene"));
    // Runs last, so the activate line is already in the list when a build throws, asks for a reset
    // or adds lines of its own.
    if (fixture_.build) fixture_.build(*this);
}

// The old scene is still current when the transition begins, and the new one already is when
// activating is called. The entry point sees prev_scene set to the scene that was left, which is
// empty on the very first switch.
TEST_F(SceneManagerTest, SwitchRunsItsCallbacksInOrderAndMakesTheNewSceneCurrent) {
    go("ch1.A");
    EXPECT_EQ(take(), (std::vector<std::string>{
                          "began ch1.A <> current ",
                          "changing ch1.A <>",
                          "activating ch1.A current ch1.A",
                          "activate ch1.A chapters/ch1/scenes/A A prev ",
                          "activated ch1.A",
                          "changed ch1.A <>",
                          "ended",
                      }));
    go("ch2.C");
    EXPECT_EQ(take(), (std::vector<std::string>{
                          "began ch2.C <ch1.A> current ch1.A",
                          "changing ch2.C <ch1.A>",
                          "activating ch2.C current ch2.C",
                          "activate ch2.C chapters/ch2/scenes/C C prev ch1.A",
                          "activated ch2.C",
                          "changed ch2.C <ch1.A>",
                          "ended",
                      }));
    EXPECT_EQ(scenes.currentName(), "ch2.C");
    EXPECT_EQ(scenes.currentChapter(), "ch2");
    EXPECT_EQ(tree.sceneRoot().treeNamespace(), "ch2");
    // The namespace of a visit offers the scene root to game code under this name.
    EXPECT_TRUE(scenes.current()->ns().get("root_object").asObject() == tree.sceneRoot().ref());
    EXPECT_FALSE(scenes.inTransition());
}

// A reset calls neither the activating nor the activated callback. It rebuilds the same Scene
// object, hence the equal pointer and the count of 2, and prev_scene now names the scene itself.
TEST_F(SceneManagerTest, ResetRunsItsCallbacksOnTheSameScene) {
    go("ch1.A");
    Scene* visit = scenes.current();
    take();
    scenes.reset();
    EXPECT_EQ(take(), (std::vector<std::string>{
                          "resetting",
                          "activate ch1.A chapters/ch1/scenes/A A prev ch1.A",
                          "reset",
                      }));
    EXPECT_EQ(scenes.current(), visit);
    EXPECT_EQ(builds(), 2);
}

TEST_F(SceneManagerTest, ResetAskedDuringAGameCallWaitsForItAndRunsOnce) {
    // Each case asks for two resets from inside one kind of game call and notes its end.
    auto ask = [this](const std::string& where) {
        events.push_back("ask in " + where);
        scenes.reset();
        scenes.reset();
        EXPECT_TRUE(scenes.resetPending());
        events.push_back("return from " + where);
    };
    struct Case {
        std::string where;
        std::function<void()> arrange;  // set up so that `where` runs during act
        std::function<void()> act;
    };
    std::vector<Case> cases = {
        {"entry point",
         [&] {
             build = [&](Scene& s) {
                 // Asks in the first build only. The reset runs this build again, and an
                 // unconditional request would start a chain of resets.
                 if (s.ns().get("builds").asNumber() == 1) ask("entry point");
             };
         },
         [&] { go("ch1.B"); }},
        {"activated callback",
         [&] { entry.onSceneActivated = [&](const std::string&) { ask("activated callback"); }; },
         [&] { go("ch1.B"); }},
        {"delayed call", [&] { scenes.delayedCall(0, [&] { ask("delayed call"); }); },
         [&] { scenes.step(0.1); }},
        {"click handler", [] {}, [&] { scenes.guarded("click", [&] { ask("click handler"); }); }},
    };
    // One case replaces this callback, so it is saved here and put back after every case.
    const auto activated = entry.onSceneActivated;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // Every case starts from a fresh visit of ch1.A, so the cases that go to ch1.B always make
        // a real change of scene.
        go("ch1.A");
        c.arrange();
        take();
        c.act();
        // A position of -1 would mean the case never reached ask, and the comparison below would
        // then prove nothing; the assertion after this line stops the test in that case.
        int returned = at("return from " + c.where);
        ASSERT_GE(returned, 0);
        EXPECT_EQ(count("resetting"), 1);
        EXPECT_GT(at("resetting"), returned);
        EXPECT_FALSE(scenes.resetPending());
        build = nullptr;
        entry.onSceneActivated = activated;
    }
}

// The reset is asked for while ch1.A is being left. It must not carry over to ch1.B, which is
// therefore built exactly once.
TEST_F(SceneManagerTest, ResetAskedForTheLeavingSceneIsDropped) {
    go("ch1.A");
    entry.onSceneChanging = [this](const std::string&, const std::string&) { scenes.reset(); };
    take();
    go("ch1.B");
    EXPECT_EQ(count("resetting"), 0);
    EXPECT_EQ(count("activate ch1.B chapters/ch1/scenes/B B prev ch1.A"), 1);
    EXPECT_FALSE(scenes.resetPending());
}

// The steps seen are 0, 1, 2 and 3: the first three builds each ask for a reset, the fourth finds
// step at 3 and asks for none. That makes four builds and three resets.
TEST_F(SceneManagerTest, BuildThatAsksForAResetGetsItAfterItReturnsUntilTheChainIsCut) {
    // Each build moves a persisted step on and asks for the reset that carries it out.
    vars.declare("step", 0);
    std::vector<double> seen;
    build = [&](Scene&) {
        double step = vars.getNumber("step");
        seen.push_back(step);
        if (step < 3) {
            vars.set("step", step + 1);
            scenes.reset();
        }
        events.push_back("build returns");
    };
    go("ch1.A");
    EXPECT_EQ(seen, (std::vector<double>{0, 1, 2, 3}));
    EXPECT_EQ(count("resetting"), 3);
    EXPECT_EQ(events.back(), "reset");
    // Both positions are those of the first such line, so the switch has ended before even the
    // first reset starts.
    EXPECT_LT(at("ended"), at("resetting"));  // without a fade the switch ends first

    // A build that always asks again is cut after 64 resets and the program goes on.
    build = [&](Scene&) { scenes.reset(); };
    take();
    // Asked outside game code, so the whole chain runs inside this one call and has been cut when
    // it returns.
    scenes.reset();
    EXPECT_EQ(count("resetting"), 64);
    EXPECT_TRUE(log.contains("resets in a row"));
    EXPECT_FALSE(scenes.resetPending());
    build = nullptr;
    go("ch1.B");
    EXPECT_EQ(scenes.currentName(), "ch1.B");
}

// The namespace and the hooks belong to the visit. A reset runs the entry point again on top of
// them, while a switch, even to the same scene, starts with empty ones.
TEST_F(SceneManagerTest, EveryVisitHasAFreshNamespaceAndHooksThatAResetKeeps) {
    go("ch1.A");
    scenes.current()->ns().set("flag", true);
    scenes.current()->hooks.disable_pause_menu = true;
    scenes.current()->hooks.max_zoom_scale = 2;
    scenes.current()->hooks.OnEsc = [] {};
    scenes.reset();
    EXPECT_EQ(builds(), 2);
    EXPECT_TRUE(scenes.current()->ns().get("flag").truthy());
    EXPECT_TRUE(scenes.current()->hooks.disable_pause_menu);
    EXPECT_EQ(scenes.current()->hooks.max_zoom_scale, 2);
    EXPECT_TRUE(scenes.current()->hooks.OnEsc);

    go("ch1.A");  // to itself: a new visit
    EXPECT_EQ(builds(), 1);
    EXPECT_TRUE(scenes.current()->ns().get("flag").isNil());
    EXPECT_FALSE(scenes.current()->hooks.disable_pause_menu);
    // The value tests false when no scale was set, which differs from a scale that was set to some
    // number.
    EXPECT_FALSE(scenes.current()->hooks.max_zoom_scale);
    EXPECT_FALSE(scenes.current()->hooks.OnEsc);
    // Fresh does not mean empty: root_object is put into the namespace of each new visit.
    EXPECT_FALSE(scenes.current()->ns().get("root_object").isNil());
}

TEST_F(SceneManagerTest, HotspotsAreUnboundBeforeEveryActivation) {
    // Only the first build of a visit binds FF0000; every build binds 00FF00.
    build = [](Scene& s) {
        // Bound in lower case and looked up in upper case below, so the case of a colour's letters
        // must not matter.
        if (s.ns().get("builds").asNumber() == 1)
            s.bindHotspot("ff0000", std::make_shared<Hotspot>());
        s.bindHotspot("00FF00", std::make_shared<Hotspot>());
    };
    go("ch1.A");
    EXPECT_NE(scenes.current()->hotspot("FF0000"), nullptr);
    scenes.reset();
    EXPECT_EQ(scenes.current()->hotspot("FF0000"), nullptr);
    EXPECT_NE(scenes.current()->hotspot("00FF00"), nullptr);

    // Nothing is bound in build 1, so a hotspot found after the switch could only be left over
    // from the visit before.
    build = [](Scene& s) {
        if (s.ns().get("builds").asNumber() == 2)
            s.bindHotspot("FF0000", std::make_shared<Hotspot>());
    };
    go("ch1.A");
    EXPECT_TRUE(scenes.current()->hotspots().empty());
}

// On a reset, the build creates the retained name again while the first object still exists. The
// lookup must go on giving that first object, whereas lamp is destroyed and made anew. A switch
// destroys both.
TEST_F(SceneManagerTest, RetainedObjectsSurviveAResetButNotASwitch) {
    build = [this](Scene&) {
        tree.create("Container", tree.sceneRoot(), Table{{"name", "flicker__retain"}});
        tree.create("Container", tree.sceneRoot(), Table{{"name", "lamp"}});
    };
    go("ch1.A");
    ObjectRef retained = tree.findRef("ch1.flicker__retain");
    ObjectRef plain = tree.findRef("ch1.lamp");
    ASSERT_TRUE(retained.exists());
    ASSERT_TRUE(plain.exists());

    scenes.reset();
    EXPECT_TRUE(retained.exists());
    EXPECT_TRUE(tree.findRef("ch1.flicker__retain") == retained);
    EXPECT_FALSE(plain.exists());
    EXPECT_TRUE(tree.findRef("ch1.lamp").exists());

    go("ch1.A");
    EXPECT_FALSE(retained.exists());
    EXPECT_TRUE(tree.findRef("ch1.flicker__retain").exists());
}

// The third value comes from the reset and the fourth from switching ch1.B to itself. In both the
// scene before the activation is ch1.B, so the name repeats.
TEST_F(SceneManagerTest, PrevSceneHoldsTheSceneBeforeThisActivation) {
    EXPECT_TRUE(vars.isDeclared("prev_scene"));
    std::vector<std::string> seen;
    build = [&](Scene&) { seen.push_back(vars.getText("prev_scene")); };
    go("ch1.A");
    go("ch1.B");
    scenes.reset();
    go("ch1.B");
    EXPECT_EQ(seen, (std::vector<std::string>{"", "ch1.A", "ch1.B", "ch1.B"}));
    EXPECT_EQ(vars.getText("prev_scene"), "ch1.B");
}

// Scene calls belong to the visit that scheduled them; program calls do not. Hence one of the two
// pending calls is left after the switch.
TEST_F(SceneManagerTest, SceneCallsDieAtASceneChangeAndProgramCallsLive) {
    go("ch1.A");
    std::vector<std::string> ran;
    auto note = [&](std::string what) { return [&ran, what] { ran.push_back(what); }; };
    scenes.delayedCall(0.2, note("scene"));
    scenes.delayedCall(0.2, note("program"), SceneManager::CallKind::Program);
    scenes.reset();  // a reset keeps both
    EXPECT_EQ(scenes.pendingCalls(), 2u);
    go("ch1.B");
    EXPECT_EQ(scenes.pendingCalls(), 1u);
    // The two steps cover the program call's 0.2 s by themselves, without counting the step inside
    // go.
    scenes.step(0.1);
    scenes.step(0.1);
    EXPECT_EQ(ran, (std::vector<std::string>{"program"}));
    EXPECT_EQ(scenes.pendingCalls(), 0u);

    // A call scheduled by the leaving scene's changing callback dies with it too.
    entry.onSceneChanging = [&](const std::string&, const std::string&) {
        scenes.delayedCall(0, note("from changing"));
    };
    go("ch1.A");
    scenes.step(0.1);
    EXPECT_EQ(ran, (std::vector<std::string>{"program"}));
}

TEST_F(SceneManagerTest, SceneCallsWaitWhilePausedAndProgramCallsRun) {
    go("ch1.A");
    std::vector<std::string> ran;
    scenes.delayedCall(0.5, [&] { ran.push_back("scene"); });
    scenes.delayedCall(
        0.5, [&] { ran.push_back("program"); }, SceneManager::CallKind::Program);
    scenes.step(0.25);
    scenes.pause();
    scenes.step(0.25);
    scenes.step(1.0);
    EXPECT_EQ(ran, (std::vector<std::string>{"program"}));
    scenes.delayedCall(0, [&] { ran.push_back("asked while paused"); });
    scenes.step(0.25);
    EXPECT_EQ(ran, (std::vector<std::string>{"program"}));
    scenes.unpause();
    scenes.step(0.125);
    EXPECT_EQ(ran, (std::vector<std::string>{"program", "asked while paused"}));
    // Takes out the line just checked, leaving "program" alone in the list before the scene call
    // is tested.
    ran.pop_back();
    EXPECT_EQ(ran.size(), 1u);  // the scene clock stood still: 0.375 of 0.5
    scenes.step(0.125);
    EXPECT_EQ(ran, (std::vector<std::string>{"program", "scene"}));
}

// One long step makes all the calls due together, so only the sorting decides. The two at 0.1 are
// of different kinds and still run in the order they were scheduled.
TEST_F(SceneManagerTest, DueCallsRunInDueOrderThenInScheduledOrder) {
    std::vector<std::string> ran;
    auto note = [&](std::string what) { return [&ran, what] { ran.push_back(what); }; };
    scenes.delayedCall(0.3, note("late"));
    scenes.delayedCall(0.1, note("early 1"), SceneManager::CallKind::Program);
    scenes.delayedCall(0.1, note("early 2"));
    SceneManager::CallId cancelled = scenes.delayedCall(0.2, note("cancelled"));
    scenes.delayedCall(0.2, note("middle"));
    scenes.cancelCall(cancelled);
    scenes.step(1.0);
    EXPECT_EQ(ran, (std::vector<std::string>{"early 1", "early 2", "middle", "late"}));
}

TEST_F(SceneManagerTest, ZeroDelayRunsAtALaterStepNeverInsideTheCurrentCall) {
    int runs = 0;
    // A named std::function rather than auto, because the lambda has to refer to itself to
    // schedule its next run.
    std::function<void()> again = [&] {
        ++runs;
        scenes.delayedCall(0, again);  // would loop for ever if run in the same step
    };
    scenes.guarded("click", [&] {
        scenes.delayedCall(0, again);
        EXPECT_EQ(runs, 0);
    });
    EXPECT_EQ(runs, 0);
    // No time passes in this step, yet a call with no delay is due. It runs once, and the call it
    // schedules waits for the next step.
    scenes.step(0);
    EXPECT_EQ(runs, 1);
    scenes.step(0);
    EXPECT_EQ(runs, 2);
}

TEST_F(SceneManagerTest, UnknownSceneRaisesAndChangesNothing) {
    go("ch1.A");
    take();
    struct Case {
        std::string name, message;
    };
    // Short names are looked up in the current chapter. C is registered only as ch2.C, so from ch1
    // it is unknown, and the error gives the name as it was asked for. B below does resolve, to
    // ch1.B.
    for (const Case& c :
         {Case{"ch1.Nowhere", "unknown scene 'ch1.Nowhere'"}, Case{"C", "unknown scene 'C'"}}) {
        try {
            scenes.switchTo(c.name);
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const ScriptError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_FALSE(scenes.inTransition());
        // A long step would carry out a switch that had been queued in spite of the error.
        scenes.step(1.0);
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(scenes.currentName(), "ch1.A");
    }
    EXPECT_EQ(scenes.resolveName("B"), "ch1.B");
    go("B");
    EXPECT_EQ(scenes.currentName(), "ch1.B");
}

TEST_F(SceneManagerTest, FadeSwitchesInTheMiddleAndEndsAfterItsSeconds) {
    go("ch1.A");
    take();
    scenes.switchTo("ch1.B", "fade", 1.0);
    EXPECT_TRUE(scenes.inTransition());
    EXPECT_TRUE(events.empty());  // starts at the next step
    struct Case {
        double alpha;
        std::string current;
        std::vector<std::string> events;
    };
    // The first step only begins the fade, at alpha 1. The next ones bring it to 0.25, 0.5, 0.75
    // and 1.0 of its second: half faded out, black with the scene switched, half faded in, and
    // done.
    std::vector<Case> steps = {
        {1.0, "ch1.A", {"began ch1.B <ch1.A> current ch1.A"}},
        {0.5, "ch1.A", {}},
        {0.0,
         "ch1.B",
         {"changing ch1.B <ch1.A>", "activating ch1.B current ch1.B",
          "activate ch1.B chapters/ch1/scenes/B B prev ch1.A", "activated ch1.B",
          "changed ch1.B <ch1.A>"}},
        {0.5, "ch1.B", {}},
        {1.0, "ch1.B", {"ended"}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        scenes.step(0.25);
        EXPECT_EQ(take(), steps[i].events);
        EXPECT_DOUBLE_EQ(scenes.transitionAlpha(), steps[i].alpha);
        EXPECT_EQ(scenes.currentName(), steps[i].current);
        // True for all rows but the last, as the transition ends in the fifth step.
        EXPECT_EQ(scenes.inTransition(), i + 1 < steps.size());
    }
}

TEST_F(SceneManagerTest, SwitchStartsAtTheStepAfterItWasAsked) {
    scenes.switchTo("ch1.A", "none");
    EXPECT_TRUE(scenes.inTransition());
    EXPECT_TRUE(events.empty());
    scenes.step(0.1);
    EXPECT_EQ(scenes.currentName(), "ch1.A");

    // A request made from inside a step is treated like one made between steps: it is queued, and
    // the switch is done by the next step.
    scenes.delayedCall(0, [this] { scenes.switchTo("ch1.B", "none"); });
    scenes.step(0.1);  // the delayed call asks for B during this step
    EXPECT_EQ(scenes.currentName(), "ch1.A");
    EXPECT_TRUE(scenes.inTransition());
    scenes.step(0.1);
    EXPECT_EQ(scenes.currentName(), "ch1.B");
}

TEST_F(SceneManagerTest, SwitchAskedDuringATransitionWaitsForItsEnd) {
    go("ch1.A");
    scenes.lock();
    build = [this](Scene& s) {
        // Limited to ch1.B, as the same build also runs for ch2.C and would otherwise ask for
        // another switch there.
        if (s.fullName() == "ch1.B") scenes.switchTo("ch2.C", "none");
    };
    scenes.switchTo("ch1.B", "fade", 0.5);
    scenes.step(0.25);  // began
    scenes.step(0.25);  // middle: B is built; its entry point walks on at once
    EXPECT_EQ(scenes.currentName(), "ch1.B");
    take();
    scenes.step(0.25);  // the fade-in ends; C waits for a later step
    EXPECT_EQ(take(), (std::vector<std::string>{"ended"}));
    // The first transition has ended, but the waiting switch to C already counts as one.
    EXPECT_TRUE(scenes.inTransition());
    scenes.step(0.25);
    EXPECT_EQ(scenes.currentName(), "ch2.C");
    EXPECT_FALSE(scenes.inTransition());
    EXPECT_TRUE(scenes.isLocked());  // a switch leaves the lock alone
    scenes.unlock();
    EXPECT_FALSE(scenes.isLocked());
}

// The fourth argument marks a single switch. The ordinary one after it must read false, and so
// must a query once no switch is running.
TEST_F(SceneManagerTest, DebugSwitchIsRecognisedByTheChangingCallback) {
    std::vector<bool> seen;
    entry.onSceneChanging = [&](const std::string&, const std::string&) {
        seen.push_back(scenes.isDebugSwitch());
    };
    scenes.switchTo("ch1.A", "none", 0, true);
    scenes.step(0.1);
    go("ch1.B");
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(scenes.isDebugSwitch());
}

// Two types of exception are thrown during one switch, and both are logged while the later
// callbacks still run.
TEST_F(SceneManagerTest, ErrorsInGameCodeAreLoggedAndTheRestGoesOn) {
    build = [](Scene&) { throw ScriptError("the lamp is missing"); };
    entry.onSceneChanging = [](const std::string&, const std::string&) {
        throw std::runtime_error("changing failed");
    };
    go("ch1.A");
    EXPECT_TRUE(log.contains("the lamp is missing"));
    EXPECT_TRUE(log.contains("changing failed"));
    EXPECT_EQ(count("activated ch1.A"), 1);
    EXPECT_EQ(count("ended"), 1);
    EXPECT_EQ(scenes.currentName(), "ch1.A");

    build = nullptr;
    bool next_ran = false;
    // Both calls are due in the same step and run in this order, so the second shows that an error
    // does not end the round.
    scenes.delayedCall(0, [] { throw ScriptError("delayed call broke"); });
    scenes.delayedCall(0, [&] { next_ran = true; });
    scenes.step(0.1);
    EXPECT_TRUE(log.contains("delayed call broke"));
    EXPECT_TRUE(next_ran);
    // The throwing changing callback is still set, so this switch too has to get past an error.
    go("ch1.B");
    EXPECT_EQ(scenes.currentName(), "ch1.B");
}

}  // namespace
}  // namespace platform
