// The sliding blocks' levels: the content's checks, and a solver that proves every level
// of the game's content can be won, its moves played through the block mover's rule.
#include "game/minigames/sliding_blocks.h"

#include <gtest/gtest.h>

#include <fstream>
#include <queue>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/minigames/block_mover.h"
#include "game/minigames/puzzle_content.h"
#include "support/errors.h"

namespace {

namespace sb = minigames::sliding_blocks;
using minigames::BlockBoard;
using minigames::PixelRect;
using sb::Kind;
using sb::LevelBlock;

std::string gameLevelsText() {
    std::ifstream in(std::string(HOPA_DATA_DIR) +
                     "/chapters/chapter2/scenes/UnderwaterMinigame/levels.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// --- A solver over the cells ---
// A position is each block's top-left cell (column, row from 1); a move takes one block one
// cell left, right, up or down onto free cells of the board.
using Position = std::vector<std::pair<int, int>>;
struct Move {
    int block;  // from 1
    int dx, dy;
};

bool fits(const std::vector<LevelBlock>& kinds, const Position& p) {
    bool taken[sb::kCells + 1][sb::kCells + 1] = {};
    for (std::size_t i = 0; i < p.size(); ++i) {
        const bool upright = kinds[i].kind == Kind::vertical;
        const auto [column, row] = p[i];
        for (int c = column; c <= column + (upright ? 0 : 1); ++c)
            for (int r = row; r <= row + (upright ? 1 : 0); ++r) {
                if (c < 1 || c > sb::kCells || r < 1 || r > sb::kCells) return false;
                if (taken[c][r]) return false;
                taken[c][r] = true;
            }
    }
    return true;
}

// The goal's distance to the exit cell and the blocks on its row in the way: the search
// tries positions with less of both first.
int estimate(const std::vector<LevelBlock>& kinds, const Position& p) {
    const auto [gc, gr] = p.back();
    int in_way = 0;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        const bool upright = kinds[i].kind == Kind::vertical;
        for (int c = p[i].first; c <= p[i].first + (upright ? 0 : 1); ++c)
            for (int r = p[i].second; r <= p[i].second + (upright ? 1 : 0); ++r)
                in_way += r == sb::kExitRow && c >= gc + 2;
    }
    return std::abs(sb::kExitColumn - gc) + std::abs(sb::kExitRow - gr) + in_way;
}

// The moves from the level's start to the goal block on the exit cell, best first (the
// moves made plus twice the estimate), each position tried once; empty when none is found
// within the limit.
std::vector<Move> solve(const std::vector<LevelBlock>& level) {
    auto key = [](const Position& p) {
        std::string k;
        for (const auto& [c, r] : p) k += static_cast<char>(c * 8 + r);
        return k;
    };
    Position start;
    for (const LevelBlock& b : level) start.push_back({b.column, b.row});
    struct Seen {
        Position from;
        Move move;
    };
    std::unordered_map<std::string, Seen> came_from{{key(start), {{}, {0, 0, 0}}}};
    struct Open {
        int priority, made;
        Position at;
        bool operator>(const Open& o) const { return priority > o.priority; }
    };
    std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
    open.push({estimate(level, start), 0, start});
    while (!open.empty() && came_from.size() < 100000) {
        const Open next = open.top();
        open.pop();
        if (next.at.back() == std::pair{sb::kExitColumn, sb::kExitRow}) {
            std::vector<Move> moves;
            for (Position at = next.at; at != start;) {
                const Seen& seen = came_from.at(key(at));
                moves.insert(moves.begin(), seen.move);
                at = seen.from;
            }
            return moves;
        }
        for (std::size_t i = 0; i < next.at.size(); ++i)
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                Position moved = next.at;
                moved[i].first += dx;
                moved[i].second += dy;
                if (!fits(level, moved) ||
                    !came_from
                         .try_emplace(key(moved), Seen{next.at, {static_cast<int>(i + 1), dx, dy}})
                         .second)
                    continue;
                open.push({next.made + 1 + 2 * estimate(level, moved), next.made + 1, moved});
            }
    }
    return {};
}

TEST(SlidingBlockLevels, EveryLevelOfTheGamesContentCanBeWon) {
    const minigames::PuzzleContent content("levels.json", gameLevelsText());
    const std::vector<std::vector<LevelBlock>> levels = sb::readLevels(content);
    ASSERT_EQ(levels.size(), 3u);
    for (int level = 1; level <= sb::kLevels; ++level) {
        const std::vector<LevelBlock>& blocks = levels[level - 1];
        const std::vector<Move> moves = solve(blocks);
        ASSERT_FALSE(moves.empty()) << "level " << level << " cannot be won";
        // Played through the rule: each move is a drag one cell on, then a release.
        std::vector<PixelRect> rects;
        for (const LevelBlock& b : blocks) rects.push_back(sb::collisionRect(b));
        BlockBoard board(rects, sb::walls(), sb::SHADOW);
        ASSERT_EQ(board.grid().size(), 36u) << "level " << level;
        const int goal = board.count();
        for (std::size_t m = 0; m < moves.size(); ++m) {
            EXPECT_FALSE(board.overlapsRect(goal, sb::exitRect())) << "won early, level " << level;
            const PixelRect from = board.block(moves[m].block);
            const int tx = from.x + moves[m].dx * sb::kPitch,
                      ty = from.y + moves[m].dy * sb::kPitch;
            board.linearMove(moves[m].block, tx, ty);
            board.snapToGrid(moves[m].block);
            ASSERT_EQ(board.block(moves[m].block).x, tx) << "level " << level << ", move " << m;
            ASSERT_EQ(board.block(moves[m].block).y, ty) << "level " << level << ", move " << m;
        }
        EXPECT_TRUE(board.overlapsRect(goal, sb::exitRect())) << "level " << level;
    }
}

TEST(SlidingBlockLevels, ContentThatCannotBePlayedNamesItsFileAndLine) {
    // Level 1 as the game has it, and a level's text with one list changed.
    const std::string h1 =
        R"("horizontal": [[5, 1], [3, 6], [2, 5], [1, 3], [1, 4], [5, 6], [1, 6]])";
    const std::string v1 = R"("vertical": [[4, 1], [4, 4], [6, 4], [5, 2], [3, 1]])";
    auto text = [&](const std::string& h, const std::string& v, const std::string& goal,
                    int levels) {
        std::string out = "{\"levels\": [\n";
        for (int i = 0; i < levels; ++i)
            out += std::string(i ? ",\n" : "") + "{" + h + ", " + v + ", \"goal\": " + goal + "}";
        return out + "\n]}";
    };
    struct Case {
        std::string text;
        std::string error;
    };
    const std::vector<Case> cases{
        {text(h1, v1, "[1, 2]", 2), "l.json:1: /levels: there must be three levels"},
        {text(h1, R"("vertical": [[4, 1], [4, 4], [6, 4], [5, 2]])", "[1, 2]", 3),
         "l.json:2: /levels/0: level 1 has 7 horizontal blocks, 5 vertical ones and a goal "
         "block, not 7, 4 and 1"},
        {text(h1, v1, "[6, 2]", 3),
         "l.json:2: /levels/0: the block at (6, 2) leaves the board of 6 by 6 cells"},
        {text(h1, v1, "[5, 1]", 3),
         "l.json:2: /levels/0: the block at (5, 1) lies over another block"},
        {text(h1, v1, "[1, 2, 3]", 3), "l.json:2: /levels/0/goal: a cell is a column and a row"},
        {text(h1, v1, "[1, 2.5]", 3), "l.json:2: /levels/0/goal/1: must be a whole number"},
        {text(R"("horizontal": [[4, 1], [2, 2], [2, 6], [2, 4], [2, 1], [2, 5], [4, 3]])",
              R"("vertical": [[4, 5], [6, 5], [5, 4], [6, 1], [6, 3]])", "[4, 2]", 3),
         "l.json:2: /levels/0: some block must stand in the top row and some in the left column"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(testing_support::errorOf(
                      [&] { sb::readLevels(minigames::PuzzleContent("l.json", c.text)); }),
                  c.error);
}

}  // namespace
