// The scene viewport per scene name and window shape, and the zoom limit per UI idiom.
#include "game/runtime/scene_cropping.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/conductor/entry_points.h"
#include "game/core/game.h"
#include "game/gameplay/minigame_ui.h"
#include "game/runtime/zoom_manager.h"
#include "support/frames.h"
#include "support/game_test.h"
#include "support/scenes.h"
#include "support/temp_dir.h"

namespace {

using platform::Value;
using testing_support::enter;

using testing_support::EmptyScene;

// Starts a game in a temporary folder with seven empty scenes, whose names alone tell the cropping
// code how to treat them. The tests then enter a scene or change the window and read the viewport
// or the scene's hook.
class Cropping : public ::testing::Test {
protected:
    // The default window of 1024 x 768 is 4:3, so each test begins with a root kRoot43 wide.
    explicit Cropping(double window_w = 1024, double window_h = 768)
        : game_(config(window_w, window_h)) {
        game::platform().log.setQuiet(true);
        for (const char* name :
             {"chapter1.Riverside", "chapter1.MurderSceneGetawayCinematic", "prologue.IntroVideo",
              "menu.Credits", "menu.LogoScreen", "menu.MainMenu", "minigame_match3.Board"})
            game_.registerScene(name, [] { return std::make_unique<EmptyScene>(); });
        game::installEntryPoints();
        game::platform().start();
    }

    // Runs in the initializer list, before game_ exists, so it may touch dir_ and nothing declared
    // after it.
    platform::PlatformConfig config(double w, double h) const {
        platform::PlatformConfig c;
        c.data_dir = dir_.path() / "data";
        c.save_dir = dir_.path() / "saves";
        c.window_w = w;
        c.window_h = h;
        return c;
    }

    platform::Object& viewport() { return game::platform().tree.viewport(); }
    // Reads the hook of the current scene, so a scene must have been entered first. An empty
    // result means that the scene has no limit set.
    std::optional<double> limit() {
        return game::platform().scenes.current()->hooks.max_zoom_scale;
    }

