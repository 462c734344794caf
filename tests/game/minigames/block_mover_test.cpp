// The block mover's rule, without the object tree: the snap grid built from the blocks and
// walls, the pixel move that stops flush, the snap to the nearest cell, the grab test and
// the exit test; and drags at random that never make blocks overlap or leave the board.
#include "game/minigames/block_mover.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <vector>

#include "game/minigames/sliding_blocks.h"
#include "support/errors.h"

namespace minigames {
void PrintTo(const PixelRect& r, std::ostream* os) {
    *os << "{" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << "}";
}
}  // namespace minigames

namespace {

using minigames::BlockBoard;
using minigames::PixelRect;
namespace sb = minigames::sliding_blocks;

// The game's board with a horizontal block at the top-left cell and a vertical one at
// the fourth cell of the first row.
BlockBoard twoBlocks() {
    return BlockBoard({sb::collisionRect({sb::Kind::horizontal, 1, 1}),
                       sb::collisionRect({sb::Kind::vertical, 4, 1})},
                      sb::walls(), sb::SHADOW);
}

TEST(BlockBoard, TheGridHasTheBlocksSmallestCellFromTheirCornerUntilTheWalls) {
    const BlockBoard board = twoBlocks();
    ASSERT_EQ(board.grid().size(), 36u);
    EXPECT_EQ(board.grid().front(), (PixelRect{487, 58, 131, 131}));
    EXPECT_EQ(board.grid()[7], (PixelRect{620, 191, 131, 131}));
    EXPECT_EQ(board.grid().back(), (PixelRect{1152, 723, 131, 131}));
    EXPECT_EQ(board.block(1), (PixelRect{487, 58, 264, 131}));

    EXPECT_EQ(testing_support::errorOf([] { BlockBoard({}, sb::walls(), 2); }),
              "object table is empty");
    // Without a right wall the first row never ends.
    const std::vector<PixelRect> open{{455, 40, 10, 830}, {455, 866, 855, 10}};
    EXPECT_EQ(testing_support::errorOf([] {
                  BlockBoard({{487, 58, 131, 131}}, {{455, 40, 10, 830}, {455, 866, 855, 10}}, 2);
              }),
              "\n\n*** Function BlockMover minigame error ***\nReason: Failed to generate snap "
              "grid using current wall boundary configuration.\nOut of bounds; _tmp_x, _tmp_y "
              "= 1820, 0");
    EXPECT_EQ(BlockBoard::gridProblem({{487, 58, 131, 131}}, open, 2).substr(0, 24),
              "Failed to generate snap ");
}

TEST(BlockBoard, APixelMoveStopsFlushAgainstWhatIsInItsWay) {
    struct Case {
        const char* what;
        int tx, ty;
        PixelRect end;
    };
    // Block 1 spans x 487..751, block 2 (vertical) x 886..1017, y 58..322.
    const std::vector<Case> cases{
        {"into the other block: touching it", 900, 58, {622, 58, 264, 131}},
        {"into the left wall: touching it", 300, 58, {465, 58, 264, 131}},
        {"diagonally: along x, then y", 600, 400, {600, 400, 264, 131}},
        {"blocked along x, it still goes down", 900, 500, {622, 500, 264, 131}},
        {"down into the bottom wall", 487, 2000, {487, 735, 264, 131}},
    };
    for (const Case& c : cases) {
        BlockBoard board = twoBlocks();
        board.linearMove(1, c.tx, c.ty);
        EXPECT_EQ(board.block(1), c.end) << c.what;
        EXPECT_FALSE(minigames::overlaps(board.block(1), board.block(2))) << c.what;
    }
    // Along x first: from below the other's foot, the block passes under it and then
    // stops against it on the way up.
    BlockBoard board = twoBlocks();
    board.linearMove(1, 487, 324);
    board.linearMove(1, 900, 58);
    EXPECT_EQ(board.block(1), (PixelRect{900, 322, 264, 131}));
    // A vertical block moves sideways as freely: nothing holds it to its long axis.
    board.linearMove(2, 1152, 58);
    EXPECT_EQ(board.block(2), (PixelRect{1152, 58, 131, 264}));
}

TEST(BlockBoard, ALetGoBlockSnapsToTheCellWhoseCornerIsNearest) {
    struct Case {
        const char* what;
        int x, y;
        PixelRect end;
    };
    const std::vector<Case> cases{
        {"a little right of a cell", 540, 70, {487, 58, 264, 131}},
        {"most of the way to the next", 600, 150, {620, 191, 264, 131}},
        {"a little above and left of a cell", 610, 185, {620, 191, 264, 131}},
        {"in the gap by the wall", 470, 58, {487, 58, 264, 131}},
    };
    for (const Case& c : cases) {
        BlockBoard board = twoBlocks();
        board.linearMove(1, c.x, c.y);
        ASSERT_EQ(board.block(1).x, c.x) << c.what;
        board.snapToGrid(1);
        EXPECT_EQ(board.block(1), c.end) << c.what;
    }
    BlockBoard board = twoBlocks();
    board.snapToGrid(0);  // nothing grabbed: nothing moves
    EXPECT_EQ(board.block(1), (PixelRect{487, 58, 264, 131}));
}

TEST(BlockBoard, GrabAndExitTestsAreStrict) {
    const BlockBoard board = twoBlocks();
    struct Case {
        int x, y, id;
    };
    const std::vector<Case> cases{
        {500, 100, 1}, {750, 188, 1},   // inside
        {751, 100, 0}, {752, 100, 0},   // the right edge and the shadow strip beyond it
        {600, 189, 0},                  // the bottom shadow strip
        {900, 300, 2}, {1000, 500, 0},  // empty water
    };
    for (const Case& c : cases) EXPECT_EQ(board.blockAt(c.x, c.y), c.id) << c.x << ", " << c.y;

    const PixelRect exit = sb::exitRect();
    BlockBoard goal({{936, 191, 264, 131}}, sb::walls(), sb::SHADOW);  // touches the exit
    EXPECT_FALSE(goal.overlapsRect(1, exit));
    goal.linearMove(1, 937, 191);
    EXPECT_TRUE(goal.overlapsRect(1, exit));
}

// Drags of every block to random points, let go now and then, on three crowded boards:
// no two blocks ever overlap, and none overlaps a wall or leaves the walled board.
TEST(BlockBoard, NoDragMakesBlocksOverlapOrLeaveTheBoard) {
    std::mt19937 random(36);
    const std::vector<PixelRect> walls = sb::walls();
    for (int level = 1; level <= 3; ++level) {
        // A board of horizontal blocks, a few cells left free by a pattern of the level.
        std::vector<PixelRect> rects;
        for (int row = 1; row <= 6; ++row)
            for (int column = 1; column <= 5; column += 2)
                if ((row + column + level) % 4 != 0)
                    rects.push_back(sb::collisionRect({sb::Kind::horizontal, column, row}));
        BlockBoard board(rects, walls, sb::SHADOW);
        std::uniform_int_distribution<int> block(1, board.count()), x(300, 1500), y(0, 1000);
        for (int step = 0; step < 400; ++step) {
            const int id = block(random);
            board.linearMove(id, x(random), y(random));
            if (step % 3 == 0) board.snapToGrid(id);
            for (int a = 1; a <= board.count(); ++a) {
                const PixelRect& r = board.block(a);
                ASSERT_TRUE(r.x >= 465 && r.x + r.w <= 1300 && r.y >= 45 && r.y + r.h <= 866)
                    << "level " << level << ", step " << step << ", block " << a;
                for (int b = a + 1; b <= board.count(); ++b)
                    ASSERT_FALSE(minigames::overlaps(r, board.block(b)))
                        << "level " << level << ", step " << step << ", blocks " << a << ", " << b;
            }
        }
    }
}

}  // namespace
