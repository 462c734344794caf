#pragma once
// The one-stroke path's rule: on a grid of 8 by 7 cells (numbered 1 to 56 row by row from
// the top left) a path starts on a level's start cell and grows one neighbouring cell at a
// time (no diagonals) over the level's allowed cells, each passed once; its first step goes
// in the level's initial direction. It has reached a dead end when its end has no allowed
// neighbour left that it has not passed; an attempt is won when it has passed every allowed
// cell. StrokeBoard keeps one attempt; the scene (one_stroke_path.h) draws it.
//
// Level content (chapters/chapter1/scenes/RiversideMinigame/levels.json): per level under
// "grid_1" to "grid_3", the allowed cells, the start cell, the initial direction and the
// stored solving stroke that the skip draws.
//
// Decisions:
// - Level content that cannot be played is a DataError naming the file and line, and the
//   scene builds nothing: a missing level (grid_1 to grid_3), cells off the grid or given
//   twice, a start cell that is not allowed, an unknown direction, or a stored stroke that
//   does not visit every allowed cell once from the start cell as a drawn path must (a
//   wrong one would spend the player's skip and solve nothing).

#include <optional>
#include <string>
#include <vector>

namespace minigames {

class PuzzleContent;

enum class StrokeDirection { left, right, top, bottom };
// "left", "right", "top", "bottom"; none for another name.
std::optional<StrokeDirection> strokeDirectionNamed(const std::string& name);
const char* nameOf(StrokeDirection direction);

struct StrokeLevel {
    std::vector<int> allowed;
    int start_node = 0;
    StrokeDirection initial_direction = StrokeDirection::right;
    std::vector<int> cheat_path;  // every allowed cell once, from the start cell
};

class StrokeBoard {
public:
    static constexpr int GRID_X = 8;
    static constexpr int GRID_Y = 7;
    static constexpr int GRID_SIZE = 90;
    static constexpr int kCells = GRID_X * GRID_Y;

    static int column(int cell) { return (cell - 1) % GRID_X; }
    static int row(int cell) { return (cell - 1) / GRID_X; }
    // The cell under a point given from the grid's top-left corner; none off the grid.
    static std::optional<int> cellAt(double x, double y);
    // Cell n's neighbours above, below, left and right, where the grid has them.
    static std::vector<int> neighbours(int cell);
    // The direction of a step from a cell to its neighbour; none for another cell.
    static std::optional<StrokeDirection> stepDirection(int from, int to);
    // What is wrong with a level: "" when it can be played and its stroke solves it.
    static std::string levelProblem(const StrokeLevel& level);

    // One cell of the path: `corner` says whether the path turns there (for the last cell,
    // whether the step into it was a turn).
    struct PathCell {
        int cell;
        bool corner;
    };
    // A step drawn into a cell.
    struct Step {
        int cell;
        StrokeDirection direction;
        StrokeDirection before;  // the direction of the step before it
        bool turn;
        bool first;     // the first step of the path
        bool dead_end;  // the new end has no allowed unpassed neighbour
    };
    // A leg of the pencil's trace: the cell it goes to and the count of trail pieces it
    // inks (the closing leg's count is 10 more, so that it inks whatever remains).
    struct Leg {
        int cell;
        int count;
    };

    explicit StrokeBoard(StrokeLevel level);

    // The drawing step for the cell under the pointer or of the stored stroke: a step when
    // the cell extends the path, else none. With no end, the start cell becomes the end.
    std::optional<Step> offer(int cell);
    // A skip starts over from a clean board whose path has no end yet.
    void clearForSkip();
    // Ends the attempt: the end is passed and the path has no end any more. True when won.
    bool endAttempt();
    // The path reduced to its legs (see Leg).
    std::vector<Leg> legs() const;

    const StrokeLevel& level() const { return level_; }
    std::optional<int> end() const { return end_; }
    bool firstStepDrawn() const { return !first_; }
    bool deadEnd() const { return dead_end_; }
    StrokeDirection previousDirection() const { return previous_; }
    const std::vector<PathCell>& path() const { return path_; }
    bool allowed(int cell) const;
    bool passed(int cell) const { return mapped_.at(cell - 1); }
    bool won() const;

private:
    bool noWayOn(int cell) const;

    StrokeLevel level_;
    std::vector<bool> active_;
    std::vector<bool> mapped_;
    std::optional<int> end_;
    bool first_ = true;
    StrokeDirection previous_;
    bool dead_end_ = false;
    std::vector<PathCell> path_;
};

// The three levels of the puzzle's content, checked (see Decisions).
std::vector<StrokeLevel> readStrokeLevels(const PuzzleContent& content);

}  // namespace minigames
