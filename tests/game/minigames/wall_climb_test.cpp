// The wall climb's rule, without the object tree: which click probes and which commits,
// and how the stages count towards the progress.
#include "game/minigames/wall_climb.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/errors.h"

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
