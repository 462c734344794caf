#pragma once
// A fresh Game over a temporary data and save folder, with a quiet log, for the
// game's tests, with the helpers they share: errors, stand-in scenes, simulated time.

#include <gtest/gtest.h>

#include <string>

#include "game/core/game.h"
#include "support/errors.h"
#include "support/scenes.h"
#include "support/sim_clock.h"
#include "support/temp_dir.h"

namespace testing_support {

inline platform::PlatformConfig configIn(const TempDir& dir) {
    platform::PlatformConfig c;
    c.data_dir = dir.path() / "data";
    c.save_dir = dir.path() / "saves";
    return c;
}

// The fixture chapters' data (tests/fixtures/data) with saves in `saves`.
inline platform::PlatformConfig fixtureConfig(const TempDir& saves) {
    platform::PlatformConfig c;
    c.data_dir = std::string(HOPA_TEST_DIR) + "/fixtures/data";
    c.save_dir = saves.path();
    return c;
}

// Switches the running game to the scene at once and runs one frame.
inline void enter(const std::string& scene) {
    game::platform().scenes.switchTo(scene, "none");
    game::platform().step(0);
}

class GameTest : public ::testing::Test {
protected:
    GameTest() : game_(configIn(dir_)) { game_.platform().log.setQuiet(true); }

    void enter(const std::string& scene) { testing_support::enter(scene); }
    platform::Platform& platform() { return game_.platform(); }
    platform::Variables& variables() { return game_.platform().variables; }
    bool logged(const std::string& text) const { return game_.platform().log.contains(text); }

    TempDir dir_;
    Game game_;
};

}  // namespace testing_support
