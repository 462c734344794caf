/*
 * Exercises callback lists that are looked up by name inside a namespace such as uiLists() or
 * eventLists(). register_ adds an entry to a list and returns a token, call runs the entries in
 * order, and unregister takes one out by token or key. What an entry receives is worked out from
 * the call's value, its user parameters and, on lists named onUpdate, the time since it last ran.
 * The tests share a fixture with a live Game, whose log shows the warnings.
 */
#include "game/core/listener.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/game.h"
#include "platform/error.h"
#include "support/temp_dir.h"

namespace {

using platform::Table;
using platform::Value;
using namespace listener;

// Builds a Game of its own in a temporary directory. calls_ collects the names noted by the
// callbacks, so a test can compare both which entries ran and in what order.
class ListenerTest : public ::testing::Test {
protected:
    ListenerTest() : game_(config()) { game_.platform().log.setQuiet(true); }

    platform::PlatformConfig config() {
        platform::PlatformConfig c;
        c.data_dir = dir_.path() / "data";
        c.save_dir = dir_.path() / "saves";
        return c;
    }

    // A callback that notes its name and gives back `result`.
    Callback noting(const std::string& name, Value result = Value()) {
        return [this, name, result](const Value&) {
            calls_.push_back(name);
            return result;
        };
    }

    static Value frame(double dt) { return platform::tbl({{"timeDelta", dt}}); }
    bool logged(const std::string& text) const { return game_.platform().log.contains(text); }

    // Declared before game_ because members are built in this order: config() reads dir_ while
    // game_ is being constructed. Destruction goes the other way, so the directory outlives the
    // game that uses it.
    testing_support::TempDir dir_;
    Game game_;
    std::vector<std::string> calls_;
};

TEST_F(ListenerTest, RunsInRegistrationOrderAndAKeyRegistersOnce) {
    Namespace& ns = eventLists();
    const Token a =
        register_(ns, "onDiaryEntryAdded", noting("a"), {.functionName = "first", .key = "k"});
    register_(ns, "onDiaryEntryAdded", noting("b"));
    // Same key: nothing changes, the first registration's token comes back.
    EXPECT_EQ(
        register_(ns, "onDiaryEntryAdded", noting("c"), {.functionName = "second", .key = "k"}), a);
    const CallbackList* list = ns.find("onDiaryEntryAdded");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ(list->entries()[0]->name, "first");
    call(ns.find("onDiaryEntryAdded"), platform::tbl());
    EXPECT_EQ(calls_, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(isRegistered(list, a));
    EXPECT_TRUE(isRegistered(list, "k"));
    EXPECT_FALSE(isRegistered(nullptr, a));
    call(nullptr, Value());  // no list: nothing

    try {
        register_(ns, "onDiaryEntryAdded", Callback());
        ADD_FAILURE();
    } catch (const platform::ScriptError& e) {
        EXPECT_STREQ(e.what(), "Failed registering listener, func param is not a function");
    }
}

TEST_F(ListenerTest, ThrottledEntriesRunEverySoManyCallsWithTheTimeTheySkipped) {
    struct Case {
        int filler;  // registrations before: the start counter of the entry
        std::vector<int> runs;
        std::vector<double> times;
    };
    // An entry starts with as many calls already counted as there were registrations before it, in
    // whichever namespace, and runs when the count reaches a multiple of 16. From 0 it first runs
    // at call 16 with 16 * 0.016 = 0.256. From 15 it runs at call 1 with just that call's 0.016,
    // then at 17 with 0.256. This spreads entries with the same interval over different calls.
    const Case cases[] = {
        {0, {16, 32, 48}, {0.256, 0.256, 0.256}},
        {15, {1, 17, 33, 49}, {0.016, 0.256, 0.256, 0.256}},
    };
    for (const Case& c : cases) {
        uiLists().clear();  // a fresh registry per case: the start counter from 0
        // Without a reset the first case's own registration would count too, and the second case
        // would start at 16 instead of 15.
        listener::state().start_counter = 0;
        for (int i = 0; i < c.filler; ++i) register_(eventLists(), "filler", noting("filler"));
        std::vector<int> runs;
        std::vector<double> times;
        int n = 0;
        register_(uiLists(), "onUpdate",
                  [&](const Value& arg) {
                      runs.push_back(n);
                      times.push_back(arg.asTable()->get("timeDelta").asNumber());
                      return Value();
                  },
                  {.interval = HIGH_PRIORITY});
        for (n = 1; n <= 60; ++n) call(uiLists().find("onUpdate"), frame(0.016));
        EXPECT_EQ(runs, c.runs) << "start counter " << c.filler;
        ASSERT_EQ(times.size(), c.times.size());
        for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], c.times[i], 1e-9);
    }
}

