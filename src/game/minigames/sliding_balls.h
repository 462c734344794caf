#pragma once
// The sliding balls, `chapter3.AbandonedMansionMinigame`: the faces of the two clocks of
// the abandoned mansion, each a board of 5 by 5 cells in two stages. A swipe sends a ball
// sliding (the colour match mover, color_match_mover.h) until an edge, a block or another
// ball stops it; a stage is solved when every ball rests on the goal of its colour. The
// clock played is the chapter's `abandoned_mansion_active_minigame` (1, else clock 2), its
// stage the persisted `abandoned_mansion_minigame_0N_stage`. A solved first stage resets
// the scene into the second; the second, or a skip at either, writes the clock's
// `abandoned_mansion_minigame_0N_solved` = -1 and leads back to "AbandonedMansion".
//
// The stages are content (chapters/chapter3/scenes/AbandonedMansionMinigame/stages.json):
// for each clock its two stages, each the balls' start cells and goal cells in the
// stage's colour order (clock 1: blue; green, blue. Clock 2: yellow; yellow, blue,
// green) and the blocks' cells, column and row from 1. Every image is placed on its cell.
//
// Decisions:
// - A stage with another count of balls, goals or blocks, a cell off the board, two pieces
//   on one cell or a goal on a block is a DataError naming the file and line, and the
//   scene builds nothing.
// - The stage end that solves the clock's last stage plays its click, its moonray and its
//   fade-out as every stage end does, while it leads back; only the reset is left out
//   (there is no next stage to build).
// - A skip confirmed during the second between a solving swipe and its win check ends the
//   clock as skipped: the stage variable stays as it was.
// - A stage variable beyond 2 (the clock is done, yet the scene is opened) plays stage 2
//   again and leaves the variable as it is; the progress reads 0.5 until it is solved.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/minigames/color_match_mover.h"
#include "game/minigames/minigame.h"
#include "game/scenekit/chapter_scene.h"
#include "game/scenekit/names.h"
#include "platform/object_ref.h"

namespace minigames {

class PuzzleContent;

// --- The stages ---
namespace sliding_balls {
inline constexpr int kClocks = 2, kStages = 2;
inline constexpr int kSize = 5;  // GRID_SIZE, across and down
inline constexpr double MOVE_QUANT = 127;
// The scene pixel of cell (1, 1)'s corner.
inline constexpr double kBoardX = 593, kBoardY = 160;
inline constexpr const char* kClockField = "abandoned_mansion_active_minigame";
inline constexpr scenekit::Var stage_vars[kClocks] = {{"abandoned_mansion_minigame_01_stage"},
                                                      {"abandoned_mansion_minigame_02_stage"}};
inline constexpr scenekit::Var solved_vars[kClocks] = {{"abandoned_mansion_minigame_01_solved"},
                                                       {"abandoned_mansion_minigame_02_solved"}};

struct Stage {
    std::vector<std::string> colours;  // the balls' colours, in order
    std::vector<BallCell> balls, goals, blocks;
};
// The colours and the number of blocks of each stage.
const std::vector<std::string>& coloursOf(int clock, int stage);
int blocksOf(int clock, int stage);
// What is wrong with a stage; "" when it can be played.
std::string stageProblem(int clock, int stage, const Stage& content);
// The four stages of the puzzle's file, by clock and stage, checked (see Decisions).
std::vector<std::vector<Stage>> readStages(const PuzzleContent& content);
// The stage for the engine: `game_state` with the blocks (5, 6, ...), the balls with their
// colours and cells, the goal cell of each colour; and the board they make.
std::vector<std::vector<int>> gameStateOf(const Stage& stage);
std::vector<BallBoard::Ball> ballsOf(const Stage& stage);
std::map<std::string, BallCell> goalsOf(const Stage& stage);
BallBoard boardOf(const Stage& stage);
}  // namespace sliding_balls

// --- The scene ---
class SlidingBalls : public scenekit::ChapterScene, public RecordedMinigame {
public:
    using RecordedMinigame::RecordedMinigame;

    void OnSkip() override;
    double OnUpdateProgress() override;
    void OnSolved(bool skipped) override;
    MinigameResult result() const override;

private:
    void build() override;
    ColorMatchMoverParams initParams();
    void animateLevelStart();
    void animateBlocks();
    void animateMarkers();
    void onSolvedPhase(int skipped);
    int clock() const;  // 1 or 2
    double stage() const;

    std::shared_ptr<ColorMatchMover> engine_;
    std::vector<platform::ObjectRef> balls_, blocks_, markers_;
    bool finished_ = false;
};

}  // namespace minigames
