/*
 * Checks that, after game::installEntryPoints, the platform's start, frame and scene callbacks
 * reach the registered modules and the active scene's frame hook. The fixture owns one string
 * list, to which both the recording module and the room scene append, so a single comparison
 * settles what was called and in which order. Tests register a recorder, move the platform on with
 * start, switchTo, step and reset, and then compare the whole list. An unexpected extra call
 * therefore fails a test just as a missing one does.
 */
#include "game/conductor/ui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/conductor/entry_points.h"
#include "game/core/game.h"
#include "game/core/module_manager.h"
#include "support/temp_dir.h"

namespace {

using platform::Value;

// A scene whose entry point installs a frame hook that writes to the log.
class RoomScene : public platform::Scene {
public:
    explicit RoomScene(std::vector<std::string>& log) : log_(log) {}
    void activate(const std::string&, const std::string&) override {
        // The hook is set on activation, so a frame stepped before that has no scene line to
        // write.
        hooks.update = [this](double timeDelta) {
            log_.push_back("scene update " + Value(timeDelta).toString());
        };
    }

private:
    std::vector<std::string>& log_;
};

// A scene without a frame hook; an open field of that name is no hook.
class PlainScene : public platform::Scene {
public:
    void activate(const std::string&, const std::string&) override { ns().set("update", 5); }
};

class UiEntryPoints : public ::testing::Test {
protected:
    UiEntryPoints() : game_(config()) {
        game_.platform().log.setQuiet(true);
        game::installEntryPoints();
        game_.registerScene("test.Room", [this] { return std::make_unique<RoomScene>(log_); });
        game_.registerScene("test.Hall", [] { return std::make_unique<PlainScene>(); });
    }

    platform::PlatformConfig config() {
        platform::PlatformConfig c;
        c.data_dir = dir_.path() / "data";
        c.save_dir = dir_.path() / "saves";
        return c;
    }

    // A module that writes every scene event and its frame update to the log.
    mmng::ModulePtr recorder() {
        // Each callback copies note, so it stays usable after this function returns; note itself
        // points back at the fixture, whose log_ it appends to.
        auto m = std::make_shared<mmng::ModuleRecord>();
        m->name = "recorder";
        auto note = [this](const std::string& s) { log_.push_back(s); };
        m->init = [=] { note("init"); };
        m->update = [=](double dt) { note("module update " + Value(dt).toString()); };
        // The third argument is logged by type name alone. A first switch from no scene gives
        // "began test.Room <> nil", with empty brackets for the previous scene.
        m->onSceneTransitionBegan = [=](const Value& a, const Value& b, const Value& c) {
            note("began " + a.toString() + " <" + b.toString() + "> " + c.typeName());
        };
        m->onSceneChanging = [=](const std::string& n, const std::string& p) {
            note("changing " + n + " <" + p + ">");
        };
        m->onSceneActivating = [=](const std::string& s) { note("activating " + s); };
        m->onSceneActivated = [=](const std::string& s) { note("activated " + s); };
        m->onSceneChanged = [=](const std::string& n, const std::string& p) {
            note("changed " + n + " <" + p + ">");
        };
        m->onSceneTransitionEnded = [=] { note("ended"); };
        m->onSceneResetting = [=] { note("resetting"); };
        m->onSceneReset = [=] { note("reset"); };
        return m;
    }

    bool errorsLogged() const {
        for (const platform::Log::Line& line : game_.platform().log.recent())
            if (line.level == platform::Log::Level::Error) return true;
        return false;
    }

    // Must stay declared before game_: members are built in declaration order, and config() reads
    // dir_ while game_ is being constructed.
    testing_support::TempDir dir_;
    Game game_;
    std::vector<std::string> log_;
};

TEST_F(UiEntryPoints, StartRunsTheModulesInitAndFramesRunModulesThenTheScene) {
    mmng::register_(recorder());
    game_.platform().start();
    EXPECT_EQ(log_, std::vector<std::string>{"init"});

    game_.platform().scenes.switchTo("test.Room", "none");
    game_.platform().step(0.5);
    game_.platform().step(0.25);
    // The transition's callbacks come before the first frame's work, and in both frames the
    // module's line precedes the scene's.
    EXPECT_EQ(log_,
              (std::vector<std::string>{
                  "init", "began test.Room <> nil", "changing test.Room <>", "activating test.Room",
                  "activated test.Room", "changed test.Room <>", "module update 0.5",
                  "scene update 0.5", "module update 0.25", "scene update 0.25"}));
    EXPECT_FALSE(errorsLogged());
}

TEST_F(UiEntryPoints, SceneCallbacksReachTheModulesButTransitionEndedDoesNot) {
    game_.platform().start();
    game_.platform().scenes.switchTo("test.Room", "none");
    game_.platform().step(0);
    mmng::register_(recorder());
    // Drops what the room's first frame logged, so the list below starts with the switch to the
    // hall.
    log_.clear();

    game_.platform().scenes.switchTo("test.Hall", "none");
    game_.platform().step(0);
    game_.platform().scenes.reset();
    // The recorder also sets onSceneTransitionEnded, so an "ended" line anywhere in this list
    // would fail the comparison.
    EXPECT_EQ(log_, (std::vector<std::string>{
                        "began test.Hall <test.Room> nil", "changing test.Hall <test.Room>",
                        "activating test.Hall", "activated test.Hall",
                        "changed test.Hall <test.Room>", "module update 0", "resetting", "reset"}));
    // The hall has no frame hook, only an open field of its name: the frame passes it by.
    EXPECT_FALSE(errorsLogged());
}

TEST_F(UiEntryPoints, AFrameBeforeAnySceneRunsOnlyTheModules) {
    mmng::register_(recorder());
    game_.platform().start();
    game_.platform().step(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"init", "module update 1"}));
}

}  // namespace
