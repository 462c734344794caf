#pragma once
// The token-pushing engine `Sokobanoid`: a board of cells on which the player steers one
// piece a cell at a time toward the pointer; stepping against a token pushes it one cell on.
// The puzzle is solved when every goal cell holds a token. A scene fills a SokobanoidParams
// record from its layout and level content and starts the engine with runSokobanoid(); the
// engine then takes the scene's frames and pointer presses (as events of the scene, which
// die with it) and reports the end once, through the record's callback: 0 for a solve, 1
// for a skip. The scene forwards its frame's skip to the engine's OnSkip.
//
// Cells: `row` is the horizontal index (1 is the leftmost column) and `col` the vertical
// one (1 is the top row), both from 1; `tiles` lists the rows from the top, each from the
// left, so cell (row r, col c) is entry r of row c. The cell's rectangle on the scene starts
// at start_x + (r - 1) tile_w, start_y + (c - 1) tile_h.
//
// SokobanoidBoard is the rule (the cells, the pieces and a step); Sokobanoid drives it with
// the pointer and draws it: the direction arrows, the steps and shakes, the glows.
//
// Decisions:
// - A press on a control of the interface (a button of the minigame frame), or while a
//   message box or the pause menu is up, is not the puzzle's: it gives no step. Otherwise a
//   click on the frame's back or menu button would also walk the marker toward it.
// - A highlight or glow is faded only when its target alpha changes: the engine asks for
//   the player's highlight to fade every frame, and a new fade each frame would pile up
//   objects without end.
// - The goal test runs once more after the end only to light the glows: a second skip or a
//   solve after the end does not call the callback again.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/object_ref.h"

namespace minigames {

struct Cell {
    int row = 1;  // horizontal, from the left
    int col = 1;  // vertical, from the top
    bool operator==(const Cell&) const = default;
};

enum class SokobanoidDir { horz_left, horz_right, vert_up, vert_down };

// The direction of a pointer at (vx, vy) from the player's centre: none below the
// threshold, else the larger component's; a tie goes to the vertical.
inline constexpr double SETUP_SKBN_THRESHOLD = 49;
std::optional<SokobanoidDir> directionFrom(double vx, double vy);
// One cell on in that direction.
Cell stepped(Cell cell, SokobanoidDir dir);

// --- The rule ---
class SokobanoidBoard {
public:
    // Tiles 0 (floor) and 1 (wall), rows from the top; the caller checks the content.
    SokobanoidBoard(std::vector<std::vector<int>> tiles, std::vector<Cell> goals, Cell player,
                    std::vector<Cell> tokens);

    struct Step {
        bool moved = false;                 // false: refused, nothing changed
        std::optional<std::size_t> pushed;  // the token pushed along, by index
    };
    // The player steps one cell; onto a token, it pushes that token one cell further. A step
    // off the board or into a wall, and a push of a token into a wall, off the board or into
    // another token, is refused.
    Step step(SokobanoidDir dir);

    bool onBoard(Cell cell) const;
    bool isFloor(Cell cell) const;  // on the board and 0
    bool isGoalInPosition(Cell cell) const;
    std::optional<std::size_t> tokenAt(Cell cell) const;
    int tokensOnGoals() const;
    bool solved() const;  // every goal holds a token

    Cell player() const { return player_; }
    const std::vector<Cell>& tokens() const { return tokens_; }
    const std::vector<Cell>& goals() const { return goals_; }

private:
    std::vector<std::vector<int>> tiles_;
    std::vector<Cell> goals_;
    Cell player_;
    std::vector<Cell> tokens_;
};

// --- The params record ---
struct SokobanoidParams {
    struct Piece {
        platform::ObjectRef imgbox;  // its first child: a token's glow, the player's highlight
        int row = 1, col = 1;
    };
    struct Grid {
        double start_x = 0, start_y = 0, tile_w = 1, tile_h = 1;
    };
    // The layout objects of the four direction arrows.
    struct Arrows {
        platform::ObjectRef horz_left, horz_right, vert_up, vert_down;
    };

    std::vector<Piece> movables;  // the tokens
    Grid grid;
    Arrows arrows;
    std::vector<std::vector<int>> tiles;
    std::vector<Cell> goals;
    Piece player;
    bool auto_rotate_player = false;
    platform::ObjectRef move_indicator;
    std::function<void(int)> callback;  // 0 solved, 1 skipped
    bool highlight_on_goals = true;
    int debug_info = 0;
};

// --- The engine ---
class Sokobanoid {
public:
    enum class State { idle, movement_start, movement_wait_finish, movement_finished };

    explicit Sokobanoid(SokobanoidParams params);
    Sokobanoid(const Sokobanoid&) = delete;
    Sokobanoid& operator=(const Sokobanoid&) = delete;

    void OnUpdate(double k);
    void OnPointerPressed();
    void OnPointerReleased();
    void OnSkip();
    void checkSolved(bool skipped);

    const SokobanoidBoard& board() const { return board_; }
    State state() const { return state_; }
    bool done() const { return done_; }
    int pointerFlag() const { return pointer_flag_; }

private:
    void attempt(SokobanoidDir dir);
    std::optional<SokobanoidDir> pointerDirection() const;
    platform::Point pointerOnScene() const;
    platform::Point playerCentre() const;
    bool pointerInPlayerCell() const;
    bool pressOnInterface() const;
    void showArrow(std::optional<SokobanoidDir> dir);
    void fadeHighlight(double alpha, double speed);
    platform::ObjectRef arrow(SokobanoidDir dir) const;

    SokobanoidParams params_;
    SokobanoidBoard board_;
    bool touch_ = false;
    State state_ = State::idle;
    int pointer_flag_ = 0;
    bool passed_ = false;
    bool moved_ = false;
    bool done_ = false;
    bool ended_ = false;  // the callback has been called
    std::optional<SokobanoidDir> shown_arrow_;
    std::optional<double> highlight_target_;
};

// Starts the engine on the scene's params: ScriptError "\n\nSokobanoid parameter error:
// params is nil." without them. The scene keeps the engine for its visit.
std::shared_ptr<Sokobanoid> runSokobanoid(const SokobanoidParams* params);

}  // namespace minigames
