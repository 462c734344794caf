// The kiosk's pencil puzzle on the game's data: the level that a reset keeps and an entry
// from elsewhere forgets, and a skip that comes while a stroke is half drawn.
#include "game/minigames/one_stroke_path.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/minigames/puzzle_content.h"
#include "game/minigames/puzzle_scene_test.h"
#include "platform/data_folder.h"

namespace {

using minigames::StrokeBoard;

class StrokeScene : public testing_support::PuzzleSceneTest {
protected:
    StrokeScene() {
        platform::DataFolder data(HOPA_DATA_DIR);
        levels_ = minigames::readStrokeLevels(minigames::PuzzleContent(
            "levels.json", data.readText(minigames::PuzzleContent::fileOf(
                               "chapter1", "RiversideMinigame", "levels"))));
        enter("chapter1.RiversideMinigame");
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
            frames(1);
        }
        if (release) pointer.release(pointer.position().x, pointer.position().y);
    }
    // Frames, at least one, until the scene is free again (or a minute passed).
    void settle() {
        frames(1);
        until([&] { return free(); }, 60);
    }
    double shownLevelAlpha(int n) {
        return platform().tree.find("chapter1.level_" + std::to_string(n) + "_map")->alpha();
    }
    minigames::OneStrokePath& puzzle() {
        return dynamic_cast<minigames::OneStrokePath&>(*platform().scenes.current());
    }

    std::vector<minigames::StrokeLevel> levels_;
};

TEST_F(StrokeScene, AResetKeepsTheLevelAndAnEntryFromElsewhereStartsAtTheFirst) {
    draw(levels_[0].cheat_path, true);
    settle();
    EXPECT_EQ(shownLevelAlpha(2), 255);
    EXPECT_DOUBLE_EQ(puzzle().OnUpdateProgress(), 1 / 3.0);
    // The frame's reset: the scene switches to itself and plays level 2 again.
    enter("chapter1.RiversideMinigame");
    EXPECT_EQ(shownLevelAlpha(2), 255);
    EXPECT_EQ(shownLevelAlpha(1), 0);
    // Back to the riverside and in again: level 1.
    puzzle().OnBack();
    frames(60);
    ASSERT_EQ(platform().scenes.currentName(), "chapter1.Riverside");
    enter("chapter1.RiversideMinigame");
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
    until([&] { return platform().scenes.currentName() != "chapter1.RiversideMinigame"; }, 60);
    EXPECT_EQ(platform().scenes.currentName(), "chapter1.RiversideDlgKioskLady");
    EXPECT_EQ(platform().variables.get("kiosk_lady_scene_states").asNumber(), 1);
}

}  // namespace