// An interval takes effect by the list's name: register_ stores it for onUpdate but puts 0 for
// onKeyUp, which then runs on each call. CRITICAL_PRIORITY on onUpdate also gives 5 runs for 5
// calls.
TEST_F(ListenerTest, IntervalsCountOnlyOnListsNamedOnUpdate) {
    int every = 0, elsewhere = 0;
    register_(uiLists(), "onUpdate", [&](const Value&) { return ++every, Value(); },
              {.interval = CRITICAL_PRIORITY});
    register_(uiLists(), "onKeyUp", [&](const Value&) { return ++elsewhere, Value(); },
              {.interval = LOW_PRIORITY});
    register_(eventLists(), "onUpdate", [&](const Value&) { return Value(); },
              {.interval = LOW_PRIORITY});  // by name alone, in whichever namespace
    for (int i = 0; i < 5; ++i) {
        call(uiLists().find("onUpdate"), frame(0.1));
        call(uiLists().find("onKeyUp"), Value(13));
    }
    EXPECT_EQ(every, 5);
    EXPECT_EQ(elsewhere, 5);
    EXPECT_EQ(uiLists().find("onKeyUp")->entries()[0]->interval, 0);
    EXPECT_FALSE(uiLists().find("onKeyUp")->entries()[0]->timeDelta.has_value());
    EXPECT_EQ(eventLists().find("onUpdate")->entries()[0]->interval, LOW_PRIORITY);
}

TEST_F(ListenerTest, FalseDropsTheCallbackAndOtherResultsKeepIt) {
    Namespace& ns = uiLists();
    // Only a false result removes the entry: an empty value and the number 0 both keep it. The
    // first call runs all four, the second the remaining three.
    register_(ns, "onSceneLocked", noting("false", false));
    register_(ns, "onSceneLocked", noting("nothing"));
    register_(ns, "onSceneLocked", noting("true", true));
    register_(ns, "onSceneLocked", noting("zero", 0));
    call(ns.find("onSceneLocked"));
    call(ns.find("onSceneLocked"));
    EXPECT_EQ(calls_, (std::vector<std::string>{"false", "nothing", "true", "zero", "nothing",
                                                "true", "zero"}));
}

TEST_F(ListenerTest, ARunWorksOnASnapshotOfTheList) {
    Namespace& ns = uiLists();
    // Captured by reference because the token exists only after the second registration, while the
    // first callback needs it when it runs.
    Token later = 0;
    register_(ns, "onSceneUnlocked", [&](const Value&) {
        calls_.push_back("first");
        unregister(ns, "onSceneUnlocked", later);  // still runs in this call
        register_(ns, "onSceneUnlocked", noting("added"), {.key = "added"});  // from the next
        return Value();
    });
    later = register_(ns, "onSceneUnlocked", noting("later"));
    call(ns.find("onSceneUnlocked"));
    EXPECT_EQ(calls_, (std::vector<std::string>{"first", "later"}));
    calls_.clear();
    // On this second call the first callback unregisters a token that is already gone, which
    // merely logs, and registers the key "added" again, which changes nothing. The run is
    // therefore first and added, with no duplicate.
    call(ns.find("onSceneUnlocked"));
    EXPECT_EQ(calls_, (std::vector<std::string>{"first", "added"}));
}

