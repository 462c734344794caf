/*
 * Checks the module list: registering, looking up, removing, and passing broadcasts on to the
 * hooks of the modules in it. Each test fills the list with small records whose hooks write to a
 * log, then compares the whole log, so a missing, extra or misplaced call shows up. Broadcasts
 * walk the modules in registration order and pass over empty hooks. The list lives in
 * mmng::state() and not in the fixture, while the hooks point back into the fixture.
 */
#include "game/core/module_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/game.h"
#include "platform/error.h"
#include "support/errors.h"
#include "support/temp_dir.h"

namespace {

using mmng::ModulePtr;
using mmng::ModuleRecord;
using platform::Value;
using testing_support::errorOf;

class ModuleManager : public ::testing::Test {
protected:
    // config() reads dir_ while game_ is being built, so dir_ has to stay declared before game_.
    // Swapping the two members would hand the game paths from a directory object that does not
    // exist yet.
    ModuleManager() : game_(config()) {}

    platform::PlatformConfig config() {
        platform::PlatformConfig c;
        c.data_dir = dir_.path() / "data";
        c.save_dir = dir_.path() / "saves";
        return c;
    }

    // Two calls with the same name give two separate records. The tests of identity against name
    // depend on that.
    static ModulePtr module(const std::string& name) {
        auto m = std::make_shared<ModuleRecord>();
        m->name = name;
        return m;
    }
    // A module whose update hook writes its name to the log.
    ModulePtr updating(const std::string& name) {
        ModulePtr m = module(name);
        // The hook keeps the fixture's address, so it may run only while the test is alive. The
        // time is written as a script value prints it: 0.25 gives "listener:0.25" and 1 gives
        // "listener:1".
        m->update = [this, name](double dt) { log_.push_back(name + ":" + Value(dt).toString()); };
        return m;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        // Reads the list itself in its stored order, so comparing the result checks both
        // membership and order.
        for (const ModulePtr& m : mmng::state().modules) out.push_back(m->name);
        return out;
    }

