#include "game/core/game.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/module_manager.h"
#include "platform/error.h"
#include "support/temp_dir.h"

namespace {

platform::PlatformConfig configIn(const testing_support::TempDir& dir) {
    platform::PlatformConfig c;
    c.data_dir = dir.path() / "data";
    c.save_dir = dir.path() / "saves";
    return c;
}

std::string errorOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const platform::ScriptError& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(Game, OneCurrentGameAtATime) {
    testing_support::TempDir dir;
    EXPECT_EQ(errorOf([] { game::current(); }), "no game is running");
    EXPECT_EQ(errorOf([] { mmng::exists("listener"); }), "no game is running");
    {
        Game first(configIn(dir));
        EXPECT_EQ(&game::current(), &first);
        EXPECT_EQ(errorOf([&] { Game second(configIn(dir)); }), "a game is already running");
        EXPECT_EQ(&game::current(), &first);
    }
    EXPECT_EQ(errorOf([] { game::current(); }), "no game is running");
}

TEST(Game, AFreshGameStartsWithNoModules) {
    testing_support::TempDir dir;
    {
        Game g(configIn(dir));
        auto m = std::make_shared<mmng::ModuleRecord>();
        m->name = "listener";
        mmng::register_(m);
        EXPECT_TRUE(mmng::exists("listener"));
    }
    Game g(configIn(dir));
    EXPECT_FALSE(mmng::exists("listener"));
    EXPECT_TRUE(mmng::state().modules.empty());
}

}  // namespace