TEST_F(ListenerTest, UserParametersMergeUnderTheCallsParameter) {
    std::vector<Value> got;
    auto keep = [&](const Value& arg) {
        got.push_back(arg);
        return Value();
    };
    const Value root = platform::tbl();
    register_(uiLists(), "onUpdate", keep,
              {.userParams = std::make_shared<Table>(Table{{"root", root}})});
    // On a clash the entry's own parameter wins: its timeDelta of 5 stays although the call brings
    // 1, while w and h are filled in from the call.
    register_(eventLists(), "onWindowSizeChanged", keep,
              {.userParams = std::make_shared<Table>(Table{{"timeDelta", 5}})});
    register_(eventLists(), "onWindowSizeChanged", keep);
    register_(eventLists(), "onWindowSizeChanged", keep);

    call(uiLists().find("onUpdate"), frame(0.25));
    const Value size = platform::tbl({{"w", 800}, {"h", 600}, {"timeDelta", 1}});
    call(eventLists().find("onWindowSizeChanged"), size);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_TRUE(got[0].asTable()->sameContent(Table{{"root", root}, {"timeDelta", 0.25}}));
    EXPECT_EQ(got[0].asTable()->get("root"), root);  // a shallow copy
    EXPECT_TRUE(got[1].asTable()->sameContent(Table{{"timeDelta", 5}, {"w", 800}, {"h", 600}}));
    EXPECT_EQ(got[2], size);  // no parameters, no time: the caller's table itself, shared
    EXPECT_EQ(got[3], size);
}

TEST_F(ListenerTest, AnEntrysArgumentIsRefilledUnlessTheCallbackKeptIt) {
    std::vector<Value> kept;
    int runs = 0;
    register_(uiLists(), "onUpdate", [&](const Value& arg) {
        if (++runs == 1) arg.asTable()->set("scribble", 1);  // left behind by the callee
        // Holding on to the argument of run 2 forces run 3 to use another table, since a refill
        // would turn the kept 0.2 into 0.3. The kept table must also lack the scribble of run 1.
        if (runs == 2) kept.push_back(arg);
        return Value();
    });
    for (double dt : {0.1, 0.2, 0.3}) call(uiLists().find("onUpdate"), frame(dt));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(kept[0].asTable()->sameContent(Table{{"timeDelta", 0.2}}));  // not refilled

    // The call's other keys come along, as they are at each call.
    std::vector<Value> got;
    register_(uiLists(), "onUpdate", [&](const Value& arg) {
        got.push_back(platform::tbl());
        for (const auto& [k, v] : arg.asTable()->entries()) got.back().asTable()->set(k, v);
        return Value();
    });
    for (int scene : {1, 1, 2})
        call(uiLists().find("onUpdate"), platform::tbl({{"timeDelta", 0.5}, {"scene", scene}}));
    call(uiLists().find("onUpdate"), Value());
    ASSERT_EQ(got.size(), 4u);
    EXPECT_TRUE(got[1].asTable()->sameContent(Table{{"timeDelta", 0.5}, {"scene", 1}}));
    EXPECT_TRUE(got[2].asTable()->sameContent(Table{{"timeDelta", 0.5}, {"scene", 2}}));
    EXPECT_TRUE(got[3].asTable()->sameContent(Table{{"timeDelta", 0}}));  // nothing given
}

