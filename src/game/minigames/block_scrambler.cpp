/*
 * Plays a tile puzzle in which a drag pushes a whole row or column round by one cell. ShiftBoard
 * records which tile lies in which cell, and BlockScrambler animates the tile objects to match. A
 * frame that finds step_ at -1 starts the shuffle and sets -2 while it plays; 0 waits for a press,
 * 1 has a tile picked, and 3 waits for the release after a shift. Delayed calls play the shuffle
 * and check for the win, and pointer_lock_ refuses presses from a shift until its check.
 */
#include "game/minigames/block_scrambler.h"

#include <algorithm>
#include <cstdlib>

#include "game/core/game.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/animator_control.h"
#include "game/foundation/objects/delayed_destroy.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/objects/sound_helpers.h"
#include "game/minigames/engine_input.h"
#include "game/minigames/puzzle_steps.h"
#include "platform/error.h"

namespace minigames {

namespace {

constexpr std::pair<Shift, const char*> kNames[] = {{Shift::horz_right, "horz_right"},
                                                    {Shift::horz_left, "horz_left"},
                                                    {Shift::vert_down, "vert_down"},
                                                    {Shift::vert_up, "vert_up"}};

bool vertical(Shift s) {
    return s == Shift::vert_down || s == Shift::vert_up;
}

// The way tiles slide: +1 down or right, -1 up or left.
int sign(Shift s) {
    return s == Shift::vert_down || s == Shift::horz_right ? 1 : -1;
}

// Rotates a line by one cell the way of the shift: the last tile first (down, right) or
// the first tile last (up, left).
void rotate(std::vector<int>& line, Shift s) {
    // From 1 2 3 4, down or right gives 4 1 2 3 and up or left gives 2 3 4 1. The reverse
    // iterators turn the same one-step rotation the other way.
    if (sign(s) > 0)
        std::rotate(line.rbegin(), line.rbegin() + 1, line.rend());
    else
        std::rotate(line.begin(), line.begin() + 1, line.end());
}

}  // namespace

std::optional<Shift> shiftNamed(std::string_view name) {
    for (const auto& [shift, text] : kNames)
        if (name == text) return shift;
    return std::nullopt;
}

const char* nameOf(Shift shift) {
    for (const auto& [s, text] : kNames)
        if (s == shift) return text;
    return "";
}

std::optional<Shift> dragShift(int dx, int dy) {
    // Both distances must exceed the threshold strictly, and a tie between them goes to the
    // vertical. A shorter drag gives nothing, and the caller asks again on the next frame.
    if (std::abs(dx) > SETUP_BS_THRESHOLD && std::abs(dx) > std::abs(dy))
        return dx > 0 ? Shift::horz_right : Shift::horz_left;
    if (std::abs(dy) > SETUP_BS_THRESHOLD) return dy > 0 ? Shift::vert_down : Shift::vert_up;
    return std::nullopt;
}

// --- The rule ---

ShiftBoard::ShiftBoard() : columns_(kSize, std::vector<int>(kSize)) {
    // The outer vector holds columns, and cells are counted from 1. Mind the order of arguments:
    // tileOf takes row then column, at takes column then row.
    for (int c = 1; c <= kSize; ++c)
        for (int r = 1; r <= kSize; ++r) columns_[c - 1][r - 1] = tileOf(r, c);
}

std::vector<int> ShiftBoard::getRow(int row) const {
    std::vector<int> tiles;
    for (int c = 1; c <= kSize; ++c) tiles.push_back(at(c, row));
    return tiles;
}

void ShiftBoard::applyRowChanges(int row, const std::vector<int>& tiles) {
    // The checked access throws if the row is out of range or fewer than kSize tiles are given.
    for (int c = 1; c <= kSize; ++c) columns_.at(c - 1).at(row - 1) = tiles.at(c - 1);
}

void ShiftBoard::shift(Shift s, int line) {
    // Refused before anything changes, so a bad line leaves the board as it was.
    if (line < 1 || line > kSize)
        throw platform::ScriptError("block scrambler: no line " + std::to_string(line));
    if (vertical(s)) {
        rotate(columns_[line - 1], s);
        return;
    }
    // A column is stored in one piece and turns in place; a row is spread over all columns, so it
    // is copied out, turned and written back.
    std::vector<int> row = getRow(line);
    rotate(row, s);
    applyRowChanges(line, row);
}

bool ShiftBoard::inRow(int tile, int row) const {
    for (int c = 1; c <= kSize; ++c)
        if (at(c, row) == tile) return true;
    return false;
}

int ShiftBoard::tilesInHomeRow() const {
    int n = 0;
    // Adds 1 for each tile found in its home row, whatever its column, so kSize x kSize means that
    // all are home.
    for (int tile = 1; tile <= kSize * kSize; ++tile) n += inRow(tile, homeRow(tile));
    return n;
}

// --- The engine ---

BlockScrambler::BlockScrambler(BlockScramblerParams params) : params_(std::move(params)) {}

void BlockScrambler::OnPointerPressed() {
    // Presses are dropped while locked but releases are not, so a button let go during a shift
    // still ends the hold.
    if (pointer_lock_) return;
    pointer_ = 1;
}

void BlockScrambler::OnPointerReleased() {
    pointer_ = -1;
}

void BlockScrambler::scramble() {
    game::platform().scenes.lock();
    // Set at once, so that the next frame does not start a second shuffle.
    step_ = -2;
    // The delayed calls hold weak references, so they neither keep the engine alive nor touch it
    // once it is gone.
    const auto weak = this->weak();
    // Four steps run at 1, 1.25, 1.5 and 1.75 s, and gameReady follows at 2.05 s. An empty map
    // makes the game ready at 1.05 s.
    double at = 1;
    for (const ShiftStep& s : params_.shuffle_map) {
        after(at, [weak, s] {
            if (auto engine = weak.lock()) engine->doThatShiftingStuff(s.shift, s.line);
        });
        at += 0.25;
    }
    after(at + 0.05, [weak] {
        if (auto engine = weak.lock()) engine->gameReady();
    });
}

void BlockScrambler::gameReady() {
    step_ = 0;
    pointer_lock_ = false;
    game::platform().scenes.unlock();
}

void BlockScrambler::OnUpdate(double) {
    if (step_ == -1) scramble();
    if (step_ < 0 || done_) return;
    // The callback comes from the first frame after the shuffle, once, before any press is
    // handled.
    if (!ready_called_) {
        ready_called_ = true;
        if (params_.ready_callback) params_.ready_callback();
    }
    // The list must not be empty. The first tile's parent gives the coordinates in which the
    // pointer is compared with the tiles.
    const platform::ObjectRef& first = params_.tiles.front();
    if (!first || !first->parent()) return;
    const platform::Point at = pointerIn(*first->parent());
    if (pointer_ == 1) {
        // A press that hits no tile leaves step_ at 0 and is tried again each frame. After a hit
        // the drag test below runs in the same frame, but with a distance of 0.
        if (step_ == 0) pick(at.x, at.y);
        if (step_ == 1) {
            if (const std::optional<Shift> s = dragShift(static_cast<int>(at.x) - press_x_,
                                                         static_cast<int>(at.y) - press_y_)) {
                // Locked until checkWin runs 0.3 s later and finds the board unsolved.
                pointer_lock_ = true;
                doThatShiftingStuff(*s, vertical(*s) ? picked_column_ : picked_row_);
                const auto weak = this->weak();
                after(0.3, [weak] {
                    if (auto engine = weak.lock()) engine->checkWin(false);
                });
                // Neither branch above accepts 3, so one press makes one shift however far the
                // drag goes on.
                step_ = 3;
            }
        }
    } else if (pointer_ == -1) {
        pointer_ = 0;
        picked_column_ = picked_row_ = 0;
        step_ = 0;
    }
}

void BlockScrambler::pick(double x, double y) {
    for (int c = 1; c <= ShiftBoard::kSize; ++c)
        for (int r = 1; r <= ShiftBoard::kSize; ++r) {
            // The board gives the tile number in the cell, and the object's present position is
            // what is tested. The cell is remembered, not the tile, because a shift needs the
            // line's number.
            const platform::ObjectRef& t = params_.tiles.at(board_.at(c, r) - 1);
            if (t && x > t->x() && x < t->x() + t->w() && y > t->y() && y < t->y() + t->h()) {
                picked_column_ = c;
                picked_row_ = r;
                press_x_ = static_cast<int>(x);
                press_y_ = static_cast<int>(y);
                step_ = 1;
                return;
            }
        }
}

void BlockScrambler::place(int tile, int column, int row) {
    const platform::ObjectRef& t = params_.tiles.at(tile - 1);
    // A slide still running would carry the tile off its cell again. With home_x 100 and pitch 80,
    // column 3 stands at 100 + 2 * 80 = 260.
    destroyObjectAnimators(*t);
    t->setPosition(params_.home_x + (column - 1) * params_.pitch,
                   params_.home_y + (row - 1) * params_.pitch);
}

void BlockScrambler::doThatShiftingStuff(Shift s, int line) {
    const bool down_or_right = sign(s) > 0;
    const int n = ShiftBoard::kSize;
    // The line's cells in order from the top or the left.
    auto cell = [&](int i) { return vertical(s) ? std::pair{line, i} : std::pair{i, line}; };
    // Puts the line's tiles squarely on their cells first, as shuffle steps can follow each other
    // before a slide has ended, and the new slides start from where the tiles stand.
    for (int i = 1; i <= n; ++i)
        place(board_.at(cell(i).first, cell(i).second), cell(i).first, cell(i).second);
    // The tile that leaves the board: the last one for down or right, the first for up or left. It
    // has to be looked up before the board is shifted.
    const int end_index = down_or_right ? n : 1;
    const int end_tile = board_.at(cell(end_index).first, cell(end_index).second);
    const platform::ObjectRef& end = params_.tiles.at(end_tile - 1);
    // The copy leaves at the old end while the tile itself comes in at the other.
    if (params_.palenta && !end->children().empty()) {
        // Made only with a palenta to hold it and a picture to copy; otherwise the end tile just
        // jumps across.
        const platform::ObjectRef picture = end->children().front();
        platform::Table p{{"image", picture->text("image")},
                          {"x", end->x()},
                          {"y", end->y()},
                          {"w", picture->w()},
                          {"h", picture->h()},
                          {"hit_test", "disabled"},
                          {"z_order", end->zOrder() - 1},
                          {"parent", platform::Value(params_.palenta)}};
        platform::ObjectRef copy = ImageBox(p);
        animate(vertical(s) ? attachMoverY : attachMoverX, copy,
                {{"func", "sine"},
                 {"periods", 0.25},
                 {"amplitude", sign(s) * params_.pitch},
                 {"speed", 1.5}});
        animate(attachAlphaChanger, copy,
                {{"func", "sine"},
                 {"periods", 0.25},
                 {"offset", 255},
                 {"amplitude", -255},
                 {"speed", 6}});
        delayedDestroy(*copy, 0.25);
    }
    const int beyond = down_or_right ? 0 : n + 1;  // one cell past the opposite end
    // With home_x 100, pitch 80 and a shift to the right, the tile jumps to 100 - 80 = 20 and
    // slides by 80 onto column 1 at 100.
    const double jump = params_.home_x + ((vertical(s) ? line : beyond) - 1) * params_.pitch;
    const double jump_y = params_.home_y + ((vertical(s) ? beyond : line) - 1) * params_.pitch;
    end->setPosition(jump, jump_y);
    // Shifted before the loop, which then reads the line in its new order. Since the end tile
    // waits one cell outside, the same slide of one pitch brings each tile onto its new cell.
    board_.shift(s, line);
    for (int i = 1; i <= n; ++i) {
        const platform::ObjectRef& t =
            params_.tiles.at(board_.at(cell(i).first, cell(i).second) - 1);
        animate(vertical(s) ? attachMoverY : attachMoverX, t,
                {{"func", "sine"},
                 {"periods", 0.25},
                 {"amplitude", sign(s) * params_.pitch},
                 {"speed", 1.5}});
    }
    playSound("sliding_chip");
}

void BlockScrambler::checkWin(bool force_win) {
    if (done_) return;
    if (!force_win && !board_.solved()) {
        // Not solved: the player may press again.
        pointer_lock_ = false;
        return;
    }
    for (int tile = 1; tile <= ShiftBoard::kSize * ShiftBoard::kSize; ++tile) {
        const platform::ObjectRef& t = params_.tiles.at(tile - 1);
        if (!t) continue;
        // Home row 2 starts after 0.2 s, so the effect runs down the rows, and the sounds below
        // use the delays of rows 1 to 4. Dividing by 10 as an integer would lose the fraction.
        const double delay = ShiftBoard::homeRow(tile) / 10.0;
        for (platform::ObjectRef (*scaler)(platform::Table&) : {attachScalerX, attachScalerY})
            animate(scaler, t,
                    {{"func", "sine"},
                     {"periods", 0.5},
                     {"offset", 1},
                     {"amplitude", -0.05},
                     {"speed", 1},
                     {"delay", delay}});
        if (t->children().empty()) continue;
        const platform::ObjectRef picture = t->children().front();
        for (platform::ObjectRef (*channel)(platform::Table&) :
             {attachRedChanger, attachGreenChanger, attachBlueChanger})
            animate(channel, picture,
                    {{"func", "sine"},
                     {"periods", 0.5},
                     {"offset", 255},
                     {"amplitude", -35},
                     {"speed", 1},
                     {"delay", delay}});
    }
    delayedSound("heavy_switch", {0.1, 0.2, 0.3, 0.4});
    // Set before the callback, so the end is reported once, even if the callback comes back here.
    done_ = true;
    if (params_.callback) params_.callback(force_win ? 1 : 0);
}

void BlockScrambler::OnSkip() {
    if (done_) return;
    game::platform().scenes.lock();
    pointer_lock_ = true;
    const auto weak = this->weak();
    // The end is not marked yet, so a win check already due can come first; it then reports 0 and
    // this call does nothing.
    after(0.5, [weak] {
        if (auto engine = weak.lock()) engine->checkWin(true);
    });
}

std::shared_ptr<BlockScrambler> runBlockScrambler(BlockScramblerParams params) {
    // Checked before the engine is built, so an engine that could not report its end is never
    // hooked in.
    if (!params.callback)
        throw platform::ScriptError(
            "\n\nBlock Scrambler parameter error: callback function must be defined before it is "
            "passed to init, otherwise we get nil.");
    auto engine = std::make_shared<BlockScrambler>(std::move(params));
    hookEngine(engine);
    return engine;
}

}  // namespace minigames
