#pragma once
// The block mover: the engine of a sliding-block puzzle. Inside a walled board the player
// drags rectangular blocks with the pointer; a block follows the pointer along both axes,
// a pixel at a time, until a wall or another block stops it, and snaps to the board's cell
// grid when it is let go. The puzzle is won when the goal block overlaps the exit
// rectangle after a release.
//
// BlockBoard is the rule: the blocks' collision rectangles, the snap grid, the pixel move,
// the snap and the exit test, in whole pixels. BlockMover runs it on the scene's block
// objects: it grabs, drags, releases, plays the win or the skip and reports the end once
// through the params' callback (0 won, 1 skipped).
//
// Decisions:
// - Overlap is strict everywhere: rectangles that only touch do not overlap.
// - A block grabbed again while its snap still animates stops that animation, so that the
//   object stands where its rectangle is.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/object_ref.h"

namespace minigames {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};
// Overlap with a positive area.
bool overlaps(const PixelRect& a, const PixelRect& b);

// --- The rule ---
class BlockBoard {
public:
    static constexpr int kMaxCells = 1820;  // across
    static constexpr int kMaxRows = 1024;   // down

    // What keeps the snap grid from being built ("" when it can be): no walls to end a
    // row or the grid within kMaxCells cells or kMaxRows rows.
    static std::string gridProblem(const std::vector<PixelRect>& blocks,
                                   const std::vector<PixelRect>& walls, int shadow);
    // ScriptError "object table is empty" without blocks, and the grid problem's text
    // when there is one. `blocks` are collision rectangles (shadow taken off already).
    BlockBoard(std::vector<PixelRect> blocks, std::vector<PixelRect> walls, int shadow);

    int count() const { return static_cast<int>(blocks_.size()); }
    const PixelRect& block(int id) const { return blocks_.at(id - 1); }  // 1 to count()
    const std::vector<PixelRect>& grid() const { return grid_; }         // rows from the top
    const std::vector<PixelRect>& walls() const { return walls_; }

    // The first block whose rectangle holds the point strictly inside; 0 for none.
    int blockAt(int x, int y) const;
    // Moves block `id` toward the corner tx, ty: along x first, a pixel at a time, until
    // it gets there or the next pixel would overlap a wall or another block; then along y.
    void linearMove(int id, int tx, int ty);
    // The grid cell a released block goes to: of the cells it overlaps, the one whose
    // corner is nearest to its own (first in grid order among equals); -1 for none.
    int snapCell(int id) const;
    // Moves the block toward its snap cell with the pixel move; nothing for id 0 or no cell.
    void snapToGrid(int id);
    bool overlapsRect(int id, const PixelRect& r) const { return overlaps(block(id), r); }

private:
    bool blocked(int id, const PixelRect& r) const;

    std::vector<PixelRect> blocks_;
    std::vector<PixelRect> walls_;
    std::vector<PixelRect> grid_;
};

// --- The engine ---
struct BlockMoverParams {
    std::vector<platform::ObjectRef> objects;  // the movable blocks, goal block last
    std::function<void(int)> callback;         // once: 0 when won, 1 when skipped
    int object_shadow = 0;  // px along the right and bottom edge that neither collide nor grab
    std::vector<PixelRect> walls;
    PixelRect goal;          // the exit rectangle
    int goal_obj = 0;        // the goal block's index in objects, from 1
    double goal_exit_y = 0;  // the height of the exit's path, for the skip's slide
};

class BlockMover : public std::enable_shared_from_this<BlockMover> {
public:
    explicit BlockMover(BlockMoverParams params);

    const BlockBoard& board() const { return board_; }
    bool done() const { return done_; }
    int grabbed() const { return grabbed_; }

    // --- The scene's hooks ---
    void OnUpdate(double k);
    void OnPointerPressed();
    void OnPointerReleased();
    void OnSkip();
    void checkWin(bool force_win);

private:
    void release();
    void placeObject(int id);

    BlockMoverParams params_;
    BlockBoard board_;
    int grabbed_ = 0;  // the block dragged, 0 none
    int offset_x_ = 0, offset_y_ = 0;
    int pointer_ = 0;  // 1 after a press, -1 after a release
    bool done_ = false;
};

// Builds the engine on the blocks (each snapped in list order) and hooks it in for the
// scene; the scene keeps it and forwards its OnSkip to it.
std::shared_ptr<BlockMover> runBlockMover(BlockMoverParams params);

}  // namespace minigames
