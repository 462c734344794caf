// The kiosk's pencil puzzle on the game's data: the level that a reset keeps and an entry
// from elsewhere forgets, and a skip that comes while a stroke is half drawn.
#include "game/minigames/one_stroke_path.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/minigames/minigames.h"
#include "game/minigames/puzzle_content.h"
#include "game/runtime/entry_points.h"
#include "platform/data_folder.h"
#include "support/game_test.h"

namespace {

using minigames::StrokeBoard;

class StrokeScene : public ::testing::Test {
protected:
    StrokeScene() : game_(config()) {
        platform::Platform& p = game_.platform();
        p.log.setQuiet(true);
        minigames::registerAll(game_);
        for (const char* stand_in : {"chapter1.Riverside", "chapter1.RiversideDlgKioskLady"})
            game_.registerScene(stand_in,
                                [] { return std::make_unique<testing_support::EmptyScene>(); });
        game::installEntryPoints();
        p.start();
        platform::DataFolder data(HOPA_DATA_DIR);
        levels_ = minigames::readStrokeLevels(minigames::PuzzleContent(
            "levels.json", data.readText(minigames::PuzzleContent::fileOf(
                               "chapter1", "RiversideMinigame", "levels"))));
        go("chapter1.RiversideMinigame");
    }
    platform::PlatformConfig config() {
        platform::PlatformConfig c;
        c.data_dir = HOPA_DATA_DIR;
        c.save_dir = saves_.path();
        return c;
    }
    platform::Platform& platform() { return game_.platform(); }
    void go(const std::string& scene) {
        platform().scenes.switchTo(scene, "none", 0);
        testing_support::frames(platform(), 2);
    }
    // The interface point of a cell's centre: the grid's origin is 550, 130.
    platform::Point centre(int cell) {
        return platform().tree.root().toTop({550 + 90.0 * StrokeBoard::column(cell) + 45,
                                             130 + 90.0 * StrokeBoard::row(cell) + 45});
    }
    // Draws the cells with the pointer held, one frame each.
    void draw(const std::vector<int>& cells, bool release) {
        platform::Pointer& pointer = platform().pointer;
        const platform::Point start = centre(cells.front());
        pointer.move(start.x, start.y);
        pointer.press(start.x, start.y);
        for (int cell : cells) {
            const platform::Point at = centre(cell);
            pointer.move(at.x, at.y);
            testing_support::frames(platform(), 1);
        }
        if (release) pointer.release(pointer.position().x, pointer.position().y);
    }
    // Frames until the scene is free again (or a minute passed).
    void settle() {
        for (int f = 0; f < 3600; ++f) {
            testing_support::frames(platform(), 1);
            if (!platform().scenes.isLocked() && !platform().scenes.inTransition()) return;
        }
    }
    double shownLevelAlpha(int n) {
        return platform().tree.find("chapter1.level_" + std::to_string(n) + "_map")->alpha();
    }
    minigames::RiversideMinigame& puzzle() {
        return dynamic_cast<minigames::RiversideMinigame&>(*platform().scenes.current());
    }

    testing_support::TempDir saves_;
    Game game_;
    std::vector<minigames::StrokeLevel> levels_;
};

TEST_F(StrokeScene, AResetKeepsTheLevelAndAnEntryFromElsewhereStartsAtTheFirst) {
    draw(levels_[0].cheat_path, true);
    settle();
    EXPECT_EQ(shownLevelAlpha(2), 255);
    EXPECT_DOUBLE_EQ(puzzle().OnUpdateProgress(), 1 / 3.0);
    // The frame's reset: the scene switches to itself and plays level 2 again.
    go("chapter1.RiversideMinigame");
    EXPECT_EQ(shownLevelAlpha(2), 255);
    EXPECT_EQ(shownLevelAlpha(1), 0);
    // Back to the riverside and in again: level 1.
    puzzle().OnBack();
    testing_support::frames(platform(), 60);
    ASSERT_EQ(platform().scenes.currentName(), "chapter1.Riverside");
    go("chapter1.RiversideMinigame");
    EXPECT_EQ(shownLevelAlpha(1), 255);
    EXPECT_DOUBLE_EQ(puzzle().OnUpdateProgress(), 0);
}

// The skip draws the stored stroke from a clean board: the cells drawn before it do not
// stand in the stroke's way.
TEST_F(StrokeScene, ASkipDuringAStrokeStillDrawsTheStoredOneAndSolves) {
    const std::vector<int>& stroke = levels_[0].cheat_path;
    draw({stroke[0], stroke[1], stroke[2], stroke[3]}, false);
    ASSERT_FALSE(platform().scenes.isLocked());
    puzzle().OnSkip();
    for (int f = 0; f < 60 * 60 && platform().scenes.currentName() == "chapter1.RiversideMinigame";
         ++f)
        testing_support::frames(platform(), 1);
    EXPECT_EQ(platform().scenes.currentName(), "chapter1.RiversideDlgKioskLady");
    EXPECT_EQ(platform().variables.get("kiosk_lady_scene_states").asNumber(), 1);
}

}  // namespace
