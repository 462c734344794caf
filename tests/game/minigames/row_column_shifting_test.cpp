// The torn portrait's scramble: a solver that proves the game's scramble can be undone by
// the player's shifts, and the content's checks.
#include "game/minigames/row_column_shifting.h"

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "game/minigames/puzzle_content.h"
#include "support/errors.h"

namespace {

using minigames::Shift;
using minigames::ShiftBoard;
using minigames::ShiftStep;
namespace rc = minigames::row_column_shifting;

// The path starts from HOPA_DATA_DIR, so the test reads the scramble the game itself plays, not a
// copy that could drift from it.
std::string gameScrambleText() {
    std::ifstream in(std::string(HOPA_DATA_DIR) +
                     "/chapters/chapter3/scenes/MasterBedroomMinigame/scramble.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The sixteen tiles listed column by column, so the tile at column 2, row 3 lands at index 6.
// Boards with the same list are one position to the search.
std::vector<int> arrangement(const ShiftBoard& b) {
    std::vector<int> out;
    for (int c = 1; c <= 4; ++c)
        for (int r = 1; r <= 4; ++r) out.push_back(b.at(c, r));
    return out;
}

// The fewest shifts that put every tile in its own row (breadth first over arrangements);
// none when no such shifts exist within six.
std::optional<std::vector<ShiftStep>> solve(const ShiftBoard& start) {
    // Keeps the path that first reached each arrangement; the start has the empty path.
    std::map<std::vector<int>, std::vector<ShiftStep>> seen{{arrangement(start), {}}};
    std::deque<ShiftBoard> open{start};
    while (!open.empty()) {
        const ShiftBoard b = open.front();
        open.pop_front();
        const std::vector<ShiftStep> path = seen.at(arrangement(b));
        // Boards leave the queue in order of path length, so the first solved one has the fewest
        // shifts. A start that is already solved gives an empty path, not none.
        if (b.solved()) return path;
        // A board six shifts deep is still tested above but not extended; the loop goes on because
        // others of that depth may be waiting.
        if (path.size() == 6) continue;
        for (Shift s : {Shift::vert_down, Shift::vert_up, Shift::horz_right, Shift::horz_left})
            for (int line = 1; line <= 4; ++line) {
                ShiftBoard next = b;
                next.shift(s, line);
                std::vector<ShiftStep> longer = path;
                longer.push_back({s, line});
                // The emplace fails for an arrangement already seen, which keeps its shorter or
                // equal path and stops the search from going round in circles.
                if (seen.emplace(arrangement(next), longer).second) open.push_back(next);
            }
    }
    return std::nullopt;
}

TEST(RowColumnScramble, TheGamesScrambleCanBeUndone) {
    const std::vector<ShiftStep> scramble =
        rc::readScramble(minigames::PuzzleContent("scramble.json", gameScrambleText()));
    ASSERT_EQ(scramble.size(), 5u);
    ShiftBoard board;
    for (const ShiftStep& s : scramble) board.shift(s.shift, s.line);
    EXPECT_FALSE(board.solved());
    const std::optional<std::vector<ShiftStep>> shifts = solve(board);
    // Must stop the test here, since the loop below dereferences the result.
    ASSERT_TRUE(shifts) << "no six shifts put the tiles back in their rows";
    // The search worked on copies, so the board still stands as the scramble left it.
    for (const ShiftStep& s : *shifts) board.shift(s.shift, s.line);
    EXPECT_TRUE(board.solved());
}

TEST(RowColumnScramble, ContentThatCannotBePlayedNamesItsFileAndLine) {
    auto text = [](const std::string& last) {
        return "{\"shuffle_map\": [\n"
               "{ \"shift\": \"vert_down\", \"column\": 2 },\n"
               "{ \"shift\": \"horz_right\", \"row\": 1 },\n"
               "{ \"shift\": \"vert_up\", \"column\": 4 },\n"
               "{ \"shift\": \"horz_left\", \"row\": 3 }" +
               last + "\n]}";
    };
    struct Case {
        std::string last;
        std::string error;
    };
    // An empty last entry leaves four shifts, so the count fails and the error points at the
    // list's own line.
    const std::vector<Case> cases{
        {"", "s.json:1: /shuffle_map: the scramble is five shifts"},
        {",\n{ \"shift\": \"vert_sideways\", \"column\": 1 }",
         "s.json:6: /shuffle_map/4/shift: no shift is named vert_sideways"},
        {",\n{ \"shift\": \"vert_down\", \"column\": 5 }",
         "s.json:6: /shuffle_map/4/column: a line is 1 to 4, not 5"},
        {",\n{ \"shift\": \"vert_down\", \"row\": 1 }", "s.json:6: /shuffle_map/4/column: missing"},
        {",\n{ \"shift\": 3, \"row\": 1 }", "s.json:6: /shuffle_map/4/shift: must be a text"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(testing_support::errorOf(
                      [&] { rc::readScramble(minigames::PuzzleContent("s.json", text(c.last))); }),
                  c.error);
    // Shifts that only move rows sideways leave the picture solved.
    const std::string rows_only =
        "{\"shuffle_map\": [\n" + std::string(5, ' ') +
        "{ \"shift\": \"horz_right\", \"row\": 1 }, { \"shift\": \"horz_left\", \"row\": 2 },\n"
        "{ \"shift\": \"horz_right\", \"row\": 3 }, { \"shift\": \"horz_left\", \"row\": 4 },\n"
        "{ \"shift\": \"horz_right\", \"row\": 1 }\n]}";
    EXPECT_EQ(testing_support::errorOf(
                  [&] { rc::readScramble(minigames::PuzzleContent("s.json", rows_only)); }),
              "s.json:1: /shuffle_map: the scramble leaves every tile in its own row");
    // Column 3 gives the letter c and row 2 the digit in the picture's name.
    EXPECT_EQ(rc::pictureOf(ShiftBoard::tileOf(3, 2)), "masterbedroomminigame/pzl_c2");
}

}  // namespace
