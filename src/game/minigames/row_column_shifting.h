#pragma once
// The row and column shifting, `chapter3.MasterBedroomMinigame`: a picture of 4 by 4 tiles
// in the master bedroom. The picture starts whole and the block scrambler
// (block_scrambler.h) scrambles it before the player's eyes by a fixed list of five shifts;
// the player drags tiles to shift rows and columns back until every tile stands in its
// own row. A solve or a skip writes `master_bedroom_minigame_solved` = -1 and leads back
// to "MasterBedroom".
//
// The scramble is content (chapters/chapter3/scenes/MasterBedroomMinigame/scramble.json):
// `shuffle_map`, five shifts in order, each a `shift` ("vert_up", "vert_down", "horz_right"
// or "horz_left") and the `column` or the `row` it moves, from 1.
//
// Decisions:
// - A scramble of another length, a shift of another name, a line outside 1 to 4, or a
//   scramble that leaves every tile in its own row (the puzzle would stand solved and no
//   shift of the player's could be told from a win) is a DataError naming the file and
//   line, and the scene builds nothing.

#include <memory>
#include <string>
#include <vector>

#include "game/foundation/names/chapter3.h"
#include "game/minigames/block_scrambler.h"
#include "game/minigames/minigame.h"
#include "game/scenekit/chapter_scene.h"
#include "game/scenekit/names.h"
#include "platform/object_ref.h"

namespace minigames {

class PuzzleContent;

namespace row_column_shifting {
inline constexpr int kShifts = 5;
inline constexpr double kHomeX = 592, kHomeY = 143;  // the top-left tile's home point
inline constexpr double kPitch = 162;
inline constexpr double shadow_size = 1;

// The scramble of the puzzle's file, checked (see Decisions).
std::vector<ShiftStep> readScramble(const PuzzleContent& content);
// The tile's picture: "masterbedroomminigame/pzl_" and its home row's letter and column.
std::string pictureOf(int tile);
}  // namespace row_column_shifting

class RowColumnShifting : public scenekit::ChapterScene, public RecordedMinigame {
public:
    using RecordedMinigame::RecordedMinigame;

    void OnSkip() override;
    double OnUpdateProgress() override;
    void OnSolved(bool skipped) override;

private:
    void build() override;
    BlockScramblerParams initParams();

    std::shared_ptr<BlockScrambler> engine_;
    bool finished_ = false;
};

}  // namespace minigames
