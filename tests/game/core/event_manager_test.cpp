/*
 * Checks the rules by which the event manager adds, visits and ends events. Tests build records
 * with noting, whose work logs a name and whose destructor logs it after a tilde, so one list
 * shows runs and ends in order. Update events are visited by update, those of other lists by the
 * matching callback, such as onSceneReset or onPointerPressed. An event's type decides what it
 * lives through: a scene event goes with a scene change, and with a reset unless it is retained,
 * while a system event outlasts both. The last test plays the same rules through the platform's
 * own scene switches.
 */
#include "game/core/event_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/conductor/entry_points.h"
#include "game/core/game.h"
#include "platform/error.h"
#include "support/game_test.h"
#include "support/scenes.h"

namespace {

using namespace event;
using testing_support::errorOf;

class EventManagerTest : public testing_support::GameTest {
protected:
    // A record that notes its runs ("<name>") and its end ("~<name>").
    EventPtr noting(const std::string& name, EventType type = EventType::none) {
        auto e = std::make_shared<EventRecord>();
        e->f = [this, name](Params&) { log_.push_back(name); };
        e->destructor = [this, name](Params&) { log_.push_back("~" + name); };
        e->type = type;
        return e;
    }

    platform::SceneManager& scenes() { return game_.platform().scenes; }