    testing_support::TempDir dir_;
    Game game_;
    std::vector<std::string> log_;
};

TEST_F(ModuleManager, BroadcastsFollowRegistrationOrderAndSkipModulesWithoutTheHook) {
    mmng::register_(updating("listener"));
    mmng::register_(module("cursor"));  // no update hook
    mmng::register_(updating("event_modul"));
    mmng::register_(updating("itemPickupAnimation"));
    mmng::updateModuls(0.25);
    EXPECT_EQ(log_, (std::vector<std::string>{"listener:0.25", "event_modul:0.25",
                                              "itemPickupAnimation:0.25"}));
}

TEST_F(ModuleManager, RegistrationErrorsLeaveTheListUnchanged) {
    mmng::register_(module("listener"));
    mmng::register_(module("cursor"));
    // A second record with a taken name is refused even though it is another object, since names
    // must be unique in the list.
    EXPECT_EQ(errorOf([] { mmng::register_(module("cursor")); }),
              "module with the name cursor already exists!");
    EXPECT_EQ(errorOf([] { mmng::register_(module("")); }), "Unable to register nameless module");
    // A null record gets the same message as one with an empty name, so registering must test the
    // pointer before it reads the name.
    EXPECT_EQ(errorOf([] { mmng::register_(nullptr); }), "Unable to register nameless module");
    EXPECT_EQ(names(), (std::vector<std::string>{"listener", "cursor"}));
    // The very same record twice is a duplicate too.
    ModulePtr zoom = module("zoomManager");
    mmng::register_(zoom);
    EXPECT_THROW(mmng::register_(zoom), platform::ScriptError);
    EXPECT_EQ(names(), (std::vector<std::string>{"listener", "cursor", "zoomManager"}));
}

TEST_F(ModuleManager, ExistsAndGetByRecordNameOrValue) {
    ModulePtr cursor = module("cursor");
    ModulePtr impostor = module("cursor");  // same name, never registered
    mmng::register_(cursor);

    EXPECT_TRUE(mmng::exists(cursor));
    // A record is matched by identity, so sharing the name of a registered module is not enough.
    EXPECT_FALSE(mmng::exists(impostor));
    EXPECT_FALSE(mmng::exists(ModulePtr()));
    EXPECT_TRUE(mmng::exists("cursor"));
    EXPECT_TRUE(mmng::exists(std::string("cursor")));
    EXPECT_FALSE(mmng::exists("Cursor"));
    // A script value matches only when it holds a string. Numbers, booleans, nil and even a table
    // with a fitting "name" entry answer false without raising.
    EXPECT_TRUE(mmng::exists(Value("cursor")));
    EXPECT_FALSE(mmng::exists(Value(5)));
    EXPECT_FALSE(mmng::exists(Value(true)));
    EXPECT_FALSE(mmng::exists(Value()));
    EXPECT_FALSE(mmng::exists(platform::tbl({{"name", "cursor"}})));

    EXPECT_EQ(mmng::get("cursor"), cursor);
    // An unknown name gives a null pointer and no error, so callers have to test the result.
    EXPECT_EQ(mmng::get("sparkles_modul"), nullptr);
}

TEST_F(ModuleManager, UnregisterByRecordOrNameLeavesOthersAlone) {
    ModulePtr listener = module("listener");
    mmng::register_(listener);
    mmng::register_(module("cursor"));
    mmng::register_(module("event_modul"));

    // Removal by record goes by identity as well, so this leaves the registered "cursor" in place.
    // Like the unknown name after it, it passes silently.
    mmng::unregister(module("cursor"));  // another record of that name: not registered
    mmng::unregister("hopaHintSystem");
    EXPECT_EQ(names(), (std::vector<std::string>{"listener", "cursor", "event_modul"}));

    mmng::unregister(listener);
    mmng::unregister("event_modul");
    EXPECT_EQ(names(), (std::vector<std::string>{"cursor"}));
    EXPECT_FALSE(mmng::exists(listener));
    // A removed name can be registered again.
    mmng::register_(module("listener"));
    // A module registered again goes to the end and does not get its former place back: "listener"
    // was first and now follows "cursor". Its broadcast order changes with it.
    EXPECT_EQ(names(), (std::vector<std::string>{"cursor", "listener"}));
}

TEST_F(ModuleManager, HooksAreLookedUpAtEachBroadcast) {
    ModulePtr late = module("zoomManager");
    mmng::register_(late);
    // Four broadcasts follow, and only the two made while a hook is set add to the log. Hooks must
    // therefore be read from the record at each call and not collected at registration.
    mmng::onSceneReset();  // no hook yet: nothing happens
    late->onSceneReset = [this] { log_.push_back("first"); };
    mmng::onSceneReset();
    late->onSceneReset = [this] { log_.push_back("second"); };
    mmng::onSceneReset();
    late->onSceneReset = nullptr;
    mmng::onSceneReset();
    EXPECT_EQ(log_, (std::vector<std::string>{"first", "second"}));
}

TEST_F(ModuleManager, AHookMayReplaceItselfDuringItsCall) {
    ModulePtr m = module("listener");
    // The hook captures the raw pointer because capturing the shared one would make the record own
    // itself, and it would never be freed. The local m keeps the record alive for the whole test.
    m->update = [this, raw = m.get()](double) {
        log_.push_back("old");
        // This assignment replaces the function that is still running. The next line uses the
        // captured fixture pointer again, so the broadcast has to call something that outlives the
        // assignment, such as a copy of the hook. The new hook takes over at the following
        // broadcast.
        raw->update = [this](double) { log_.push_back("new"); };
        log_.push_back("old, still running");
    };
    mmng::register_(m);
    mmng::updateModuls(0);
    mmng::updateModuls(0);
    EXPECT_EQ(log_, (std::vector<std::string>{"old", "old, still running", "new"}));
}

TEST_F(ModuleManager, AnErrorInAHookEndsTheBroadcast) {
    mmng::register_(updating("listener"));
    ModulePtr failing = module("event_modul");
    failing->update = [](double) { throw platform::ScriptError("event update failed"); };
    mmng::register_(failing);
    mmng::register_(updating("itemPickupAnimation"));
    // The error travels through the broadcast to its caller. Modules ahead of the failing one have
    // already run and their effects stay, while those behind it are not called in this pass.
    EXPECT_EQ(errorOf([] { mmng::updateModuls(1); }), "event update failed");
    EXPECT_EQ(log_, (std::vector<std::string>{"listener:1"}));
}

TEST_F(ModuleManager, InitReachesOnlyModulesRegisteredBeforeIt) {
    mmng::init();  // empty list: nothing to do
    ModulePtr early = module("listener");
    early->init = [this] { log_.push_back("listener"); };
    mmng::register_(early);
    mmng::init();
    // Registering does not run the init hook by itself. A module added after the init broadcast
    // stays uninitialised until another one is sent, so "cursor" is absent from the log.
    ModulePtr late = module("cursor");
    late->init = [this] { log_.push_back("cursor"); };
    mmng::register_(late);
    EXPECT_EQ(log_, (std::vector<std::string>{"listener"}));
}

// Every broadcast calls its own hook with its own arguments, and no other hook.
TEST_F(ModuleManager, EachBroadcastReachesItsOwnHook) {
    ModulePtr m = module("all");
    // The hooks below copy this helper by value, since it is a local. What it holds is the fixture
    // pointer, so every copy writes to the same log.
    auto note = [this](std::string what) { log_.push_back(std::move(what)); };
    m->update = [=](double dt) { note("update " + Value(dt).toString()); };
    m->onPointerPressed = [=] { note("pressed"); };
    m->onPointerReleased = [=] { note("released"); };
    m->onTouch = [=](const Value& t) { note("touch " + t.toString()); };
    m->onKeyDown = [=](int k) { note("down " + std::to_string(k)); };
    m->onKeyUp = [=](int k) { note("up " + std::to_string(k)); };
    m->onSceneLocked = [=] { note("locked"); };
    m->onSceneUnlocked = [=] { note("unlocked"); };
    // The three transition arguments are script values, so one call can mix types: two strings and
    // the number 3 give "began b.New a.Old 3".
    m->onSceneTransitionBegan = [=](const Value& a, const Value& b, const Value& c) {
        note("began " + a.toString() + " " + b.toString() + " " + c.toString());
    };
    m->onSceneTransitionEnded = [=] { note("ended"); };
    m->onSceneChanging = [=](const std::string& n, const std::string& p) {
        note("changing " + n + " " + p);
    };
    m->onSceneChanged = [=](const std::string& n, const std::string& p) {
        note("changed " + n + " " + p);
    };
    m->onSceneActivating = [=](const std::string& s) { note("activating " + s); };
    m->onSceneActivated = [=](const std::string& s) { note("activated " + s); };
    m->onSceneResetting = [=] { note("resetting"); };
    m->onSceneReset = [=] { note("reset"); };
    m->onWindowSizeChanged = [=] { note("window"); };
    m->init = [=] { note("init"); };
    mmng::register_(m);

    // Each row pairs one broadcast with the single log entry it must cause. A new hook needs both
    // a line on the module above and a row here.
    struct Case {
        std::function<void()> broadcast;
        std::string expected;
    } cases[] = {
        {[] { mmng::updateModuls(0.5); }, "update 0.5"},
        {[] { mmng::onPointerPressed(); }, "pressed"},
        {[] { mmng::onPointerReleased(); }, "released"},
        {[] { mmng::onTouch(Value("t")); }, "touch t"},
        {[] { mmng::onKeyDown(27); }, "down 27"},
        {[] { mmng::onKeyUp(13); }, "up 13"},
        {[] { mmng::onSceneLocked(); }, "locked"},
        {[] { mmng::onSceneUnlocked(); }, "unlocked"},
        {[] { mmng::onSceneTransitionBegan("b.New", "a.Old", 3); }, "began b.New a.Old 3"},
        {[] { mmng::onSceneTransitionEnded(); }, "ended"},
        {[] { mmng::onSceneChanging("b.New", "a.Old"); }, "changing b.New a.Old"},
        {[] { mmng::onSceneChanged("b.New", "a.Old"); }, "changed b.New a.Old"},
        {[] { mmng::onSceneActivating("b.New"); }, "activating b.New"},
        {[] { mmng::onSceneActivated("b.New"); }, "activated b.New"},
        {[] { mmng::onSceneResetting(); }, "resetting"},
        {[] { mmng::onSceneReset(); }, "reset"},
        {[] { mmng::onWindowSizeChanged(); }, "window"},
        {[] { mmng::init(); }, "init"},
    };
    for (const Case& c : cases) {
        // The log is emptied before each row and compared as a whole afterwards, so a broadcast
        // that also set off some other hook would fail here.
        log_.clear();
        c.broadcast();
        EXPECT_EQ(log_, std::vector<std::string>{c.expected});
    }
}

TEST_F(ModuleManager, TransitionBeganPassesItsArgumentsUnchanged) {
    Value table = platform::tbl({1, 2});
    std::vector<Value> seen;
    ModulePtr m = module("minigame_frame");
    // Capturing by reference is enough because the broadcast runs the hook before it returns,
    // while the local vector still exists.
    m->onSceneTransitionBegan = [&](const Value& a, const Value& b, const Value& c) {
        seen = {a, b, c};
    };
    mmng::register_(m);
    mmng::onSceneTransitionBegan(table, Value(), Value(false));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].asTable(), table.asTable());  // the same table, not a copy
    // Nil and false must stay distinct on the way through. A hook that got nil for false could not
    // tell a missing argument from a negative one.
    EXPECT_TRUE(seen[1].isNil());
    EXPECT_TRUE(seen[2].isBool());
}

}  // namespace
