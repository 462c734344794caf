#pragma once
// A started game on the fixture chapter "atlas" (a square, a library, a clock tower and a
// vault on a chapter map), with the helpers the map's, the collectibles' and the journal
// pages' tests share.

#include <gtest/gtest.h>

#include <string>

#include "fixtures/fixture_chapter.h"
#include "game/conductor/entry_points.h"
#include "game/core/game.h"
#include "support/game_test.h"
#include "support/sim_clock.h"
#include "support/temp_dir.h"

namespace atlas_test {

class AtlasTest : public ::testing::Test {
protected:
    AtlasTest() : game_(testing_support::fixtureConfig(saves_)) {
        game::platform().log.setQuiet(true);
        fixture::registerChapter(game_);
        game::installEntryPoints();
        game::platform().start();
    }
    platform::Platform& platform() { return game_.platform(); }
    platform::Variables& variables() { return game_.platform().variables; }
    platform::Object* find(const std::string& full_name) { return platform().tree.find(full_name); }
    bool logged(const std::string& text) const { return game_.platform().log.contains(text); }
    // Switches at once and runs a frame.
    void enter(const std::string& scene) { testing_support::enter(scene); }
    void advance(double seconds) { testing_support::advance(seconds); }

    testing_support::TempDir saves_;
    Game game_;
};

}  // namespace atlas_test
