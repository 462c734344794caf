#pragma once
// The block scrambler: the engine of a picture of 4 by 4 tiles whose rows and columns
// shift. Dragging a tile sideways shifts its whole row by one cell, up or down its whole
// column; the shift is cyclic, so the tile pushed off one end comes in at the other. The
// picture starts whole and is scrambled before the player's eyes by a list of shifts; it
// is solved when every tile stands in its own row, whatever its column.
//
// ShiftBoard is the rule: the arrangement (column by column, each from the top), the
// shifts and the row test. BlockScrambler runs it on the scene's tiles: the scramble, the
// pick, the drag's direction, the shift's slides, the win check 0.3 s after each shift,
// the skip, and the end reported once through the params' callback (0 solved, 1 skipped).
//
// Decisions:
// - During a shift the tiles of the line are put at their cells before they slide, so a
//   shift that comes while the last one still slides starts from whole cells.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object_ref.h"

namespace minigames {

enum class Shift { horz_right, horz_left, vert_down, vert_up };
std::optional<Shift> shiftNamed(std::string_view name);  // "horz_right", ...
const char* nameOf(Shift shift);
inline constexpr int SETUP_BS_THRESHOLD = 10;  // px a drag must pass
// The shift a drag by dx, dy asks for: the larger axis once past the threshold, a tie
// going to the vertical; none within it.
std::optional<Shift> dragShift(int dx, int dy);

// A shift of the scramble: the row (horizontal) or column (vertical) it moves, from 1.
struct ShiftStep {
    Shift shift;
    int line;
};

// --- The rule ---
class ShiftBoard {
public:
    static constexpr int kSize = 4;
    // The tile whose home is that row and column: (row - 1) * 4 + column, 1 to 16.
    static int tileOf(int row, int column) { return (row - 1) * kSize + column; }
    static int homeRow(int tile) { return (tile - 1) / kSize + 1; }

    ShiftBoard();  // every tile at home

    int at(int column, int row) const { return columns_.at(column - 1).at(row - 1); }
    // The tiles of a row of the arrangement, from the left, and a row written back.
    std::vector<int> getRow(int row) const;
    void applyRowChanges(int row, const std::vector<int>& tiles);
    // Shifts the row (horizontal) or column (vertical) `line`, 1 to 4, by one cell.
    void shift(Shift s, int line);
    // Whether the tile stands in that row, in any column.
    bool inRow(int tile, int row) const;
    int tilesInHomeRow() const;
    bool solved() const { return tilesInHomeRow() == kSize * kSize; }

private:
    std::vector<std::vector<int>> columns_;
};

// --- The engine ---
struct BlockScramblerParams {
    std::vector<platform::ObjectRef> tiles;  // the containers by tile number, 1 to 16
    bool solution_in_rows = true;
    std::function<void(int)> callback;  // once: 0 when solved, 1 when skipped
    std::function<void()> ready_callback;
    std::vector<ShiftStep> shuffle_map;
    platform::ObjectRef palenta;    // parent of the fading copies
    double home_x = 0, home_y = 0;  // the top-left tile's home corner (its container's)
    double pitch = 162;             // px between neighbouring tiles
};

class BlockScrambler : public std::enable_shared_from_this<BlockScrambler> {
public:
    explicit BlockScrambler(BlockScramblerParams params);

    const ShiftBoard& board() const { return board_; }
    int step() const { return step_; }

    // --- The scene's hooks ---
    void OnUpdate(double k);
    void OnPointerPressed();
    void OnPointerReleased();
    void OnSkip();
    void checkWin(bool force_win);
    // The shift with its slides; `line` is the column (vertical) or row (horizontal).
    void doThatShiftingStuff(Shift s, int line);
    void gameReady();

private:
    void scramble();
    void pick(double x, double y);
    void place(int tile, int column, int row);
    std::weak_ptr<BlockScrambler> weak() { return weak_from_this(); }

    BlockScramblerParams params_;
    ShiftBoard board_;
    int step_ = -1;  // -1 before the scramble, -2 during it, then 0 to 3
    bool pointer_lock_ = false;
    int pointer_ = 0;
    int picked_column_ = 0, picked_row_ = 0;
    int press_x_ = 0, press_y_ = 0;
    bool done_ = false;
    bool ready_called_ = false;
};

// Builds the engine and hooks it in for the scene; ScriptError when the callback is unset.
// The scene keeps it, forwards its OnSkip to it and asks it for the progress.
std::shared_ptr<BlockScrambler> runBlockScrambler(BlockScramblerParams params);

}  // namespace minigames