    std::vector<std::string> log_;
};

TEST_F(EventManagerTest, AKillConditionTrueAtOnceEndsTheEventWithoutItsWork) {
    EventPtr e = noting("a");
    e->kill_condition = [](Params&) { return true; };
    addUpdateEvent(e);
    update(0.1);
    // The missing "a" shows the order within a visit: the kill condition is asked first, and its
    // true skips the work but not the destructor.
    EXPECT_EQ(log_, std::vector<std::string>{"~a"});
    EXPECT_FALSE(exists(e));
    EXPECT_EQ(getNumEvents(), 0u);
}

TEST_F(EventManagerTest, TheDefaultTypeFollowsTheSceneBinding) {
    // All three records have type none. The one added between onSceneActivating and
    // onSceneActivated becomes a scene event, the other two system events.
    EventPtr before = addUpdateEvent(noting("before"));
    onSceneActivating("test.Room");
    EventPtr during = addUpdateEvent(noting("during"));
    onSceneActivated("test.Room");
    EventPtr after = addUpdateEvent(noting("after"));
    EXPECT_EQ(before->type, EventType::system);
    EXPECT_EQ(during->type, EventType::scene);
    EXPECT_EQ(after->type, EventType::system);
}

TEST_F(EventManagerTest, ResetsKeepRetainedSceneEventsAndChangesRemoveEverySceneEvent) {
    EventPtr retained = noting("retained", EventType::scene);
    retained->retain = true;
    addUpdateEvent(retained);
    addResetEvent(noting("plain", EventType::scene));
    addPointerPressedEvent(noting("system", EventType::system));
    EventPtr changing = noting("changing", EventType::scene);
    changing->retain = true;
    addSceneChangingEvent(changing);

    onSceneResetting();
    onSceneReset();
    // The "plain" event sits in the reset list itself, yet its name is not logged: it is removed
    // before the list's work could run it.
    EXPECT_EQ(log_, std::vector<std::string>{"~plain"});
    EXPECT_TRUE(exists(retained));

    log_.clear();
    onSceneChanging("test.Hall", "test.Room");
    // A "scene" event of the changing list only has its destructor run.
    EXPECT_EQ(log_, (std::vector<std::string>{"~retained", "~changing"}));
    // The system event in the pointer-pressed list is still alive, as the next lines show, so this
    // count does not include that list.
    EXPECT_EQ(getNumEvents(), 0u);
    onPointerPressed();
    EXPECT_EQ(log_.back(), "system");
}

TEST_F(EventManagerTest, SystemEventsOfTheChangingListSeeTheNames) {
    EventPtr e = noting("changing", EventType::system);
    // Unlike a scene event in this list, a system event does its work, and the manager has filled
    // in both scene names by then.
    e->f = [this](Params& p) { log_.push_back(p.new_scene + " <" + p.prev_scene + ">"); };
    addSceneChangingEvent(e);
    onSceneChanging("test.Hall", "test.Room");
    EXPECT_EQ(log_, std::vector<std::string>{"test.Hall <test.Room>"});
}

TEST_F(EventManagerTest, WhilePausedClocksStopByTypeAndPausable) {
    struct Case {
        EventType type;
        std::optional<bool> pausable;
        double k;
    };
    // The value k is the time step an event is given: the full 0.5 or, with its clock stopped, 0.
    // Left unset, pausable stops a scene event and lets a system event go on; when set, it decides
    // for both types.
    const Case cases[] = {
        {EventType::scene, std::nullopt, 0},    {EventType::scene, true, 0},
        {EventType::scene, false, 0.5},         {EventType::system, true, 0},
        {EventType::system, std::nullopt, 0.5}, {EventType::system, false, 0.5},
    };
    std::vector<EventPtr> events;
    for (const Case& c : cases) {
        EventPtr e = noting("e", c.type);
        e->pausable = c.pausable;
        events.push_back(addUpdateEvent(e));
    }
    scenes().pause();
    update(0.5);
    for (std::size_t i = 0; i < events.size(); ++i) EXPECT_EQ(events[i]->params.k, cases[i].k) << i;
    EXPECT_EQ(log_.size(), events.size());  // every one ran, paused or not
    scenes().unpause();
    update(0.25);
    // The time spent paused is not made up: the first step after it is the plain 0.25.
    for (const EventPtr& e : events) EXPECT_EQ(e->params.k, 0.25);
}

TEST_F(EventManagerTest, WhilePausedOtherListsRunOnlySystemEvents) {
    int asked = 0;
    EventPtr scene = noting("scene", EventType::scene);
    scene->kill_condition = [&](Params&) { return ++asked, false; };
    // In the update list a paused scene event is still visited, with a step of 0; in this list it
    // is passed over altogether.
    addPointerReleasedEvent(scene);
    addPointerReleasedEvent(noting("system", EventType::system));
    scenes().pause();
    onPointerReleased();
    EXPECT_EQ(log_, std::vector<std::string>{"system"});
    EXPECT_EQ(asked, 0);  // skipped without its kill condition being asked
}

TEST_F(EventManagerTest, FinishedNeighboursAreBothRemoved) {
    for (const char* name : {"a", "b", "c"}) {
        EventPtr e = noting(name, EventType::system);
        // The first two records mark themselves finished. Being neighbours, they would show a
        // removal loop that skips the element after an erased one.
        if (std::string(name) != "c") e->f = [](Params& p) { p.last_call = true; };
        addResetEvent(e);
    }
    onSceneReset();
    // Both ends come after "c", so removal waits until the whole list has been visited, and then
    // follows list order.
    EXPECT_EQ(log_, (std::vector<std::string>{"c", "~a", "~b"}));
    onSceneReset();
    EXPECT_EQ(log_.back(), "c");
}

// The end of a pass removes every event finished by then, whoever set its mark and when;
// a mark that was taken back, or left the list with its event, removes nothing.
TEST_F(EventManagerTest, AFinishMarkSetAnywhereEndsItsEventAfterThePass) {
    struct Case {
        const char* name;
        // Given the target and the event after it, before they are added.
        std::function<void(const EventPtr& target, const EventPtr& after)> arrange;
        std::function<void(const EventPtr& target)> between;  // added, before the pass
        bool target_ends;
        bool after_ends;
    };
    const std::vector<Case> cases = {
        {"by its own function",
         [](const EventPtr& t, const EventPtr&) { t->f = [](Params& p) { p.last_call = true; }; },
         nullptr, true, false},
        {"by a later event, once it ran",
         [](const EventPtr& t, const EventPtr& a) {
             // The target comes first in the list and has already been visited when this runs, yet
             // the mark still ends it in the same pass.
             a->f = [t](Params&) { t->params.last_call = true; };
         },
         nullptr, true, false},
        {"before it was added",
         [](const EventPtr& t, const EventPtr&) { t->params.last_call = true; }, nullptr, true,
         false},
        {"between passes", nullptr, [](const EventPtr& t) { t->params.last_call = true; }, true,
         false},
        {"and taken back in the pass",
         [](const EventPtr& t, const EventPtr& a) {
             t->params.last_call = true;
             // What counts is the mark at the end of the pass, so clearing it here in time saves
             // the target.
             a->f = [t](Params&) { t->params.last_call = false; };
         },
         nullptr, false, false},
        {"as a copy of a finished event's params",
         [](const EventPtr& t, const EventPtr&) {
             Params finished;
             finished.last_call = true;
             // Replacing the whole params object must carry the mark just as setting the single
             // field does.
             t->params = finished;
         },
         nullptr, true, false},
        // Marked, taken out and cleared outside the list, added again: only the event that
        // marks itself afterwards is finished.
        {"while it was out of the list", nullptr,
         [](const EventPtr& t) {
             t->params.last_call = true;
             destroy(t);
             t->params.last_call = false;
             addUpdateEvent(t);
         },
         false, false},
        {"after its neighbour finished itself",
         [](const EventPtr&, const EventPtr& a) { a->f = [](Params& p) { p.last_call = true; }; },
         nullptr, false, true},
    };
    for (const Case& c : cases) {
        EventPtr target = noting("target", EventType::system);
        EventPtr after = noting("after", EventType::system);
        if (c.arrange) c.arrange(target, after);
        addUpdateEvent(target);
        addUpdateEvent(after);
        if (c.between) c.between(target);
        update(0.1);
        EXPECT_EQ(exists(target), !c.target_ends) << c.name;
        EXPECT_EQ(exists(after), !c.after_ends) << c.name;
        // Takes out whatever survived, so that the next case starts with neither of these events
        // in the list.
        if (exists(target)) destroy(target);
        if (exists(after)) destroy(after);
        update(0.1);
    }
}

// A record may outlive the game that ran it; its mark is then its own again.
TEST(EventManagerEdge, AFinishMarkOutlivesItsGame) {
    // Declared outside the inner block so that the directory outlives the game whose paths lie in
    // it.
    testing_support::TempDir dir;
    EventPtr kept;
    {
        Game game(testing_support::configIn(dir));
        game.platform().log.setQuiet(true);
        // Its kill condition is false throughout, so the event is still in the manager's list when
        // the game is destroyed; kept then holds the record on its own.
        kept =
            addUpdateEvent({.f = [](Params&) {}, .kill_condition = [](Params&) { return false; }});
    }
    // From here on the mark must touch nothing but the record, since the manager that listed it is
    // gone.
    kept->params.last_call = true;
    EXPECT_TRUE(kept->params.last_call);
}

TEST_F(EventManagerTest, AnEventDestroyedOrAddedDuringAPassFollowsTheVisitingRule) {
    EventPtr self = noting("self");
    // Captured by reference, because a copy of the pointer would make the record own itself and
    // never be freed. The test's own pointer keeps the record alive while its function runs on
    // after destroy.
    self->f = [&](Params&) {
        log_.push_back("self");
        destroy(self);  // out at once, destructor at once
        EXPECT_FALSE(exists(self));
        addUpdateEvent(noting("added"));  // visited in this pass
    };
    addUpdateEvent(self);
    addUpdateEvent(noting("next"));
    update(0.1);
    // The new event goes to the end of the list, behind "next", and the pass still reaches it. Of
    // the three events, "self" is out, which leaves 2.
    EXPECT_EQ(log_, (std::vector<std::string>{"self", "~self", "next", "added"}));
    EXPECT_EQ(getNumEvents(), 2u);
    log_.clear();
    update(0.1);
    EXPECT_EQ(log_, (std::vector<std::string>{"next", "added"}));
}

TEST_F(EventManagerTest, ADestroyedRecordRunsItsDestructorOnce) {
    EventPtr e = addUpdateEvent(noting("a"));
    destroy(e);
    EXPECT_FALSE(exists(e));
    // Destroying an ended record again is allowed and does nothing, so the log keeps its single
    // "~a".
    destroy(e);
    EXPECT_EQ(log_, std::vector<std::string>{"~a"});
    EventPtr never_added = noting("b");
    destroy(never_added);  // in no list: its destructor still runs, once
    destroy(never_added);
    EXPECT_EQ(log_, (std::vector<std::string>{"~a", "~b"}));
    // Adding clears the ended state, so a destroyed record can be used again.
    addUpdateEvent(e);  // added again: alive again
    EXPECT_TRUE(exists(e));
}

TEST_F(EventManagerTest, AddingAndDestroyingReportBadAsks) {
    int constructed = 0;
    EventPtr named = noting("named");
    named->name = "unique";
    addSceneActivatedEvent(named);
    EventPtr twin = noting("twin");
    twin->name = "unique";
    twin->constructor = [&](Params&) { ++constructed; };
    // The holder of the name is in the scene-activated list and the twin is meant for the update
    // list: names are unique across lists.
    EXPECT_EQ(errorOf([&] { addUpdateEvent(twin); }), "Event with the name unique already exists!");
    EXPECT_EQ(errorOf([&] { addUpdateEvent(EventRecord{}); }), "Parameters 'f' must be defined!");
    // Both refusals came before the constructor step, so a refused record has had none of its
    // set-up run.
    EXPECT_EQ(constructed, 0);
    // This record is listed already, but the name is checked first. Only a nameless one, as below,
    // gets the "already added" message.
    EXPECT_EQ(errorOf([&] { addUpdateEvent(named); }),
              "Event with the name unique already exists!");
    EventPtr listed = addUpdateEvent(noting("listed"));
    EXPECT_EQ(errorOf([&] { addResetEvent(listed); }), "Event is already added!");
    EXPECT_EQ(errorOf([] { destroy("ghost"); }),
              "Can't delete event 'ghost'. Event does not exist!");

    EXPECT_EQ(get("unique"), named);
    EXPECT_TRUE(exists("unique"));
    EXPECT_TRUE(exists(platform::Value("unique")));
    // A value that is no string names no event, and the answer is false, not an error.
    EXPECT_FALSE(exists(platform::Value(5)));
    destroy("unique");
    EXPECT_FALSE(exists("unique"));

    // Adding had replaced none with a real type. Taking it away afterwards makes the next pass
    // fail, since the manager can no longer tell how to treat the event.
    listed->type = EventType::none;
    EXPECT_EQ(errorOf([] { update(0.1); }), "events nil type undefined!");
}

TEST_F(EventManagerTest, ConstructorRunsOnAddAndUpdateEventsWithoutKillConditionAreReported) {
    EventPtr e = noting("a");
    e->constructor = [this](Params&) { log_.push_back("+a"); };
    addPointerPressedEvent(e);
    EXPECT_FALSE(game_.platform().log.contains("Possible leak"));
    // This event has no kill condition either, but unlike the pointer event it draws the warning,
    // being in the update list.
    addUpdateEvent(noting("b"));
    EXPECT_TRUE(game_.platform().log.contains(
        "Parameter 'kill_condition' not defined! Possible leak if not destroyed manually"));
    // The constructor ran on adding, and no work is logged since no pass has come yet.
    EXPECT_EQ(log_, std::vector<std::string>{"+a"});
}

// A step is the whole visit: neither the kill condition nor f is asked, and its true ends
// the event as a kill condition's does. A record with only a step is complete.
TEST_F(EventManagerTest, AStepIsTheWholeVisitAndItsTrueEndsTheEvent) {
    EventPtr e = noting("a");
    e->kill_condition = [this](Params&) {
        log_.push_back("kill");
        return false;
    };
    // Here time_remaining merely serves as a counter going up: 0.1, 0.2, then about 0.3, which
    // exceeds 0.25 and ends the event in the third pass.
    e->step = [](Params& p) {
        p.time_remaining += p.k;
        return p.time_remaining > 0.25;
    };
    addUpdateEvent(e);
    update(0.1);
    update(0.1);
    EXPECT_TRUE(exists(e));
    EXPECT_DOUBLE_EQ(e->params.time_remaining, 0.2);
    update(0.1);
    EXPECT_FALSE(exists(e));
    EXPECT_EQ(log_, std::vector<std::string>{"~a"});

    // A record must have f or a step. With a step alone it is accepted, and no leak warning is
    // logged, because the step can end the event itself.
    EventRecord alone;
    alone.step = [](Params&) { return false; };
    EXPECT_TRUE(exists(addUpdateEvent(std::move(alone))));
    EXPECT_FALSE(game_.platform().log.contains("Possible leak"));
}

// Scene modules that add events from their entry points, played through the platform.
class EventScene : public platform::Scene {
public:
    explicit EventScene(std::vector<EventPtr>& made) : made_(made) {}
    void activate(const std::string&, const std::string&) override {
        auto e = std::make_shared<EventRecord>();
        e->f = [](Params&) {};
        e->kill_condition = [](Params&) { return false; };
        // No type is set, so it depends on whether the manager sees a scene activating at this
        // moment. The list keeps both records for the test to look at after they have ended.
        made_.push_back(addUpdateEvent(e));
    }

private:
    std::vector<EventPtr>& made_;
};

using testing_support::EmptyScene;

TEST_F(EventManagerTest, AnEntryPointRunForAResetMakesSystemEvents) {
    std::vector<EventPtr> made;
    game_.registerScene("test.Room", [&] { return std::make_unique<EventScene>(made); });
    game_.registerScene("test.Hall", [] { return std::make_unique<EmptyScene>(); });
    // Connects the platform's callbacks to the game; without it the switches and the reset below
    // would not reach the event manager.
    game::installEntryPoints();
    game_.platform().start();
    scenes().switchTo("test.Room", "none");
    game_.platform().step(0);
    scenes().reset();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->type, EventType::scene);
    // The reset ran activate a second time but without the scene binding around it, so the same
    // code now made a system event.
    EXPECT_EQ(made[1]->type, EventType::system);
    EXPECT_FALSE(exists(made[0]));  // a "scene" event without retain: gone with the reset
    scenes().switchTo("test.Hall", "none");
    game_.platform().step(0);
    // Being a system event, the second record outlives the change to the hall, although the scene
    // that made it has been left.
    EXPECT_TRUE(exists(made[1]));
}

}  // namespace
