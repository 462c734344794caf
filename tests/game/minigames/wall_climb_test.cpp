// The wall climb's rule, without the object tree: which click probes and which commits,
// and how the stages count towards the progress.
#include "game/minigames/wall_climb.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/minigames/minigames.h"
#include "game/runtime/entry_points.h"
#include "support/errors.h"
#include "support/game_test.h"

namespace {

using minigames::WallClimbBoard;
using Click = WallClimbBoard::Click;

TEST(WallClimbBoard, ASecondClickOnTheProbedStoneCommitsToIt) {
    struct Case {
        std::vector<int> clicks;
        std::vector<Click> expected;
    };
    // The firm stone is 2 throughout.
    const std::vector<Case> cases{
        {{2, 2}, {Click::probe, Click::commit_firm}},
        {{1, 1}, {Click::probe, Click::commit_loose}},
        // Probing 2 and then 3 makes 3 the probed one: 3 commits, 2 would probe again.
        {{2, 3, 3}, {Click::probe, Click::probe, Click::commit_loose}},
        {{2, 3, 2, 2}, {Click::probe, Click::probe, Click::probe, Click::commit_firm}},
    };
    for (const Case& c : cases) {
        WallClimbBoard board(2);
        for (std::size_t i = 0; i < c.clicks.size(); ++i)
            EXPECT_EQ(board.click(c.clicks[i]), c.expected[i]) << "click " << i;
        EXPECT_EQ(board.selected(), c.clicks.back());
        EXPECT_EQ(board.level(), 1);
    }
}

TEST(WallClimbBoard, EachDescentIsAThirdOfTheClimbAndForgetsTheProbe) {
    WallClimbBoard board(3);
    EXPECT_DOUBLE_EQ(board.progress(), 0);
    for (int stage = 1; stage <= WallClimbBoard::kLevels; ++stage) {
        EXPECT_FALSE(board.solved());
        ASSERT_EQ(board.click(board.goodStone()), Click::probe);
        ASSERT_EQ(board.click(board.goodStone()), Click::commit_firm);
        board.descend(stage);  // the same stone may be firm again
        EXPECT_EQ(board.selected(), std::nullopt);
        EXPECT_EQ(board.goodStone(), stage);
        EXPECT_DOUBLE_EQ(board.progress(), stage / 3.0);
    }
    EXPECT_TRUE(board.solved());
    EXPECT_EQ(board.level(), 4);
}

TEST(WallClimbBoard, AStoneOutsideTheThreeIsRefused) {
    WallClimbBoard board(1);
    EXPECT_EQ(testing_support::errorOf([&] { board.click(0); }), "wall climb: no stone 0");
    EXPECT_EQ(testing_support::errorOf([&] { board.click(4); }), "wall climb: no stone 4");
    EXPECT_EQ(board.selected(), std::nullopt);
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// A copy of the game's data whose wall climb lacks its third stone.
void copyDataWithoutStone3(const testing_support::TempDir& dir) {
    fs::copy(HOPA_DATA_DIR, dir.path() / "data", fs::copy_options::recursive);
    const fs::path layout =
        dir.path() /
        "data/chapters/prologue/layout/TutorialRoomMinigame/TutorialRoomMinigame.layout";
    nlohmann::json file = nlohmann::json::parse(std::ifstream(layout));
    std::function<void(nlohmann::json&)> strip = [&strip](nlohmann::json& node) {
        for (const char* list : {"objects", "children"}) {
            if (!node.contains(list)) continue;
            nlohmann::json& items = node[list];
            for (auto it = items.begin(); it != items.end();) {
                if (it->value("name", "") == "rock3") {
                    it = items.erase(it);
                } else {
                    strip(*it);
                    ++it;
                }
            }
        }
    };
    strip(file);
    std::ofstream(layout) << file.dump(2);
}

TEST(WallClimbScene, AWallWithoutTheClickedStoneSaysWhichIsMissing) {
    testing_support::TempDir dir;
    copyDataWithoutStone3(dir);
    Game game(testing_support::configIn(dir));
    platform::Platform& p = game.platform();
    p.log.setQuiet(true);
    minigames::registerAll(game);
    game::installEntryPoints();
    p.start();
    p.scenes.switchTo("prologue.TutorialRoomMinigame", "none", 0);
    for (int i = 0; i < 600 && (p.scenes.isLocked() || p.scenes.inTransition() || i < 2); ++i)
        p.step(1.0 / 60);
    ASSERT_FALSE(p.scenes.isLocked()) << "the opening did not end";
    p.runHotspot(std::string(minigames::wall_climb::stone_colors[2].hex));
    for (int i = 0; i < 180; ++i) p.step(1.0 / 60);  // the hand reaches for the stone
    EXPECT_TRUE(p.log.contains("getClonedRock; not found: 3"));
}

}  // namespace
