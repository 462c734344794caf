// The one-stroke path's rule, without the object tree: the grid, which cells extend the
// path, dead ends and wins, the legs the pencil traces, the content's checks, and the proof
// that each of the game's levels is solved by its stored stroke and printed as its data says.
#include "game/minigames/stroke_path.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/minigames/puzzle_content.h"
#include "platform/data_folder.h"
#include "platform/json_file.h"
#include "support/errors.h"

namespace {

using minigames::StrokeBoard;
using minigames::StrokeDirection;
using minigames::StrokeLevel;

// The expectations fix the geometry: 8 columns by 7 rows of 90-pixel squares, numbered from 1, so
// a cell is row * 8 + column + 1 with both counted from 0. The point (89.9, 90) lies in column 0,
// row 1, which gives 9.
TEST(StrokeBoard, TheGridNumbersItsCellsRowByRowWithFourNeighbours) {
    EXPECT_EQ(StrokeBoard::cellAt(0, 0), 1);
    EXPECT_EQ(StrokeBoard::cellAt(89.9, 90), 9);
    EXPECT_EQ(StrokeBoard::cellAt(719, 629), 56);
    // The right edge is exclusive: 719 is still column 7, while 720 would be a ninth column and
    // has no cell.
    EXPECT_EQ(StrokeBoard::cellAt(720, 0), std::nullopt);
    // Dividing -0.1 by 90 and truncating would give column 0, so a point just left of the grid
    // needs its own refusal.
    EXPECT_EQ(StrokeBoard::cellAt(-0.1, 10), std::nullopt);
    // The order is top, bottom, left, right, with neighbours beyond the grid left out; the vectors
    // are compared in order, so a reordering fails here too.
    EXPECT_EQ(StrokeBoard::neighbours(1), (std::vector<int>{9, 2}));
    EXPECT_EQ(StrokeBoard::neighbours(8), (std::vector<int>{16, 7}));      // no wrap to 9
    EXPECT_EQ(StrokeBoard::neighbours(9), (std::vector<int>{1, 17, 10}));  // nor to 8
    EXPECT_EQ(StrokeBoard::neighbours(20), (std::vector<int>{12, 28, 19, 21}));
    EXPECT_EQ(StrokeBoard::stepDirection(20, 12), StrokeDirection::top);
    EXPECT_EQ(StrokeBoard::stepDirection(20, 21), StrokeDirection::right);
    EXPECT_EQ(StrokeBoard::stepDirection(20, 29), std::nullopt);  // no diagonals
}

// A 2 by 3 figure: cells 10 11 12 over 18 19 20, drawn from 10 to the right.
StrokeLevel smallLevel() {
    // The fields are the allowed cells, the start, the initial direction and the stored stroke.
    // With the first step forced to 11, this stroke is the only one that covers the figure: going
    // down from 11 to 19 cuts off either 18 or the pair 12 and 20.
    return {{10, 11, 12, 18, 19, 20}, 10, StrokeDirection::right, {10, 11, 12, 20, 19, 18}};
}

// A new board already has the start cell on its path, so the cases offer only what comes after it.
// A refused cell leaves the path as it was, and the next offer is judged from the same end.
TEST(StrokeBoard, OnlyAnAllowedUnpassedNeighbourOfTheEndExtendsThePath) {
    struct Case {
        const char* what;
        std::vector<int> offered;
        std::vector<int> path;
        bool dead_end = false;
    };
    // In the jump case 12 is refused from 10, then 11 and 12 are both taken. In the passed-already
    // case the path stops at 18, whose allowed neighbours 10 and 19 are used up, although 12 and
    // 20 are still free.
    const std::vector<Case> cases{
        {"the start cell itself", {10}, {10}},
        {"a first step against the initial direction", {18}, {10}},
        {"a jump past a cell, then back over a neighbour", {12, 11, 12}, {10, 11, 12}},
        {"a cell not allowed", {11, 3}, {10, 11}},
        {"a cell passed already", {11, 19, 18, 10}, {10, 11, 19, 18}, true},
        {"a diagonal", {11, 20}, {10, 11}},
        {"the whole figure", {11, 12, 20, 19, 18}, {10, 11, 12, 20, 19, 18}, true},
    };
    for (const Case& c : cases) {
        StrokeBoard board(smallLevel());
        for (int cell : c.offered) board.offer(cell);
        std::vector<int> path;
        for (const StrokeBoard::PathCell& p : board.path()) path.push_back(p.cell);
        EXPECT_EQ(path, c.path) << c.what;
        // A dead end says only that no step is left: it is true for the stuck path and for the
        // whole figure alike, so it cannot stand for a win.
        EXPECT_EQ(board.deadEnd(), c.dead_end) << c.what;
    }
}

TEST(StrokeBoard, AnAttemptIsWonOnlyWhenEveryAllowedCellIsPassed) {
    StrokeBoard lost(smallLevel());
    for (int cell : {11, 19, 18}) lost.offer(cell);
    EXPECT_TRUE(lost.deadEnd());  // before every cell is covered
    EXPECT_FALSE(lost.endAttempt());
    // A lost attempt empties the path, the start cell included, so there is no end to draw on
    // from.
    EXPECT_EQ(lost.end(), std::nullopt);

    // Letting go with moves still open loses as well: 12 and 19 could both follow 11 here, but the
    // figure is not covered.
    StrokeBoard let_go(smallLevel());
    let_go.offer(11);
    EXPECT_FALSE(let_go.endAttempt());

    StrokeBoard won(smallLevel());
    for (int cell : {11, 12, 20, 19, 18}) won.offer(cell);
    EXPECT_TRUE(won.endAttempt());
}

// A turn flags the cell it is made on, and also the cell it enters for as long as that one is
// last. So 19 is flagged when the path ends there after turning at 11, but not in the second case,
// where 18 follows in a straight line.
TEST(StrokeBoard, TurnsAreFlaggedAndThePathReducesToTheLegsThePencilTraces) {
    struct Case {
        const char* what;
        std::vector<int> offered;
        std::vector<bool> corners;
        // Each leg names the cell it runs to and a count. Legs that end at a turn count their
        // cells, as in 10 to 12 with 2. The closing leg's count is 11 more than its cells: 2 cells
        // give 13, and none give 11.
        std::vector<StrokeBoard::Leg> legs;
    };
    const std::vector<Case> cases{
        // Straight: one leg, to the last cell, counting its cells after the start.
        {"no turn", {11, 12}, {false, false, false}, {{12, 13}}},
        // Right, right, down, left, left: turns at 12 and 20.
        {"two turns",
         {11, 12, 20, 19, 18},
         {false, false, true, true, false, false},
         {{12, 2}, {20, 1}, {18, 13}}},
        // The last step a turn: the last cell closes the list a second time.
        {"a turn into the last cell", {11, 19}, {false, true, true}, {{11, 1}, {19, 1}, {19, 11}}},
    };
    for (const Case& c : cases) {
        StrokeBoard board(smallLevel());
        std::optional<StrokeBoard::Step> last;
        for (int cell : c.offered) last = board.offer(cell);
        std::vector<bool> corners;
        for (const StrokeBoard::PathCell& p : board.path()) corners.push_back(p.corner);
        EXPECT_EQ(corners, c.corners) << c.what;
        const std::vector<StrokeBoard::Leg> legs = board.legs();
        // The sizes must agree before the loop, which indexes the expected legs with the positions
        // of the actual ones.
        ASSERT_EQ(legs.size(), c.legs.size()) << c.what;
        for (std::size_t i = 0; i < legs.size(); ++i) {
            EXPECT_EQ(legs[i].cell, c.legs[i].cell) << c.what << ", leg " << i;
            EXPECT_EQ(legs[i].count, c.legs[i].count) << c.what << ", leg " << i;
        }
    }
    StrokeBoard board(smallLevel());
    const std::optional<StrokeBoard::Step> first = board.offer(11);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->first);
    EXPECT_FALSE(first->turn);  // the first step never is one
    const std::optional<StrokeBoard::Step> down = board.offer(19);
    ASSERT_TRUE(down);
    EXPECT_TRUE(down->turn);
    // The step also reports the direction held before the turn: right, from 10 to 11, although the
    // step itself goes down.
    EXPECT_EQ(down->before, StrokeDirection::right);
}