    // Must stay declared before game_: config() takes its paths from this folder while game_ is
    // being constructed, and the folder is removed only after the game is gone.
    testing_support::TempDir dir_;
    Game game_;
};

// Width of the root when a 4:3 window is laid out 1024 high, about 1365.33.
constexpr double kRoot43 = 4.0 / 3.0 * 1024;

TEST_F(Cropping, LandscapeCentresTheSceneAndCutsItsSidesAt4To3AndNotAt16To9) {
    enter("chapter1.Riverside");
    ASSERT_DOUBLE_EQ(game::platform().tree.root().w(), kRoot43);
    // The scene is 1820 wide, so (1820 - 1365.33) / 2, about 227.33, falls outside the root on
    // each side and x is negative.
    EXPECT_DOUBLE_EQ(viewport().x(), -(1820 - kRoot43) / 2);
    EXPECT_DOUBLE_EQ(viewport().y(), 0);
    EXPECT_DOUBLE_EQ(viewport().w(), 1820);
    EXPECT_DOUBLE_EQ(viewport().h(), 1024);

    // The window turns 16:9: the whole scene shows (the root is a little wider than it).
    game::platform().resizeWindow(1920, 1080);
    // The root is now 1820.44 wide, so x turns slightly positive, about 0.22.
    EXPECT_DOUBLE_EQ(viewport().x(), (16.0 / 9.0 * 1024 - 1820) / 2);
    EXPECT_DOUBLE_EQ(viewport().w(), 1820);
    // Going back to 4:3 must give the first offset again, which shows that resizes do not add up.
    game::platform().resizeWindow(1024, 768);
    EXPECT_DOUBLE_EQ(viewport().x(), -(1820 - kRoot43) / 2);
}

TEST_F(Cropping, VideosCinematicsLogoAndCreditsFillTheRoot) {
    struct Case {
        const char* scene;
        bool full;
    };
    // The scenes that fill the root come first, so the last two rows also check that cropping
    // returns after a full scene.
    const Case cases[] = {
        {"prologue.IntroVideo", true}, {"chapter1.MurderSceneGetawayCinematic", true},
        {"menu.Credits", true},        {"menu.LogoScreen", true},
        {"menu.MainMenu", false},      {"chapter1.Riverside", false}};
    for (const Case& c : cases) {
        enter(c.scene);
        EXPECT_DOUBLE_EQ(viewport().x(), c.full ? 0 : -(1820 - kRoot43) / 2) << c.scene;
        EXPECT_DOUBLE_EQ(viewport().w(), c.full ? kRoot43 : 1820) << c.scene;
        EXPECT_DOUBLE_EQ(viewport().scaleX(), 1) << c.scene;
    }
}

TEST_F(Cropping, PortraitKeepsAFourToThreePlayAreaBesideThePortraitInterface) {
    ui::vertical();
    // With a root of 1365.33 the play area is 963.33 wide, which makes the scale about 0.7056.
    const double play_w = kRoot43 - 402;
    const double scale = play_w / (4.0 / 3.0 * 1024);  // 1024 / 924 would not fit
    const double w = 16.0 / 9.0 * 1024;
    EXPECT_DOUBLE_EQ(viewport().w(), w);
    EXPECT_DOUBLE_EQ(viewport().h(), 1024);
    EXPECT_DOUBLE_EQ(viewport().scaleX(), scale);
    EXPECT_DOUBLE_EQ(viewport().scaleY(), 1) << "a scale below 1 shrinks x alone";
    // The scaled scene is 1820.44 x 0.7056 = 1284.44 wide. Centred on a play area of 963.33 it
    // sticks out by 321.11, half of it on the left, so x is about -160.56.
    EXPECT_DOUBLE_EQ(viewport().x(), -(w * scale - play_w) / 2);
}

TEST_F(Cropping, ZoomLimitByIdiomAndSituation) {
    struct Case {
        const char* idiom;
        const char* scene;
        bool low_end;
        bool forced_off;
        std::optional<double> expected;
        bool minigame_frame = false;
    };
    // The forced-off flag empties the limit on a tablet, yet the phone row with both flags set
    // still gets 1.35. Menu scenes have no limit on either idiom, and a tablet also has none on a
    // minigame board or with a minigame frame up.
    const Case cases[] = {
        {"pc", "chapter1.Riverside", false, false, std::nullopt},
        {"mobile", "chapter1.Riverside", false, false, 1.5},
        {"mobile", "chapter1.Riverside", true, true, 1.35},
        {"mobile", "menu.MainMenu", false, false, std::nullopt},
        {"tablet", "chapter1.Riverside", false, false, 1.6},
        {"tablet", "chapter1.Riverside", false, true, std::nullopt},
        {"tablet", "menu.MainMenu", false, false, std::nullopt},
        {"tablet", "minigame_match3.Board", false, false, std::nullopt},
        {"tablet", "chapter1.Riverside", false, false, std::nullopt, true},
    };
    for (const Case& c : cases) {
        game::platform().device.setIdiom(c.idiom);
        // Each row writes every input, false ones included, so that nothing carries over from the
        // row before. They are set before the scene is entered because the limit is read straight
        // after.
        game::platform().settings.set("low_end_device", c.low_end ? 1 : 0);
        zoomManager::state().forceSceneZoomDisable = c.forced_off;
        testing_support::standInMinigameFrame(c.minigame_frame);
        enter(c.scene);
        EXPECT_EQ(limit(), c.expected) << c.idiom << " " << c.scene;
        // Whatever else wrote it, a reset renews it.
        game::platform().scenes.current()->hooks.max_zoom_scale = 9;
        // The 9 just written matches no expected value, so a reset that left the hook alone would
        // fail in every row, the empty ones too.
        game::platform().scenes.reset();
        EXPECT_EQ(limit(), c.expected) << c.idiom << " " << c.scene << " after a reset";
    }
}

}  // namespace