// Whatever one callback does to its argument, the next entry of the same call gets the
// call's keys and its own time, and a table that was kept is not written over.
TEST_F(ListenerTest, AnArgumentChangedByOneCallbackReachesNoOtherEntry) {
    struct Case {
        const char* name;
        std::function<void(const Value& arg, std::vector<Value>& kept)> scribble;
    };
    const std::vector<Case> cases = {
        {"adds a key", [](const Value& arg, auto&) { arg.asTable()->set("scribble", 1); }},
        {"changes the time", [](const Value& arg, auto&) { arg.asTable()->set("timeDelta", 9); }},
        {"removes the time", [](const Value& arg, auto&) { arg.asTable()->take("timeDelta"); }},
        {"changes the time to a text",
         [](const Value& arg, auto&) { arg.asTable()->set("timeDelta", "soon"); }},
        {"keeps it", [](const Value& arg, auto& kept) { kept.push_back(arg); }},
    };
    for (const Case& c : cases) {
        uiLists().clear();
        std::vector<Value> kept;
        std::vector<Value> seen;  // copies of what the entry after the scribbler got
        register_(uiLists(), "onUpdate", [&](const Value& arg) {
            c.scribble(arg, kept);
            return Value();
        });
        register_(uiLists(), "onUpdate", [&](const Value& arg) {
            // Stores a copy, so that this entry does not hold on to its own argument and thereby
            // affect whether that table is reused.
            seen.push_back(Value(std::make_shared<Table>(*arg.asTable())));
            return Value();
        });
        for (double dt : {0.25, 0.5}) call(uiLists().find("onUpdate"), frame(dt));
        ASSERT_EQ(seen.size(), 2u) << c.name;
        EXPECT_TRUE(seen[0].asTable()->sameContent(Table{{"timeDelta", 0.25}})) << c.name;
        EXPECT_TRUE(seen[1].asTable()->sameContent(Table{{"timeDelta", 0.5}})) << c.name;
        // Checks nothing unless the case kept its argument. Then the first kept table must still
        // say 0.25 and the second 0.5; comparing addresses with kept.front() tells which one the
        // loop is at.
        for (const Value& table : kept)
            EXPECT_TRUE(table.asTable()->sameContent(
                Table{{"timeDelta", &table == &kept.front() ? 0.25 : 0.5}}))
                << c.name;
    }
}

// A callback that raises its own list again finds its argument as it was afterwards.
TEST_F(ListenerTest, ANestedRunOfTheListLeavesTheOuterArgumentAlone) {
    bool nested = false;
    std::vector<double> times;
    register_(uiLists(), "onUpdate", [&](const Value& arg) {
        // The flag stops the recursion: in the inner run this callback returns at once and only
        // the second entry records a time.
        if (nested) return Value();
        nested = true;
        call(uiLists().find("onUpdate"), frame(0.5));
        times.push_back(arg.asTable()->get("timeDelta").asNumber());
        return Value();
    });
    register_(uiLists(), "onUpdate", [&](const Value& arg) {
        times.push_back(arg.asTable()->get("timeDelta").asNumber());
        return Value();
    });
    call(uiLists().find("onUpdate"), frame(0.25));
    // The inner run records 0.5 through the second entry, then the outer callback finds its own
    // 0.25 untouched, and last the second entry gets 0.25 for the outer run.
    EXPECT_EQ(times, (std::vector<double>{0.5, 0.25, 0.25}));
}

TEST_F(ListenerTest, UserParametersNeedATableToMergeInto) {
    // Merging needs the call's value to be a table. A bare number is fine for an entry without
    // parameters, but here it raises instead of dropping either the parameters or the number.
    register_(uiLists(), "onKeyUp", noting("with params"),
              {.userParams = std::make_shared<Table>(Table{{"a", 1}})});
    register_(uiLists(), "onKeyUp", noting("after"));
    try {
        call(uiLists().find("onKeyUp"), Value(27));
        ADD_FAILURE();
    } catch (const platform::ScriptError& e) {
        EXPECT_STREQ(e.what(), "bad argument #1 to 'pairs' (table expected, got number)");
    }
    EXPECT_TRUE(calls_.empty());  // the error left the call: the later entry did not run
}

