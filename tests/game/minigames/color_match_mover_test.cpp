// The colour match mover's rule, without the object tree: the swipe's direction, the
// slide's distance, the grid that follows the ball, the win; and swipes at random that
// never put two balls on a cell or a ball off the board.
#include "game/minigames/color_match_mover.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <vector>

#include "support/errors.h"

namespace {

using minigames::BallBoard;
using minigames::BallCell;
using minigames::SwipeDirection;

constexpr SwipeDirection kRight{1, 0}, kLeft{-1, 0}, kDown{0, 1}, kUp{0, -1};

TEST(SwipeDirection, ASwipeTakesItsLargerAxisOnceItReaches15Px) {
    struct Case {
        int dx, dy;
        std::optional<SwipeDirection> d;
    };
    const std::vector<Case> cases{
        {0, 0, std::nullopt}, {14, -14, std::nullopt}, {15, 0, kRight}, {-15, 3, kLeft},
        {3, 15, kDown},       {0, -40, kUp},           {20, 20, kDown}, {-20, -20, kUp},
        {21, -20, kRight},    {14, 15, kDown},
    };
    for (const Case& c : cases) {
        const std::optional<SwipeDirection> d = minigames::swipeDirection(c.dx, c.dy);
        EXPECT_EQ(d.has_value(), c.d.has_value()) << c.dx << ", " << c.dy;
        if (d && c.d) {
            EXPECT_EQ(*d, *c.d) << c.dx << ", " << c.dy;
        }
    }
}

// A 5 by 5 board: blocks at (3, 1) and (2, 4); ball 1 (blue) at (1, 1), ball 2 (green) at
// (5, 1); the goals at (2, 1) and (5, 5).
BallBoard board() {
    std::vector<std::vector<int>> state(5, std::vector<int>(5, 0));
    state[0][2] = 5;
    state[3][1] = 6;
    return BallBoard(state, {{"blue", {1, 1}}, {"green", {5, 1}}},
                     {{"blue", {2, 1}}, {"green", {5, 5}}});
}

TEST(BallBoard, ABallSlidesUntilAnEdgeABlockOrABall) {
    struct Case {
        const char* what;
        int ball;
        SwipeDirection d;
        int distance;
    };
    const std::vector<Case> cases{
        {"right, to the cell before the block", 1, kRight, 1},
        {"down to the edge", 1, kDown, 4},
        {"left at the edge: nothing", 1, kLeft, 0},
        {"up at the edge: nothing", 1, kUp, 0},
        {"left, to the block", 2, kLeft, -1},
        {"down to the edge", 2, kDown, 4},
    };
    for (const Case& c : cases) EXPECT_EQ(board().distance(c.ball, c.d), c.distance) << c.what;

    BallBoard b = board();
    b.move(1, kDown, b.distance(1, kDown));  // to (1, 5)
    EXPECT_EQ(b.ball(1).position, (BallCell{1, 5}));
    EXPECT_EQ(b.at({1, 1}), 0);
    EXPECT_EQ(b.at({1, 5}), 1);
    // The other ball in the row stops it: ball 2 sent along the bottom row stops beside it.
    b.move(2, kDown, b.distance(2, kDown));
    EXPECT_EQ(b.distance(2, kLeft), -3);
    EXPECT_EQ(b.distance(1, kRight), 3);
    // Up the free column to the edge.
    EXPECT_EQ(b.distance(1, kUp), -4);
}

TEST(BallBoard, TheStageIsSolvedWhenEveryBallRestsOnItsColoursGoal) {
    BallBoard b = board();
    EXPECT_FALSE(b.solved());
    b.move(1, kRight, 1);
    EXPECT_TRUE(b.onGoal(1));
    EXPECT_FALSE(b.solved());
    b.move(2, kDown, 4);
    EXPECT_TRUE(b.solved());
    b.move(1, kDown, b.distance(1, kDown));
    EXPECT_FALSE(b.onGoal(1));
    EXPECT_FALSE(b.solved());
}

TEST(BallBoard, ABallOffTheBoardOrOnATakenCellIsRefused) {
    std::vector<std::vector<int>> state(5, std::vector<int>(5, 0));
    state[0][2] = 5;
    struct Case {
        std::vector<BallBoard::Ball> balls;
        std::string error;
    };
    const std::vector<Case> cases{
        {{{"blue", {6, 1}}}, "colour match mover: ball 1 stands off the board"},
        {{{"blue", {3, 1}}}, "colour match mover: ball 1 stands on a taken cell"},
        {{{"blue", {1, 1}}, {"blue", {1, 1}}}, "colour match mover: ball 2 stands on a taken cell"},
        {{{"red", {1, 1}}}, "colour match mover: ball 1 has no goal for red"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(testing_support::errorOf([&] {
                      BallBoard(state, c.balls, {{"blue", {2, 2}}});
                  }),
                  c.error);
}

// Swipes at random on a board of three balls and four blocks: the grid always holds each
// ball once, at its own cell, and every ball stays on the board.
TEST(BallBoard, NoSwipeMakesBallsMeetOrLeaveTheBoard) {
    std::vector<std::vector<int>> state(5, std::vector<int>(5, 0));
    state[2][2] = 5;
    state[0][3] = 6;
    state[4][0] = 7;
    state[2][0] = 8;
    BallBoard b(state, {{"yellow", {2, 3}}, {"blue", {2, 5}}, {"green", {1, 4}}},
                {{"yellow", {4, 4}}, {"blue", {1, 1}}, {"green", {5, 2}}});
    std::mt19937 random(36);
    const SwipeDirection dirs[] = {kRight, kLeft, kDown, kUp};
    for (int step = 0; step < 500; ++step) {
        const int id = 1 + static_cast<int>(random() % 3);
        const SwipeDirection d = dirs[random() % 4];
        b.move(id, d, b.distance(id, d));
        int balls = 0, blocks = 0;
        for (int y = 1; y <= 5; ++y)
            for (int x = 1; x <= 5; ++x) {
                const int there = b.at({x, y});
                if (there >= 1 && there <= 3) {
                    ++balls;
                    ASSERT_EQ(b.ball(there).position, (BallCell{x, y})) << "step " << step;
                }
                blocks += there >= 5;
            }
        ASSERT_EQ(balls, 3) << "step " << step;
        ASSERT_EQ(blocks, 4) << "step " << step;
    }
}

}  // namespace
