#pragma once
// A fresh Game over a temporary data and save folder, with a quiet log, for the
// game's tests; and the message of a call's ScriptError.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/core/game.h"
#include "platform/error.h"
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

// The message of the ScriptError the call raises, or "(no error)".
inline std::string errorOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const platform::ScriptError& e) {
        return e.what();
    }
    return "(no error)";
}

// A scene with nothing in it.
class EmptyScene : public platform::Scene {
public:
    void activate(const std::string&, const std::string&) override {}
};

// A scene that counts its builds: a reset builds it again.
class CountingScene : public platform::Scene {
public:
    explicit CountingScene(int& builds) : builds_(builds) {}
    void activate(const std::string&, const std::string&) override { ++builds_; }

private:
    int& builds_;
};

class GameTest : public ::testing::Test {
protected:
    GameTest() : game_(configIn(dir_)) { game_.platform().log.setQuiet(true); }

    // Switches to the scene at once and runs one frame.
    void enter(const std::string& scene) {
        platform().scenes.switchTo(scene, "none");
        platform().step(0);
    }

    platform::Platform& platform() { return game_.platform(); }
    platform::Variables& variables() { return game_.platform().variables; }
    bool logged(const std::string& text) const { return game_.platform().log.contains(text); }

    TempDir dir_;
    Game game_;
};

}  // namespace testing_support