// After the clearing even the start cell is off the path and has to be offered first. From there
// the stroke follows the same rules as a player's and can win.
TEST(StrokeBoard, ASkipStartsFromACleanBoardWithoutAnEnd) {
    StrokeBoard board(smallLevel());
    board.offer(11);
    board.clearForSkip();
    EXPECT_EQ(board.end(), std::nullopt);
    EXPECT_FALSE(board.offer(11));  // no end yet: only the start cell takes it
    // An empty result does not mean a refusal here: the start cell is taken, as the next line
    // shows, but placing it is not a step.
    EXPECT_FALSE(board.offer(10));
    EXPECT_EQ(board.end(), 10);
    for (int cell : {11, 12, 20, 19, 18}) EXPECT_TRUE(board.offer(cell)) << cell;
    EXPECT_TRUE(board.deadEnd());
    EXPECT_TRUE(board.endAttempt());
}

TEST(StrokeBoard, LevelsThatCannotBePlayedAreRefused) {
    struct Case {
        const char* what;
        StrokeLevel level;
        std::string problem;
    };
    // An empty string means the level is playable. Stroke entries are counted from 1, so in 10,
    // 11, 12, 19 the diagonal from 12 to 19 is reported as entry 4.
    const std::vector<Case> cases{
        {"playable", smallLevel(), ""},
        {"a cell off the grid",
         {{10, 57}, 10, StrokeDirection::right, {10, 57}},
         "cell 57 is not on the grid (1 to 56)"},
        {"a cell twice",
         {{10, 11, 10}, 10, StrokeDirection::right, {10, 11}},
         "cell 10 is given twice"},
        {"a start off the figure",
         {{10, 11}, 12, StrokeDirection::right, {12, 11}},
         "the start cell 12 is not allowed"},
        {"a stroke from elsewhere",
         {{10, 11, 12, 18, 19, 20}, 10, StrokeDirection::right, {11, 12, 20, 19, 18, 10}},
         "the stored stroke begins at 11, not at the start cell"},
        {"a stroke that skips a cell",
         {{10, 11, 12, 18, 19, 20}, 10, StrokeDirection::right, {10, 11, 12, 19, 20, 18}},
         "the stored stroke cannot go on to cell 19 (entry 4)"},
        {"a stroke against the initial direction",
         {{10, 11, 12, 18, 19, 20}, 10, StrokeDirection::bottom, {10, 11, 12, 20, 19, 18}},
         "the stored stroke cannot go on to cell 11 (entry 2)"},
        {"a stroke that stops short",
         {{10, 11, 12, 18, 19, 20}, 10, StrokeDirection::right, {10, 11, 12, 20}},
         "the stored stroke leaves allowed cells unvisited"},
    };
    for (const Case& c : cases) EXPECT_EQ(StrokeBoard::levelProblem(c.level), c.problem) << c.what;

    const std::string grid_1 =
        R"("grid_1": { "allowed": [10, 11, 12, 18, 19, 20], "start_node": 10, "initial_direction": )";
    const std::vector<std::pair<std::string, std::string>> files{
        {"{\"active_grid\": {\n" + grid_1 + "\"up\" }\n}, \"cheat_path\": {}}",
         "l.json:2: /active_grid/grid_1/initial_direction: unknown direction \"up\""},
        {"{\"active_grid\": {\n" + grid_1 + "\"right\" }\n}, \"cheat_path\": {}}",
         "l.json:3: /cheat_path/grid_1: missing"},
        {"{\"active_grid\": {\n" + grid_1 +
             "\"right\" }\n}, \"cheat_path\": {\"grid_1\": [10, 11, 12, 20, 18, 19]}}",
         "l.json:2: /active_grid/grid_1: the stored stroke cannot go on to cell 18 (entry 5)"},
    };
    for (const auto& [text, error] : files)
        EXPECT_EQ(testing_support::errorOf([&] {
                      minigames::readStrokeLevels(minigames::PuzzleContent("l.json", text));
                  }),
                  error);
}

