#pragma once
// A fresh Game with the fixture chapters registered and started, and the script player
// over it (the log kept quiet), for tests that play scripts in-process and look at the game between
// them.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/script.h"
#include "app/script_runner.h"
#include "fixtures/fixture_chapter.h"
#include "game/conductor/entry_points.h"
#include "game/core/game.h"
#include "support/game_test.h"
#include "support/temp_dir.h"

namespace testing_support {

class FixtureScriptTest : public ::testing::Test {
protected:
    FixtureScriptTest() : game_(fixtureConfig(saves_)) {
        game_.platform().log.setQuiet(true);
        fixture::registerChapter(game_);
        game::installEntryPoints();
        runner_ = std::make_unique<app::ScriptRunner>(game_.platform(), out_);
        game_.platform().start();
    }

    // Plays the script's text; its status (0 when every command held).
    int play(const std::string& script) {
        return runner_->run(app::parseScript(script, "test.script"));
    }
    platform::Platform& platform() { return game_.platform(); }

    TempDir saves_;
    Game game_;
    std::ostringstream out_;  // what the player reported
    std::unique_ptr<app::ScriptRunner> runner_;
};

}  // namespace testing_support
