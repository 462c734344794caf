#pragma once
// The token pushing, `chapter2.CaptainsCabinMinigame`: the strange box of the captain's
// cabin. On a board of 7 by 7 cells the player steers the navigation marker toward the
// pointer, a cell at a time, and pushes five tokens onto five goal cells. The scene builds
// the params record of the Sokobanoid engine (sokobanoid.h) from its layout and the level
// content (chapters/chapter2/scenes/CaptainsCabinMinigame/board.json: the walls, the goals
// and the start cells of the marker and the tokens) and starts it; the engine plays.
//
// Decisions:
// - The content must give 7 rows of 7 cells of 0 and 1, five distinct goal cells and five
//   distinct token cells on floor, and the marker's cell on floor and off the tokens;
//   anything else is a DataError naming the file and line, and the scene builds nothing.
// - The scene puts each piece's object on its start cell (centred in it), so that the
//   layout's positions cannot disagree with the content: the engine only ever moves pieces
//   by whole cells from where they stand.

#include <memory>
#include <string>
#include <vector>

#include "game/foundation/names/chapter2.h"
#include "game/minigames/minigame.h"
#include "game/minigames/sokobanoid.h"
#include "game/scenekit/chapter_scene.h"
#include "game/scenekit/names.h"

namespace minigames {

class PuzzleContent;

// The level content, checked (see Decisions).
struct TokenBoardContent {
    std::vector<std::vector<int>> tiles;
    std::vector<Cell> goals;
    Cell player;
    std::vector<Cell> tokens;
};
TokenBoardContent readTokenBoard(const PuzzleContent& content);

namespace token_pushing {
inline constexpr int kSize = 7;
inline constexpr int kTokens = 5;
inline constexpr SokobanoidParams::Grid kGrid{579, 160, 91, 91};
}  // namespace token_pushing

class TokenPushing : public scenekit::ChapterScene, public RecordedMinigame {
public:
    using RecordedMinigame::RecordedMinigame;

    void OnSkip() override;
    double OnUpdateProgress() override;
    void OnSolved(bool skipped) override;

    // The running engine (none before the build).
    const Sokobanoid* engine() const { return engine_.get(); }

private:
    void build() override;
    SokobanoidParams::Piece placed(const std::string& object, Cell cell) const;

    std::shared_ptr<Sokobanoid> engine_;
    bool solved_ = false;
};

}  // namespace minigames