TEST_F(ListenerTest, RemovalWarnsOnlyWhereAsked) {
    const Token t = register_(uiLists(), "onKeyUp", noting("a"));
    try {
        // Token 0 stands for no listener and raises, whereas a missing list or an unknown key
        // below is only logged.
        unregister(uiLists(), "onKeyUp", Token(0));
        ADD_FAILURE();
    } catch (const platform::ScriptError& e) {
        EXPECT_STREQ(e.what(), "Unable to unregister 'nil' listener.");
    }
    unregister(uiLists(), "onMissing", t);
    EXPECT_TRUE(logged("unable to unregister listener, listener table for 'onMissing' is nil."));
    unregister(uiLists(), "onKeyUp", "no such key");
    EXPECT_TRUE(logged(
        "Unable to unregister listener, provided listener not registered in table 'onKeyUp'"));
    // Clears the warnings logged above, so that the empty log further down proves
    // unregisterIfExists stays silent when it finds nothing.
    game_.platform().log.clearRecent();
    EXPECT_FALSE(unregisterIfExists(uiLists(), "onKeyUp", Token(99)));
    EXPECT_FALSE(unregisterIfExists(uiLists(), "onMissing", t));
    EXPECT_TRUE(game_.platform().log.recent().empty());
    EXPECT_TRUE(unregisterIfExists(uiLists(), "onKeyUp", t));
    EXPECT_FALSE(isRegistered(uiLists().find("onKeyUp"), t));
}

TEST_F(ListenerTest, ObjectDestroyCallbackRunsOnceAfterTheObjectWent) {
    platform::ObjectTree& tree = game_.platform().tree;
    platform::ObjectRef obj = tree.create("ImageBox", tree.root(), {{"name", "watched"}}).ref();
    std::vector<Value> got;
    // The watch sits in the globalUpdate list of ownLists(). Two updates follow the destruction to
    // show that the callback fires once, and the list ends empty, so the watch does not stay
    // behind.
    createObjectDestroyCallback(
        obj, [&](const Value& p) { got.push_back(p); }, Value("gone"));
    update(0.1);
    EXPECT_TRUE(got.empty());
    obj->destroy();
    update(0.1);
    update(0.1);
    EXPECT_EQ(got, std::vector<Value>{Value("gone")});
    EXPECT_EQ(ownLists().find("globalUpdate")->size(), 0u);
}

TEST_F(ListenerTest, TimingLogNeedsTheDebugModeAndTheSetting) {
    register_(uiLists(), "onUpdate", noting("named"), {.functionName = "named"});
    // Pairs a call, which gives the entry something to time, with an update of the same length, so
    // a frame stands for 0.25 seconds on both sides.
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            call(uiLists().find("onUpdate"), frame(0.25));
            update(0.25);
        }
    };
    game_.platform().settings.set("debug_listener_time", 1);
    frames(10);  // no debug mode
    EXPECT_FALSE(logged("BEGIN: Printing"));
    game_.platform().log.setDebug(true);
    game_.platform().variables.set("debugMode", 1);
    // The 2.5 seconds spent without debug mode do not count, or the log would appear at once.
    // Eight frames make 2.0, and the ninth takes it to 2.25, past the limit.
    frames(8);  // 2 seconds: not yet more than 2
    EXPECT_FALSE(logged("BEGIN: Printing"));
    frames(1);
    EXPECT_TRUE(logged(
        "BEGIN: Printing execution times of all ui.onUpdate functions in the last 2 seconds:"));
    EXPECT_TRUE(logged("TOTAL ui.onUpdate execution time: "));
    EXPECT_TRUE(logged("END: Printed execution times of all ui.onUpdate function"));
    EXPECT_EQ(uiLists().find("onUpdate")->entries()[0]->execTime, 0);  // back to 0 after the log
}

}  // namespace
