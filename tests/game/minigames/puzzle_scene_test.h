#pragma once
// A running game over the game's own data folder, with the minigame scenes, chapter 1's and
// chapter 2's scenes and the stand-ins of the scenes they lead to registered, for the tests
// that play a puzzle's scene.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fixtures/standins/standins.h"
#include "game/chapters/chapter1/chapter1.h"
#include "game/chapters/chapter2/chapter2.h"
#include "game/conductor/entry_points.h"
#include "game/core/game.h"
#include "game/minigames/minigames.h"
#include "support/game_test.h"

namespace testing_support {

class PuzzleSceneTest : public ::testing::Test {
protected:
    PuzzleSceneTest() : game_(config(saves_)) {
        platform().log.setQuiet(true);
        minigames::registerAll(game_);
        scenekit::registerChapter(game_, chapter1::sceneTable());
        scenekit::registerChapter(game_, chapter2::sceneTable());
        for (const scenekit::ChapterTable& table : standins::sceneTables())
            scenekit::registerChapter(game_, table);
        game::installEntryPoints();
        platform().start();
    }

    static platform::PlatformConfig config(const TempDir& saves) {
        platform::PlatformConfig c = configIn(saves);
        c.data_dir = HOPA_DATA_DIR;
        return c;
    }
    platform::Platform& platform() { return game_.platform(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) platform().step(1.0 / 60);
    }
    // Switches to the scene at once and plays the two frames that build it, leaving its
    // opening to the test.
    void enter(const std::string& scene) {
        platform().scenes.switchTo(scene, "none", 0);
        frames(2);
    }
    // Enters the scene and plays frames until its opening has let go of the scene (at most
    // 20 s).
    void open(const std::string& scene) {
        enter(scene);
        for (int i = 0; i < 1200 && platform().scenes.isLocked(); ++i) frames(1);
        ASSERT_FALSE(platform().scenes.isLocked()) << "the opening did not end";
    }
    void set(const std::string& var, const platform::Value& value) {
        platform().variables.set(var, value);
    }
    double var(const std::string& name) { return platform().variables.getNumber(name); }
    // Runs the action bound to the colour; false when none is.
    bool click(const std::string& color) {
        platform::Scene* scene = platform().scenes.current();
        auto hotspot = scene ? scene->hotspot(color) : nullptr;
        if (!hotspot || !hotspot->handler) return false;
        hotspot->handler();
        return true;
    }
    bool bound(const std::string& color) {
        platform::Scene* scene = platform().scenes.current();
        return scene && scene->hotspot(color) && scene->hotspot(color)->handler;
    }
    // Whether the scene takes the player's input: neither locked nor in a transition.
    bool free() { return !platform().scenes.isLocked() && !platform().scenes.inTransition(); }
    // Frames until the condition holds; false after `seconds`.
    bool until(const std::function<bool()>& condition, double seconds) {
        for (int f = 0; f < seconds * 60; ++f) {
            if (condition()) return true;
            frames(1);
        }
        return condition();
    }

    TempDir saves_;
    Game game_;
};

}  // namespace testing_support
