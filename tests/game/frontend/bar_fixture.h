#pragma once
// A started game on the fixture chapter "bar" (a porch and a hallway under the inventory
// bar, a puzzle off the porch) with the helpers the pause menu's and the bar's tests share.

#include <gtest/gtest.h>

#include <string>

#include "fixtures/fixture_chapter.h"
#include "game/conductor/entry_points.h"
#include "game/core/game.h"
#include "support/game_test.h"
#include "support/sim_clock.h"
#include "support/temp_dir.h"

namespace bar_test {

class BarTest : public ::testing::Test {
protected:
    BarTest() : game_(testing_support::fixtureConfig(saves_)) {
        game::platform().log.setQuiet(true);
        fixture::registerChapter(game_);
        game::installEntryPoints();
        game::platform().start();
    }
    platform::Platform& platform() { return game_.platform(); }
    platform::Object* find(const std::string& full_name) { return platform().tree.find(full_name); }
    // Switches at once and runs a frame.
    void enter(const std::string& scene) { testing_support::enter(scene); }
    // A walk with the platform's fade, run to its end.
    void walk(const std::string& scene) {
        platform().scenes.switchTo(scene, "fade", 0.5);
        testing_support::advance(1);
    }
    void advance(double seconds) { testing_support::advance(seconds); }

    testing_support::TempDir saves_;
    Game game_;
};

}  // namespace bar_test
