// The Game's teardown order.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/core/game.h"
#include "game/core/module_manager.h"
#include "support/temp_dir.h"

namespace {

// A scene that brings its own module for the length of its visit and takes it away
// when the visit's Scene goes.
class ScopedModuleScene : public platform::Scene {
public:
    ScopedModuleScene() {
        auto m = std::make_shared<mmng::ModuleRecord>();
        m->name = "room_helper";
        mmng::register_(m);
    }
    ~ScopedModuleScene() override { mmng::unregister("room_helper"); }
    void activate(const std::string&, const std::string&) override {}
};

// Code run by the platform's teardown (a scene's destructor, a closure's) still reaches
// the module list.
TEST(GameEdge, PlatformTeardownMayStillReachTheModuleList) {
    testing_support::TempDir dir;
    platform::PlatformConfig config;
    config.data_dir = dir.path() / "data";
    config.save_dir = dir.path() / "saves";
    {
        Game game(config);
        game.platform().log.setQuiet(true);
        auto other = std::make_shared<mmng::ModuleRecord>();
        other->name = "hud";
        mmng::register_(other);
        game.registerScene("test.Room", [] { return std::make_unique<ScopedModuleScene>(); });
        game.platform().start();
        game.platform().scenes.switchTo("test.Room", "none");
        game.platform().step(0.1);
        ASSERT_TRUE(mmng::exists("room_helper"));
    }  // ~Game: modules_ goes first, then ~Platform runs ~ScopedModuleScene
    SUCCEED();
}

}  // namespace
