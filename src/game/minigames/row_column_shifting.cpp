/*
 * Checks the scramble of a 4 by 4 picture puzzle, lays out its tiles and hands both to the block
 * scrambler, which runs the play. The engine that build keeps then answers skips and progress. The
 * end comes back through the callback set in initParams to OnSolved, where only the first finish
 * writes the result and leaves.
 */
#include "game/minigames/row_column_shifting.h"

#include "game/core/game.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/gameplay/minigame_ui.h"
#include "game/minigames/puzzle_content.h"

namespace minigames {

namespace row_column_shifting {

// Replays the shifts on a fresh board while checking them, so the last test sees the position the
// player would start from. A failed check throws, so no partial list gets out.
std::vector<ShiftStep> readScramble(const PuzzleContent& content) {
    if (content.count({"shuffle_map"}) != kShifts)
        throw content.error({"shuffle_map"}, "the scramble is five shifts");
    std::vector<ShiftStep> steps;
    ShiftBoard board;
    for (int i = 0; i < kShifts; ++i) {
        const std::vector<std::string> at{"shuffle_map", std::to_string(i)};
        auto member = [&at](const char* name) {
            std::vector<std::string> p = at;
            p.push_back(name);
            return p;
        };
        const std::string name = content.text(member("shift"));
        const std::optional<Shift> shift = shiftNamed(name);
        if (!shift) throw content.error(member("shift"), "no shift is named " + name);
        // The direction decides which member is read: vert_up needs a column, horz_left a row, and
        // the other member is ignored.
        const bool vertical = *shift == Shift::vert_down || *shift == Shift::vert_up;
        const char* line_name = vertical ? "column" : "row";
        const int line = content.integer(member(line_name));
        if (line < 1 || line > ShiftBoard::kSize)
            throw content.error(member(line_name), "a line is 1 to 4, not " + std::to_string(line));
        steps.push_back({*shift, line});
        board.shift(*shift, line);
    }
    if (board.solved())
        throw content.error({"shuffle_map"}, "the scramble leaves every tile in its own row");
    return steps;
}

// Tile numbers start at 1, so tile 6 has column (6 - 1) % 4 + 1 = 2; with home row 2 its picture
// ends in b2.
std::string pictureOf(int tile) {
    const char row = static_cast<char>('a' + ShiftBoard::homeRow(tile) - 1);
    const int column = (tile - 1) % ShiftBoard::kSize + 1;
    return std::string("masterbedroomminigame/pzl_") + row + std::to_string(column);
}

}  // namespace row_column_shifting

// --- The scene ---

namespace {

using namespace row_column_shifting;
using platform::ObjectRef;
using platform::Table;
using platform::Value;

platform::Platform& pf() {
    return game::platform();
}

}  // namespace

void MasterBedroomMinigame::build() {
    finished_ = false;
    ui::minigameUI::create(frameHooks(*this));
    engine_ = runBlockScrambler(initParams());
}

BlockScramblerParams MasterBedroomMinigame::initParams() {
    const PuzzleContent content =
        PuzzleContent::read(PuzzleContent::fileOf(chapter(), name(), kContent));
    BlockScramblerParams params;
    params.shuffle_map = readScramble(content);
    ObjectRef hardpoint = obj("hardpoint");
    const double size = kPitch;  // 160 and the shadow on both sides
    for (int tile = 1; tile <= ShiftBoard::kSize * ShiftBoard::kSize; ++tile) {
        const int row = ShiftBoard::homeRow(tile);
        const int column = (tile - 1) % ShiftBoard::kSize + 1;
        const std::string picture = pictureOf(tile);
        // Neighbouring boxes touch: columns 1 and 2 start at x 591 and 753, 162 apart, which is
        // the box's own width. The name takes the picture's last two characters, as in tile_b2.
        Table box{{"x", kHomeX + (column - 1) * kPitch - shadow_size},
                  {"y", kHomeY + (row - 1) * kPitch - shadow_size},
                  {"w", size},
                  {"h", size},
                  {"name", "tile_" + picture.substr(picture.size() - 2)},
                  {"parent", Value(hardpoint)}};
        ObjectRef container = Container(box);
        Table image{{"image", picture}, {"x", 0},
                    {"y", 0},           {"w", size},
                    {"h", size},        {"hit_test", "disabled"},
                    {"z_order", 5},     {"parent", Value(container)}};
        ImageBox(image);
        params.tiles.push_back(container);
    }
    params.solution_in_rows = true;
    params.callback = [this](int skipped) { OnSolved(skipped == 1); };
    params.ready_callback = [] {};
    params.palenta = hardpoint;
    // The same one pixel shift as the boxes, so the engine's home point is the first tile's
    // corner, (591, 142).
    params.home_x = kHomeX - shadow_size;
    params.home_y = kHomeY - shadow_size;
    params.pitch = kPitch;
    return params;
}

// --- Frame hooks and completion ---

void MasterBedroomMinigame::OnSkip() {
    // Without an engine there is nothing to pass the skip to, so the scene finishes directly.
    if (engine_)
        engine_->OnSkip();
    else
        OnSolved(true);
}

double MasterBedroomMinigame::OnUpdateProgress() {
    if (!engine_) return 0;
    // The cast keeps the fraction: 12 of 16 tiles home gives 0.75, where integer division would
    // give 0.
    return engine_->board().tilesInHomeRow() /
           static_cast<double>(ShiftBoard::kSize * ShiftBoard::kSize);
}

void MasterBedroomMinigame::OnSolved(bool) {
    // The flag goes up before the result is written, so a later call returns here; build lowers it
    // again.
    if (finished_) return;
    finished_ = true;
    writeResult(*this);
    pf().scenes.lock();
    leaveFor(leadsTo());
}

MinigameResult MasterBedroomMinigame::result() const {
    return {std::string(chapter3::var::master_bedroom_minigame_solved.name), -1};
}

MinigameExit MasterBedroomMinigame::leadsTo() const {
    return {"MasterBedroom", 1, 1};
}

std::string MasterBedroomMinigame::parentScene() const {
    return "MasterBedroom";
}

}  // namespace minigames
