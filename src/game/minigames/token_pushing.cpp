/*
 * Checks a token board read from content and turns it into the record that starts the pushing
 * engine. build() reads the content first, so that a bad board throws before any object is made,
 * and then creates the frame, places the pieces and starts the engine. The end comes back through
 * the record's callback to OnSolved(), for a solve and a skip alike, and solved_ lets only the
 * first one write the result and leave.
 */
#include "game/minigames/token_pushing.h"

#include <algorithm>

#include "game/core/game.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/gameplay/minigame_ui.h"
#include "game/minigames/puzzle_content.h"

namespace minigames {

using platform::ObjectRef;
using platform::Value;

// --- The level content ---

namespace {

using Path = std::vector<std::string>;

Path at(Path path, std::size_t i) {
    // The index counts from 0, unlike the row and col numbers of a cell.
    path.push_back(std::to_string(i));
    return path;
}

Cell cellAt(const PuzzleContent& content, const Path& path) {
    const std::vector<int> pair = content.integers(path);
    if (pair.size() != 2) throw content.error(path, "a cell is two numbers: row and col");
    const Cell cell{pair[0], pair[1]};
    const int n = token_pushing::kSize;
    // Callers index the tiles with the cell directly, so nothing outside 1 to 7 may get past this
    // test.
    if (cell.row < 1 || cell.row > n || cell.col < 1 || cell.col > n)
        throw content.error(path, "the cell is off the board of 7 by 7");
    return cell;
}

// A list of distinct cells on floor.
std::vector<Cell> floorCells(const PuzzleContent& content, const Path& path, std::size_t count,
                             const std::vector<std::vector<int>>& tiles) {
    if (content.count(path) != count)
        throw content.error(path, "there must be " + std::to_string(count) + " cells");
    std::vector<Cell> cells;
    for (std::size_t i = 0; i < count; ++i) {
        const Cell cell = cellAt(content, at(path, i));
        // The tile lists run down the board, so col picks the list and row the entry: cell (3, 1)
        // is tiles[0][2], the third cell of the top row.
        if (tiles[cell.col - 1][cell.row - 1] != 0)
            throw content.error(at(path, i), "the cell is a wall");
        if (std::find(cells.begin(), cells.end(), cell) != cells.end())
            throw content.error(at(path, i), "the cell is given twice");
        cells.push_back(cell);
    }
    return cells;
}

}  // namespace

TokenBoardContent readTokenBoard(const PuzzleContent& content) {
    const int n = token_pushing::kSize;
    TokenBoardContent out;
    // The tiles are checked in full before any cell is read, because the floor tests below index
    // them without a bounds test.
    if (content.count({"tiles"}) != static_cast<std::size_t>(n))
        throw content.error({"tiles"}, "there must be 7 rows");
    for (int c = 0; c < n; ++c) {
        const Path row = at({"tiles"}, c);
        std::vector<int> cells = content.integers(row);
        if (cells.size() != static_cast<std::size_t>(n))
            throw content.error(row, "a row has 7 cells");
        for (int v : cells)
            if (v != 0 && v != 1) throw content.error(row, "a cell is 0 (floor) or 1 (wall)");
        out.tiles.push_back(std::move(cells));
    }
    out.goals = floorCells(content, {"goals"}, token_pushing::kTokens, out.tiles);
    out.tokens = floorCells(content, {"tokens"}, token_pushing::kTokens, out.tiles);
    out.player = cellAt(content, {"player"});
    if (out.tiles[out.player.col - 1][out.player.row - 1] != 0)
        throw content.error({"player"}, "the cell is a wall");
    // Only the tokens are compared: the marker, like a token, may start on a goal.
    if (std::find(out.tokens.begin(), out.tokens.end(), out.player) != out.tokens.end())
        throw content.error({"player"}, "the cell holds a token");
    return out;
}

// --- The scene ---

namespace {

platform::Platform& pf() {
    return game::platform();
}

}  // namespace

SokobanoidParams::Piece CaptainsCabinMinigame::placed(const std::string& object, Cell cell) const {
    ObjectRef piece = obj(object);
    const SokobanoidParams::Grid& g = token_pushing::kGrid;
    // Half the space left over in the cell goes before the piece. For cell (3, 2) and a piece 71
    // wide, x = 579 + 2 * 91 + 10 = 771; the cell's top is 160 + 91 = 251.
    const platform::Point corner{
        g.start_x + (cell.row - 1) * g.tile_w + (g.tile_w - piece->w()) / 2,
        g.start_y + (cell.col - 1) * g.tile_h + (g.tile_h - piece->h()) / 2};
    // The corner is in scene coordinates while a position is relative to the parent, so it is
    // converted first; without that, a piece in a shifted container would miss its cell.
    const platform::Point local =
        piece->parent() ? pf().tree.sceneRoot().transformPoint(corner, *piece->parent()) : corner;
    piece->setPosition(local.x, local.y);
    return {piece, cell.row, cell.col};
}

void CaptainsCabinMinigame::build() {
    const PuzzleContent content =
        PuzzleContent::read(PuzzleContent::fileOf(chapter(), name(), token_pushing::kContent));
    const TokenBoardContent level = readTokenBoard(content);
    // Cleared for the new visit; left set, it would make OnSolved() ignore this visit's end.
    solved_ = false;
    ui::minigameUI::create(frameHooks(*this));
    SokobanoidParams params;
    for (int t = 0; t < token_pushing::kTokens; ++t)
        params.movables.push_back(placed("token" + std::to_string(t + 1), level.tokens[t]));
    params.grid = token_pushing::kGrid;
    // The order is that of the Arrows fields: left, right, up, down.
    params.arrows = {obj("arrow_w"), obj("arrow_e"), obj("arrow_n"), obj("arrow_s")};
    params.tiles = level.tiles;
    params.goals = level.goals;
    params.player = placed("navigation", level.player);
    params.auto_rotate_player = false;
    // A container without size or opacity that takes no pointer hits: it fills the record's field
    // but shows nothing.
    platform::Table indicator{
        {"x", 0}, {"y", 0}, {"w", 0}, {"h", 0}, {"hit_test", "disabled_recursive"}, {"alpha", 0}};
    params.move_indicator = Container(indicator);
    params.callback = [this](int skipped) { OnSolved(skipped == 1); };
    params.highlight_on_goals = true;
    params.debug_info = 0;
    engine_ = runSokobanoid(&params);
}

// --- Frame hooks and completion ---

void CaptainsCabinMinigame::OnSkip() {
    // Through the engine, the skip returns as callback value 1, so the engine ends along with the
    // scene. With no engine nobody would call back, so the scene finishes by itself.
    if (engine_)
        engine_->OnSkip();
    else
        OnSolved(true);
}

double CaptainsCabinMinigame::OnUpdateProgress() {
    if (!engine_) return 0;
    const SokobanoidBoard& board = engine_->board();
    int on_goals = 0;
    // Tokens never share a cell, so no goal is counted twice. Two tokens in place give 2 / 5 =
    // 0.4.
    for (const Cell& token : board.tokens()) on_goals += board.isGoalInPosition(token);
    return on_goals / static_cast<double>(token_pushing::kTokens);
}

void CaptainsCabinMinigame::OnSolved(bool) {
    if (solved_) return;
    solved_ = true;
    pf().scenes.lock();
    // The result is recorded before the switch starts, so that it is already there for the scene
    // that follows.
    writeResult(*this);
    leaveFor(leadsTo());  // unlocks the scene as it switches
}

MinigameResult CaptainsCabinMinigame::result() const {
    return {std::string(chapter2::var::captains_cabin_minigame_solved.name), 1};
}

MinigameExit CaptainsCabinMinigame::leadsTo() const {
    return {"CaptainsCabin", 1, 1};
}

std::string CaptainsCabinMinigame::parentScene() const {
    return "CaptainsCabin";
}

}  // namespace minigames
