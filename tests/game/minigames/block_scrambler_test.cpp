// The block scrambler's rule, without the object tree: a shift's wrap-around in each of
// the four directions, the drag that asks for it, the row test and the progress count;
// and the engine's refusal to start without its callback.
#include "game/minigames/block_scrambler.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "support/errors.h"

namespace {

using minigames::Shift;
using minigames::ShiftBoard;

// The tiles by their home, "a1" at the top left: tileOf(row, column).
int tile(char row, int column) {
    return ShiftBoard::tileOf(row - 'a' + 1, column);
}

TEST(ShiftBoard, TheTilePushedOffOneEndComesInAtTheOther) {
    struct Case {
        Shift shift;
        int line;
        std::vector<int> column2, row3;  // column 2 from the top, row 3 from the left
    };
    const std::vector<Case> cases{
        {Shift::vert_down,
         2,
         {tile('d', 2), tile('a', 2), tile('b', 2), tile('c', 2)},
         {tile('c', 1), tile('b', 2), tile('c', 3), tile('c', 4)}},
        {Shift::vert_up,
         2,
         {tile('b', 2), tile('c', 2), tile('d', 2), tile('a', 2)},
         {tile('c', 1), tile('d', 2), tile('c', 3), tile('c', 4)}},
        {Shift::horz_right,
         3,
         {tile('a', 2), tile('b', 2), tile('c', 1), tile('d', 2)},
         {tile('c', 4), tile('c', 1), tile('c', 2), tile('c', 3)}},
        {Shift::horz_left,
         3,
         {tile('a', 2), tile('b', 2), tile('c', 3), tile('d', 2)},
         {tile('c', 2), tile('c', 3), tile('c', 4), tile('c', 1)}},
    };
    for (const Case& c : cases) {
        ShiftBoard board;
        board.shift(c.shift, c.line);
        std::vector<int> column2;
        for (int r = 1; r <= 4; ++r) column2.push_back(board.at(2, r));
        EXPECT_EQ(column2, c.column2) << minigames::nameOf(c.shift);
        EXPECT_EQ(board.getRow(3), c.row3) << minigames::nameOf(c.shift);
    }
    ShiftBoard board;
    EXPECT_EQ(testing_support::errorOf([&] { board.shift(Shift::vert_up, 5); }),
              "block scrambler: no line 5");
}

TEST(ShiftBoard, ATileCountsInItsOwnRowWhateverItsColumn) {
    ShiftBoard board;
    EXPECT_TRUE(board.solved());
    board.shift(Shift::horz_right, 1);
    board.shift(Shift::horz_left, 4);
    EXPECT_TRUE(board.solved()) << "rows shifted sideways keep every tile in its row";
    board.shift(Shift::vert_down, 3);
    EXPECT_FALSE(board.solved());
    EXPECT_EQ(board.tilesInHomeRow(), 12);      // the four of column 3 each one row down
    EXPECT_TRUE(board.inRow(tile('a', 2), 2));  // row 1 had moved it to column 3
    EXPECT_FALSE(board.inRow(tile('a', 2), 1));
    board.shift(Shift::vert_up, 3);
    EXPECT_TRUE(board.solved());
    EXPECT_EQ(board.tilesInHomeRow(), 16);
}

TEST(ShiftBoard, ADragShiftsAlongItsLargerAxisOncePast10Px) {
    struct Case {
        int dx, dy;
        std::optional<Shift> shift;
    };
    const std::vector<Case> cases{
        {10, 0, std::nullopt},      {-10, 10, std::nullopt},    {11, 0, Shift::horz_right},
        {-11, 5, Shift::horz_left}, {0, 11, Shift::vert_down},  {4, -11, Shift::vert_up},
        {12, 12, Shift::vert_down}, {-12, -12, Shift::vert_up}, {13, -12, Shift::horz_right},
    };
    for (const Case& c : cases)
        EXPECT_EQ(minigames::dragShift(c.dx, c.dy), c.shift) << c.dx << ", " << c.dy;
    EXPECT_EQ(minigames::shiftNamed("vert_down"), Shift::vert_down);
    EXPECT_EQ(minigames::shiftNamed("vert_sideways"), std::nullopt);
}

TEST(BlockScrambler, ItRefusesToStartWithoutItsCallback) {
    EXPECT_EQ(testing_support::errorOf([] { minigames::runBlockScrambler({}); }),
              "\n\nBlock Scrambler parameter error: callback function must be defined before it "
              "is passed to init, otherwise we get nil.");
}

}  // namespace