// --- The game's content ---

TEST(StrokeContent, EachStoredStrokeVisitsEveryAllowedCellOnceAndWinsItsLevel) {
    platform::DataFolder data(HOPA_DATA_DIR);
    const minigames::PuzzleContent content(
        "levels.json",
        data.readText(minigames::PuzzleContent::fileOf("chapter1", "RiversideMinigame", "levels")));
    const std::vector<StrokeLevel> levels = minigames::readStrokeLevels(content);
    // This has to stop the test on a mismatch, because the loop uses the level's index on an array
    // of three sizes.
    ASSERT_EQ(levels.size(), 3u);
    const std::size_t sizes[] = {20, 20, 27};
    for (std::size_t n = 0; n < levels.size(); ++n) {
        const StrokeLevel& level = levels[n];
        EXPECT_EQ(level.allowed.size(), sizes[n]) << "level " << n + 1;
        // Equal sets alone would let a repeated cell through: 10, 11, 11 and 10, 11 are the same
        // set. The size check after it rules that out.
        EXPECT_EQ(std::set<int>(level.cheat_path.begin(), level.cheat_path.end()),
                  std::set<int>(level.allowed.begin(), level.allowed.end()))
            << "level " << n + 1;
        EXPECT_EQ(level.cheat_path.size(), level.allowed.size()) << "level " << n + 1;
        // Drawn as a player would from the start cell, the stroke reaches a dead end only at
        // its last cell, and wins.
        StrokeBoard board(level);
        // Entry 0 is the start cell, which the board already holds, so drawing begins at entry 1.
        for (std::size_t i = 1; i < level.cheat_path.size(); ++i) {
            const std::optional<StrokeBoard::Step> step = board.offer(level.cheat_path[i]);
            ASSERT_TRUE(step) << "level " << n + 1 << ", entry " << i + 1;
            // For a level of 20 cells the flag must be false for i from 1 to 18 and true at 19.
            EXPECT_EQ(step->dead_end, i + 1 == level.cheat_path.size())
                << "level " << n + 1 << ", entry " << i + 1;
        }
        EXPECT_TRUE(board.endAttempt()) << "level " << n + 1;
        // The outer ring of the grid is never part of a figure.
        for (int cell : level.allowed) {
            // Columns run from 0 to 7 and rows from 0 to 6, so these bounds leave 6 by 5 inner
            // cells, from cell 10 (column 1, row 1) to cell 47 (column 6, row 5).
            EXPECT_GE(StrokeBoard::column(cell), 1) << cell;
            EXPECT_LE(StrokeBoard::column(cell), 6) << cell;
            EXPECT_GE(StrokeBoard::row(cell), 1) << cell;
            EXPECT_LE(StrokeBoard::row(cell), 5) << cell;
        }
    }
}

