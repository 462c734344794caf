#pragma once
// The colour match mover: the engine of a sliding-ball puzzle on a board of cells. A swipe
// sends one ball in one of four directions, and it slides until the board's edge, a fixed
// block or another ball stops it. The puzzle is solved when every ball rests on the goal
// cell of its own colour.
//
// BallBoard is the rule: the occupancy grid (`game_state`), the balls' cells, the slide's
// distance and the win. ColorMatchMover runs it on the scene's ball images: it picks a
// ball once a swipe over it reaches 15 px, shows the direction arrow, slides the ball on
// the release, lights a ball that rests on its goal and, a second after each slide, checks
// the win and reports it once through the params' callback (0). It has no skip of its own.
//
// Decisions:
// - A board whose ball stands off the board, on a block or on another ball is a
//   ScriptError naming the ball: a slide from there would corrupt the grid.
// - The glow of a ball on its goal starts once; it is not started again while it runs.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/object_ref.h"

namespace minigames {

struct BallCell {
    int x = 0, y = 0;  // column and row, from 1
    friend bool operator==(const BallCell&, const BallCell&) = default;
};
// A direction of one axis: x or y is 1 or -1, the other 0.
struct SwipeDirection {
    int x = 0, y = 0;
    friend bool operator==(const SwipeDirection&, const SwipeDirection&) = default;
};
inline constexpr int MIN_SWIPE = 15;
// The direction of a swipe by dx, dy (px): none within MIN_SWIPE on both axes; else the
// larger axis, a tie going to the vertical.
std::optional<SwipeDirection> swipeDirection(int dx, int dy);

// --- The rule ---
class BallBoard {
public:
    struct Ball {
        std::string goal;  // its colour
        BallCell position;
    };
    // `game_state` lists the rows from the top, each its cells from the left: 0 empty, 5 to
    // 8 a block; the balls' indices (from 1) are written at their cells here.
    BallBoard(std::vector<std::vector<int>> game_state, std::vector<Ball> balls,
              std::map<std::string, BallCell> goals);

    int columns() const;
    int rows() const { return static_cast<int>(state_.size()); }
    int at(BallCell cell) const { return state_.at(cell.y - 1).at(cell.x - 1); }
    int count() const { return static_cast<int>(balls_.size()); }
    const Ball& ball(int id) const { return balls_.at(id - 1); }  // 1 to count()

    // The slide of ball `id` in the direction, in cells (signed): to the cell before the
    // first one that is taken, or to the edge; 0 when the next cell is taken or it is at
    // the edge already.
    int distance(int id, SwipeDirection d) const;
    // Moves the ball `distance` cells along the direction's axis in the grid.
    void move(int id, SwipeDirection d, int distance);
    bool onGoal(int id) const;
    bool solved() const;

private:
    std::vector<std::vector<int>> state_;
    std::vector<Ball> balls_;
    std::map<std::string, BallCell> goals_;
};

// --- The engine ---
struct ColorMatchMoverParams {
    std::vector<platform::ObjectRef> movable_objects;  // the balls' images, by index
    std::vector<platform::ObjectRef> movable_add;      // their glow overlays, by index
    std::vector<std::vector<int>> game_state;
    std::vector<BallBoard::Ball> balls;
    std::map<std::string, BallCell> GOAL_POSITIONS;
    double MOVE_QUANT = 127;  // px between neighbouring cells
    struct {
        platform::ObjectRef up, down, left, right;
    } arrows;
    platform::ObjectRef twirl;  // the sparkle where a ball sets off
    std::string move_sound = "ui.click_old", select_sound = "ui.click";
    std::function<void(int)> callback;  // once, with 0, when solved
};

class ColorMatchMover : public std::enable_shared_from_this<ColorMatchMover> {
public:
    explicit ColorMatchMover(ColorMatchMoverParams params);

    const BallBoard& board() const { return board_; }
    bool solved() const { return solved_; }

    // --- The scene's hooks ---
    void OnUpdate(double k);
    void OnPointerPressed();
    void OnPointerReleased();
    void checkWin();

private:
    int ballAt(double x, double y) const;
    platform::ObjectRef arrow(SwipeDirection d) const;
    void updateArrows(std::optional<SwipeDirection> d);
    void fadeArrows();
    void slide(SwipeDirection d);
    void checkHighlight();

    ColorMatchMoverParams params_;
    BallBoard board_;
    bool solved_ = false;
    int pointer_ = 0;  // 1 after a press, -1 after a release
    int grab_ = 0;     // 1 while a ball is picked
    int selected_ = 0;
    int press_x_ = 0, press_y_ = 0;
    std::optional<SwipeDirection> shown_;  // the direction whose arrow shows
};

// Builds the engine (the balls written into the grid), sets the scene's `minigame_ui`
// and hooks the engine in for the scene; the scene keeps it.
std::shared_ptr<ColorMatchMover> runColorMatchMover(ColorMatchMoverParams params);

}  // namespace minigames
