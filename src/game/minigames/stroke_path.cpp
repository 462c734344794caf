/*
 * Keeps one attempt at a path as a list of cells plus a flag for each cell already left behind,
 * and reads and checks the levels it is played on. The path grows in offer(), which either refuses
 * a cell or records the step, the turn and the dead end together. The current end is not flagged
 * as passed until the next step or endAttempt(), so a win shows only once the attempt is ended.
 * levelProblem() plays the stored stroke through these same calls, so the check and the drawing
 * share one rule.
 */
#include "game/minigames/stroke_path.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "game/minigames/puzzle_content.h"
#include "platform/error.h"

namespace minigames {

namespace {

// The order must match StrokeDirection, since the two functions below cast between the enum and an
// index into this list.
constexpr const char* kDirectionNames[] = {"left", "right", "top", "bottom"};

bool onGrid(int cell) {
    return cell >= 1 && cell <= StrokeBoard::kCells;
}

}  // namespace

std::optional<StrokeDirection> strokeDirectionNamed(const std::string& name) {
    for (int d = 0; d < 4; ++d)
        if (name == kDirectionNames[d]) return static_cast<StrokeDirection>(d);
    return std::nullopt;
}

const char* nameOf(StrokeDirection direction) {
    return kDirectionNames[static_cast<int>(direction)];
}

// --- The grid ---

std::optional<int> StrokeBoard::cellAt(double x, double y) {
    // A plain cast would turn -0.5 into 0 and take a point just left of the grid for column 0. For
    // x = 185 and y = 95, c = 2 and r = 1, so the cell is 2 + 1 + 8 = 11.
    const int c = static_cast<int>(std::floor(x / GRID_SIZE));
    const int r = static_cast<int>(std::floor(y / GRID_SIZE));
    if (c < 0 || c >= GRID_X || r < 0 || r >= GRID_Y) return std::nullopt;
    return c + 1 + GRID_X * r;
}

std::vector<int> StrokeBoard::neighbours(int cell) {
    std::vector<int> out;
    if (cell - GRID_X >= 1) out.push_back(cell - GRID_X);
    if (cell + GRID_X <= kCells) out.push_back(cell + GRID_X);
    // The column tests stop a step from wrapping round a row's edge: cell 8 ends the top row, so
    // cell 9 is not its right neighbour.
    if (column(cell) != 0) out.push_back(cell - 1);
    if (column(cell) != GRID_X - 1) out.push_back(cell + 1);
    return out;
}

std::optional<StrokeDirection> StrokeBoard::stepDirection(int from, int to) {
    if (!onGrid(from) || !onGrid(to)) return std::nullopt;
    const std::vector<int> next = neighbours(from);
    if (std::find(next.begin(), next.end(), to) == next.end()) return std::nullopt;
    if (to == from - 1) return StrokeDirection::left;
    if (to == from + 1) return StrokeDirection::right;
    // After the neighbour test, a cell that is not one number away lies exactly one row above or
    // below.
    return to < from ? StrokeDirection::top : StrokeDirection::bottom;
}

std::string StrokeBoard::levelProblem(const StrokeLevel& level) {
    std::set<int> allowed;
    for (int cell : level.allowed) {
        if (!onGrid(cell)) return "cell " + std::to_string(cell) + " is not on the grid (1 to 56)";
        if (!allowed.insert(cell).second) return "cell " + std::to_string(cell) + " is given twice";
    }
    // Every cell in the set has passed the grid test, so this also proves the start cell is on the
    // grid, which the board relies on when it flags that cell.
    if (!allowed.count(level.start_node))
        return "the start cell " + std::to_string(level.start_node) + " is not allowed";
    // The stored stroke, drawn as the skip draws it.
    StrokeBoard board(level);
    board.clearForSkip();
    for (std::size_t i = 0; i < level.cheat_path.size(); ++i) {
        const int cell = level.cheat_path[i];
        if (i == 0 && cell != level.start_node)
            return "the stored stroke begins at " + std::to_string(cell) +
                   ", not at the start cell";
        // The first entry only sets the board's end, for which offer() returns none, so it is let
        // through; none for a later entry is a refusal.
        if (board.offer(cell) || i == 0) continue;
        return "the stored stroke cannot go on to cell " + std::to_string(cell) + " (entry " +
               std::to_string(i + 1) + ")";
    }
    // endAttempt() flags the last cell, which won() would otherwise miss. The dead end is set only
    // by a step, so a stroke without steps is refused here too.
    if (!board.deadEnd() || !board.endAttempt())
        return "the stored stroke leaves allowed cells unvisited";
    return "";
}

// --- An attempt ---

StrokeBoard::StrokeBoard(StrokeLevel level)
    : level_(std::move(level)),
      active_(kCells, false),
      mapped_(kCells, false),
      end_(level_.start_node),
      previous_(level_.initial_direction),
      path_{{level_.start_node, false}} {
    // A cell off the grid has no flag to set and is skipped; levelProblem() is what reports it.
    for (int cell : level_.allowed)
        if (onGrid(cell)) active_[cell - 1] = true;
}

bool StrokeBoard::allowed(int cell) const {
    return onGrid(cell) && active_[cell - 1];
}

// offer() asks this after flagging the old end, so the way back does not count as a way on.
bool StrokeBoard::noWayOn(int cell) const {
    for (int next : neighbours(cell))
        if (allowed(next) && !passed(next)) return false;
    return true;
}

std::optional<StrokeBoard::Step> StrokeBoard::offer(int cell) {
    if (!onGrid(cell)) return std::nullopt;
    if (!end_) {
        if (cell == level_.start_node) end_ = cell;
        return std::nullopt;
    }
    // The end needs its own test because it is not flagged yet. The grid test above must come
    // first, since passed() throws for a cell off the grid.
    if (cell == *end_ || passed(cell) || !allowed(cell)) return std::nullopt;
    const std::optional<StrokeDirection> direction = stepDirection(*end_, cell);
    if (!direction || (first_ && *direction != level_.initial_direction)) return std::nullopt;
    const bool turn = *direction != previous_;
    mapped_[*end_ - 1] = true;
    // Whether the old end is a corner is known only now, and the new cell's flag is provisional.
    // On the path 1, 2, 10 the step down marks 2 as a corner and enters 10 with true; going on to
    // 18 sets 10 back to false.
    path_.back().corner = turn;
    path_.push_back({cell, turn});
    end_ = cell;
    const bool first = first_;
    const StrokeDirection before = previous_;
    first_ = false;
    previous_ = *direction;
    dead_end_ = noWayOn(cell);
    return Step{cell, *direction, before, turn, first, dead_end_};
}

void StrokeBoard::clearForSkip() {
    StrokeLevel level = std::move(level_);
    *this = StrokeBoard(std::move(level));
    // The fresh board starts with an end; without it, nothing is drawn until the start cell is
    // offered.
    end_.reset();
}

bool StrokeBoard::endAttempt() {
    if (end_) mapped_[*end_ - 1] = true;
    // With no end left, a second call flags nothing more and gives the same answer.
    end_.reset();
    return won();
}

bool StrokeBoard::won() const {
    for (int cell : level_.allowed)
        if (!passed(cell)) return false;
    return true;
}

std::vector<StrokeBoard::Leg> StrokeBoard::legs() const {
    std::vector<Leg> out;
    int since = 0;  // steps since the last flagged cell, or the start
    for (std::size_t i = 1; i < path_.size(); ++i) {
        ++since;
        if (!path_[i].corner) continue;
        out.push_back({path_[i].cell, since});
        since = 0;
    }
    // The path 1, 2, 3, 11 gives {3, 2} and {11, 1} for its corners, then {11, 0 + 1 + 10 = 11}
    // here: a path whose last step turned gets two legs to the same cell.
    out.push_back({path_.back().cell, since + 1 + 10});
    return out;
}

// --- Content ---

std::vector<StrokeLevel> readStrokeLevels(const PuzzleContent& content) {
    std::vector<StrokeLevel> levels;
    for (int n = 1; n <= 3; ++n) {
        const std::string key = "grid_" + std::to_string(n);
        StrokeLevel level;
        level.allowed = content.integers({"active_grid", key, "allowed"});
        level.start_node = content.integer({"active_grid", key, "start_node"});
        const std::string direction = content.text({"active_grid", key, "initial_direction"});
        const std::optional<StrokeDirection> initial = strokeDirectionNamed(direction);
        if (!initial)
            throw content.error({"active_grid", key, "initial_direction"},
                                "unknown direction \"" + direction + "\"");
        level.initial_direction = *initial;
        level.cheat_path = content.integers({"cheat_path", key});
        // The first bad level throws, so the caller gets three playable levels or none.
        if (std::string problem = StrokeBoard::levelProblem(level); !problem.empty())
            throw content.error({"active_grid", key}, problem);
        levels.push_back(std::move(level));
    }
    return levels;
}

}  // namespace minigames