// The printed figure of level n is the layout's "level_<n>_map" over the grid: one square
// "level_<n>_cell_<cell>" at each allowed cell, and nothing else.
TEST(StrokeContent, ThePrintedFiguresMatchTheLevelData) {
    platform::DataFolder data(HOPA_DATA_DIR);
    const minigames::PuzzleContent content(
        "levels.json",
        data.readText(minigames::PuzzleContent::fileOf("chapter1", "RiversideMinigame", "levels")));
    const std::vector<StrokeLevel> levels = minigames::readStrokeLevels(content);
    const platform::Json layout = platform::readJsonFile(
        data, "chapters/chapter1/layout/RiversideMinigame/RiversideMinigame.layout");
    // The pointer refers into the layout itself, so the loop has to bind its elements by
    // reference; a copy would be gone after each round.
    const platform::Json* grid = nullptr;
    for (const platform::Json& object : layout["objects"])
        if (object.value("name", "") == "grid") grid = &object;
    ASSERT_TRUE(grid);
    for (int n = 1; n <= 3; ++n) {
        const std::string map_name = "level_" + std::to_string(n) + "_map";
        const platform::Json* map = nullptr;
        for (const platform::Json& object : layout["objects"])
            if (object.value("name", "") == map_name) map = &object;
        ASSERT_TRUE(map) << map_name;
        // The squares' positions are compared with plain grid coordinates below, which holds only
        // if the map and the grid share an origin.
        EXPECT_EQ(map->value("x", 0.0), grid->value("x", 0.0)) << map_name;
        EXPECT_EQ(map->value("y", 0.0), grid->value("y", 0.0)) << map_name;
        std::set<int> printed;
        // A map without children counts as an empty figure, which then fails the comparison with
        // the allowed cells.
        for (const platform::Json& square : map->value("children", platform::Json::array())) {
            const std::string prefix = "level_" + std::to_string(n) + "_cell_";
            const std::string name = square.value("name", "");
            // This must stop the test before the number is cut out of the name. The prefix carries
            // the level, so a square of another level inside this map fails as well.
            ASSERT_TRUE(name.starts_with(prefix)) << name;
            const int cell = std::stoi(name.substr(prefix.size()));
            // The set would swallow a second square on the same cell, so the insertion itself is
            // checked.
            EXPECT_TRUE(printed.insert(cell).second) << name;
            // The default of -1 makes a missing position fail, as 0 would be a valid one. Cell 20
            // is column 3, row 2, so its square belongs at (270, 180).
            EXPECT_EQ(square.value("x", -1.0), 90.0 * StrokeBoard::column(cell)) << name;
            EXPECT_EQ(square.value("y", -1.0), 90.0 * StrokeBoard::row(cell)) << name;
            EXPECT_EQ(square.value("w", 0.0), 90.0) << name;
            EXPECT_EQ(square.value("h", 0.0), 90.0) << name;
        }
        // Levels are named from 1 but stored from 0; the checked access throws if the data holds
        // fewer than three.
        const StrokeLevel& level = levels.at(n - 1);
        EXPECT_EQ(printed, std::set<int>(level.allowed.begin(), level.allowed.end())) << map_name;
    }
}

}  // namespace
