#pragma once
// The sliding blocks, `chapter2.UnderwaterMinigame`: the statue's base under water, three
// levels of blocks in a walled board of 6 by 6 cells. The player drags the blocks (the
// block mover, block_mover.h) until the goal block reaches the exit opening in the right
// wall, level with the second row. A won level leads to the next (the scene switches to
// itself); the third, or a skip on any level, writes `uzsb_minigame_done` = -1 and leads
// back to "Underwater". The level played is the chapter's `UnderwaterMinigame_level`, the
// record's level field (1 to 3, 4 once done), kept until the program ends.
//
// The levels are content (chapters/chapter2/scenes/UnderwaterMinigame/levels.json): for
// each level its blocks in order, goal block last, each a kind and the board cell of its
// top-left corner, column and row from 1. A horizontal block covers its cell and the one
// to the right, a vertical one its cell and the one below.
//
// Decisions:
// - Levels are given by cell rather than by pixel, so that every block stands on a cell;
//   a level with another count of blocks of a kind, a goal block that is not the last, a
//   block off the board or over another, or no block in the top row or in the left column
//   (the engine takes the grid's origin from the blocks) is a DataError naming the file
//   and line, and the scene builds nothing.
// - A level counter beyond 3 (the puzzle is done, yet the scene is opened) plays level 3
//   again; the counter is left as it is and the progress reads 0.75 until that level is
//   won, so that leaving it counts no solve.

#include <memory>
#include <string>
#include <vector>

#include "game/foundation/names/chapter2.h"
#include "game/minigames/block_mover.h"
#include "game/minigames/minigame.h"
#include "game/scenekit/chapter_scene.h"
#include "game/scenekit/names.h"
#include "platform/object_ref.h"

namespace minigames {

class PuzzleContent;

// --- The levels ---
namespace sliding_blocks {
inline constexpr int kLevels = 3;
inline constexpr int kCells = 6;  // across and down
inline constexpr int SHADOW = 2;
inline constexpr int START_X = 485 + SHADOW;
inline constexpr int START_Y = 56 + SHADOW;
inline constexpr int kPitch = 133;  // a cell and the shadow strip between cells
inline constexpr double GOAL_BLOCK_EXIT_Y = 193;
// The exit's cell: where the goal block's corner stands when it overlaps the exit.
inline constexpr int kExitColumn = 5, kExitRow = 2;

enum class Kind { horizontal, vertical, goal };
struct LevelBlock {
    Kind kind;
    int column, row;  // the top-left cell, from 1
};
// The blocks of each level by kind: horizontal, vertical (one goal block besides).
inline constexpr int kKinds[kLevels][2] = {{7, 5}, {8, 5}, {8, 7}};

// What is wrong with a level (1 to 3); "" when it can be played.
std::string levelProblem(int level, const std::vector<LevelBlock>& blocks);
// The three levels of the puzzle's file, checked (see Decisions).
std::vector<std::vector<LevelBlock>> readLevels(const PuzzleContent& content);

// The block's image, size (px, shadow included) and place on the scene.
const char* imageOf(Kind kind);
PixelRect placeOf(const LevelBlock& block);
// The board's walls and exit, and a block's collision rectangle.
std::vector<PixelRect> walls();
PixelRect exitRect();
PixelRect collisionRect(const LevelBlock& block);
}  // namespace sliding_blocks

// --- The scene ---
class SlidingBlocks : public scenekit::ChapterScene, public RecordedMinigame {
public:
    using RecordedMinigame::RecordedMinigame;

    void OnSkip() override;
    double OnUpdateProgress() override;
    void OnSolved(bool skipped) override;

private:
    void build() override;
    std::vector<platform::ObjectRef> createLevel(
        const std::vector<sliding_blocks::LevelBlock>& blocks);
    void opening(int level);
    void startEngine(int level);
    double counter() const;
    void setCounter(double level);

    std::vector<platform::ObjectRef> blocks_;
    std::vector<sliding_blocks::Kind> kinds_;
    std::shared_ptr<BlockMover> engine_;
    bool finished_ = false;
};

}  // namespace minigames
