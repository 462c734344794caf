/*
 * Pins the lifetime rules of the running Game: game::current() and the module list can be used
 * only while one exists, a second Game cannot be constructed beside it, and a new one begins with
 * an empty module list. Inner scopes end a Game where a test needs its destructor to have run.
 */
#include "game/core/game.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/module_manager.h"
#include "platform/error.h"
#include "support/errors.h"
#include "support/game_test.h"
#include "support/temp_dir.h"

namespace {

using testing_support::configIn;
using testing_support::errorOf;

TEST(Game, OneCurrentGameAtATime) {
    testing_support::TempDir dir;
    EXPECT_EQ(errorOf([] { game::current(); }), "no game is running");
    EXPECT_EQ(errorOf([] { mmng::exists("listener"); }), "no game is running");
    {
        Game first(configIn(dir));
        EXPECT_EQ(&game::current(), &first);
        EXPECT_EQ(errorOf([&] { Game second(configIn(dir)); }), "a game is already running");
        // The failed constructor must leave the first game current, so its cleanup may not clear
        // that registration.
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
