/*
 * Runs a sliding-block puzzle in whole pixels. BlockBoard holds the collision rectangles and
 * decides every move; BlockMover feeds it pointer positions and copies the results onto the scene
 * objects, never the other way after construction. Pointer events mostly just set a flag, and the
 * next frame update grabs, drags or drops accordingly. A drop snaps the block first and then tests
 * for the win, so the exit test sees the snapped rectangle. Once the end is reported, the done
 * flag stops all further play.
 */
#include "game/minigames/block_mover.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "game/core/function_error.h"
#include "game/foundation/objects/alpha_fades.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/animator_control.h"
#include "game/minigames/engine_input.h"
#include "game/minigames/puzzle_steps.h"
#include "platform/error.h"

namespace minigames {

bool overlaps(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// --- The rule ---

namespace {

bool hitsWall(const PixelRect& r, const std::vector<PixelRect>& walls) {
    return std::any_of(walls.begin(), walls.end(),
                       [&r](const PixelRect& w) { return overlaps(r, w); });
}

struct GridOrigin {
    int x0, y0, w, h;
};

// Takes each minimum on its own, so they may come from different blocks: 10,50 sized 40 x 40 and
// 60,10 sized 80 x 40 give origin 10,10 and a 40 x 40 cell. An empty list would leave INT_MAX in
// every field, so callers rule that out first.
GridOrigin originOf(const std::vector<PixelRect>& blocks) {
    GridOrigin o{INT_MAX, INT_MAX, INT_MAX, INT_MAX};
    for (const PixelRect& b : blocks) {
        o.x0 = std::min(o.x0, b.x);
        o.y0 = std::min(o.y0, b.y);
        o.w = std::min(o.w, b.w);
        o.h = std::min(o.h, b.h);
    }
    return o;
}

// The grid row by row from the top; a problem's text instead when it runs out of bounds.
std::string buildGrid(const std::vector<PixelRect>& blocks, const std::vector<PixelRect>& walls,
                      int shadow, std::vector<PixelRect>* grid) {
    const GridOrigin o = originOf(blocks);
    for (int j = 0;; ++j) {
        for (int i = 0;; ++i) {
            // Tested before the cell is computed, so a board without walls stops at 1820, 0
            // instead of looping forever.
            if (i >= BlockBoard::kMaxCells || j >= BlockBoard::kMaxRows)
                return "Failed to generate snap grid using current wall boundary "
                       "configuration.\nOut of bounds; _tmp_x, _tmp_y = " +
                       std::to_string(i) + ", " + std::to_string(j);
            const PixelRect cell{o.x0 + i * (o.w + shadow), o.y0 + j * (o.h + shadow), o.w, o.h};
            // The first cell that hits a wall ends its row, and a row whose first cell hits one
            // ends the grid. With origin 10, width 40 and shadow 4, cells start at 10, 54, 98 and
            // so on.
            if (hitsWall(cell, walls)) {
                if (i == 0) return "";
                break;
            }
            if (grid) grid->push_back(cell);
        }
    }
}

}  // namespace

std::string BlockBoard::gridProblem(const std::vector<PixelRect>& blocks,
                                    const std::vector<PixelRect>& walls, int shadow) {
    if (blocks.empty()) return "object table is empty";
    return buildGrid(blocks, walls, shadow, nullptr);
}

BlockBoard::BlockBoard(std::vector<PixelRect> blocks, std::vector<PixelRect> walls, int shadow)
    : blocks_(std::move(blocks)), walls_(std::move(walls)) {
    if (blocks_.empty()) throw platform::ScriptError("object table is empty");
    if (std::string problem = buildGrid(blocks_, walls_, shadow, &grid_); !problem.empty())
        functionError("BlockMover minigame", problem);
}

int BlockBoard::blockAt(int x, int y) const {
    for (int id = 1; id <= count(); ++id) {
        // A block at x 10, 40 wide, takes the points 11 to 49; its edges belong to no block.
        const PixelRect& b = block(id);
        if (x > b.x && x < b.x + b.w && y > b.y && y < b.y + b.h) return id;
    }
    return 0;
}

// The block itself is left out, since a position one pixel on nearly always overlaps the present
// one.
bool BlockBoard::blocked(int id, const PixelRect& r) const {
    if (hitsWall(r, walls_)) return true;
    for (int other = 1; other <= count(); ++other)
        if (other != id && overlaps(r, block(other))) return true;
    return false;
}

void BlockBoard::linearMove(int id, int tx, int ty) {
    PixelRect& b = blocks_.at(id - 1);
    // Testing each pixel keeps a fast pointer from carrying a block through a wall. Being stopped
    // ends only this loop, and the y loop still runs, so a block slides along a wall: 40 wide at
    // 10,10, sent to 13,12 with a wall from x 52, it ends at 12,12.
    while (b.x != tx) {
        PixelRect next = b;
        next.x += tx > b.x ? 1 : -1;
        if (blocked(id, next)) break;
        b = next;
    }
    while (b.y != ty) {
        PixelRect next = b;
        next.y += ty > b.y ? 1 : -1;
        if (blocked(id, next)) break;
        b = next;
    }
}

int BlockBoard::snapCell(int id) const {
    const PixelRect& b = block(id);
    int best = -1, best_distance = INT_MAX;
    for (std::size_t c = 0; c < grid_.size(); ++c) {
        if (!overlaps(grid_[c], b)) continue;
        const int distance = std::abs(grid_[c].x - b.x) + std::abs(grid_[c].y - b.y);
        // Strictly less keeps the earlier cell on a tie: with 40-wide cells at 10 and 54, a block
        // at 32 is 22 from both and goes to 10.
        if (distance < best_distance) {
            best = static_cast<int>(c);
            best_distance = distance;
        }
    }
    return best;
}

void BlockBoard::snapToGrid(int id) {
    if (id == 0) return;
    const int cell = snapCell(id);
    // The move can be stopped by another block, which leaves this one short of its cell.
    if (cell >= 0) linearMove(id, grid_[cell].x, grid_[cell].y);
}

// --- The engine ---

namespace {

// Only the size loses the shadow. A 44-wide object with shadow 4 collides as 40, and the grid's
// step of 40 + 4 gives back the spacing of objects standing side by side.
std::vector<PixelRect> collisionRects(const BlockMoverParams& params) {
    std::vector<PixelRect> rects;
    for (const platform::ObjectRef& o : params.objects)
        rects.push_back({static_cast<int>(std::lround(o->x())),
                         static_cast<int>(std::lround(o->y())),
                         static_cast<int>(std::lround(o->w())) - params.object_shadow,
                         static_cast<int>(std::lround(o->h())) - params.object_shadow});
    return rects;
}

// A quarter sine wave, so the object starts fast and slows down as it reaches its target.
void ease(platform::ObjectRef (*attach)(platform::Table&), const platform::ObjectRef& o,
          double from, double to, double speed) {
    animate(attach, o,
            {{"func", "sine"},
             {"periods", 0.25},
             {"offset", from},
             {"amplitude", to - from},
             {"speed", speed}});
}

void slide(platform::ObjectRef (*attach)(platform::Table&), const platform::ObjectRef& o,
           double by) {
    animate(attach, o, {{"amplitude", by}, {"speed", 1}});
}

}  // namespace

// The board is built from params_, not from the moved argument, so params_ must stay declared
// before board_.
BlockMover::BlockMover(BlockMoverParams params)
    : params_(std::move(params)),
      board_(collisionRects(params_), params_.walls, params_.object_shadow) {
    // The blocks stand on cells already: nothing moves.
    for (int id = 1; id <= board_.count(); ++id) board_.snapToGrid(id);
}

void BlockMover::placeObject(int id) {
    const platform::ObjectRef& o = params_.objects.at(id - 1);
    o->setPosition(board_.block(id).x, board_.block(id).y);
}

void BlockMover::OnPointerPressed() {
    // A second press without a release between drops the held block first.
    if (pointer_ == 1) release();
    pointer_ = 1;
}

void BlockMover::OnPointerReleased() {
    pointer_ = -1;
}

void BlockMover::OnUpdate(double) {
    if (done_) return;
    const platform::ObjectRef& first = params_.objects.front();
    if (!first || !first->parent()) return;
    const platform::Point at = pointerIn(*first->parent());
    const int mx = static_cast<int>(at.x), my = static_cast<int>(at.y);
    if (pointer_ == 1) {
        if (grabbed_ == 0) {
            const int id = board_.blockAt(mx, my);
            // The flag stays at 1, so a press beside the blocks keeps trying each frame and grabs
            // the first block the pointer comes over.
            if (id == 0) return;
            grabbed_ = id;
            // Keeps the point of grip: a block at 100 gripped at 112 gives -12, and a pointer at
            // 130 then asks for 118.
            offset_x_ = board_.block(id).x - mx;
            offset_y_ = board_.block(id).y - my;
            destroyObjectAnimators(*params_.objects.at(id - 1));
            placeObject(id);
            playSound("ui.click");
        } else {
            board_.linearMove(grabbed_, mx + offset_x_, my + offset_y_);
            placeObject(grabbed_);
        }
    } else if (pointer_ == -1) {
        pointer_ = 0;
        release();
    }
}

void BlockMover::release() {
    const int id = grabbed_;
    grabbed_ = 0;
    if (id != 0) {
        const PixelRect before = board_.block(id);
        board_.snapToGrid(id);
        const platform::ObjectRef& o = params_.objects.at(id - 1);
        // The rectangle is at its final place at once; only the object glides there from where it
        // was let go.
        placeObject(id);
        ease(attachMoverX, o, before.x, board_.block(id).x, 2);
        ease(attachMoverY, o, before.y, board_.block(id).y, 2);
    }
    checkWin(false);
}

void BlockMover::checkWin(bool force_win) {
    if (done_) return;
    const int goal = params_.goal_obj;
    if (!force_win && !board_.overlapsRect(goal, params_.goal)) return;
    // Set before the callback, so a call back into the engine cannot report a second end.
    done_ = true;
    if (!force_win) {
        const platform::ObjectRef& o = params_.objects.at(goal - 1);
        slide(attachMoverX, o, o->x() - o->w());
    }
    if (params_.callback) params_.callback(force_win ? 1 : 0);
}

void BlockMover::OnSkip() {
    if (done_) return;
    const int goal = params_.goal_obj;
    for (int id = 1; id <= board_.count(); ++id) {
        const platform::ObjectRef& o = params_.objects.at(id - 1);
        if (id == goal || !o) continue;
        animate(attachRotator, o, {{"periods", 2}, {"amplitude", 360}, {"speed", 2}});
        aniFadeOut(*o, 2);
    }
    const platform::ObjectRef& g = params_.objects.at(goal - 1);
    slide(attachMoverX, g, params_.goal.x + g->pivotX());
    ease(attachMoverY, g, g->y(), params_.goal_exit_y, 1);
    // A forced win reports 1 and leaves out the goal block's winning slide, as one has been
    // started here.
    checkWin(true);
}

std::shared_ptr<BlockMover> runBlockMover(BlockMoverParams params) {
    // Built before it is hooked in, so a constructor that throws leaves nothing hooked.
    auto engine = std::make_shared<BlockMover>(std::move(params));
    hookEngine(engine);
    return engine;
}

}  // namespace minigames
