/*
 * Reads and checks the three levels, lays the current one out as images and runs the scene around
 * the block mover. build picks the level from the stored counter, createLevel makes the images,
 * opening slides them in, and the last one to land starts the engine, whose callback ends the
 * level in OnSolved. The scene stays locked from build until startEngine, and again once a level
 * ends. blocks_ and kinds_ run in parallel with the goal block last, an order that levelProblem
 * enforces and that opening and startEngine rely on.
 */
#include "game/minigames/sliding_blocks.h"

#include <algorithm>
#include <set>
#include <utility>

#include "game/core/game.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/gameplay/minigame_ui.h"
#include "game/minigames/puzzle_content.h"
#include "game/minigames/puzzle_steps.h"
#include "game/runtime/say.h"

namespace minigames {

namespace sliding_blocks {

namespace {

// The long side is two pitches and the short side one, so the images of neighbouring blocks meet
// without a gap.
constexpr int kLong = 266, kShort = 133;  // a block's image, shadow included
constexpr double kViewportWidth = 1820;

std::string cellText(const LevelBlock& b) {
    return "(" + std::to_string(b.column) + ", " + std::to_string(b.row) + ")";
}

// A goal block takes the horizontal branch: at (5, 2) it covers (5, 2) and (6, 2).
std::vector<std::pair<int, int>> cellsOf(const LevelBlock& b) {
    if (b.kind == Kind::vertical) return {{b.column, b.row}, {b.column, b.row + 1}};
    return {{b.column, b.row}, {b.column + 1, b.row}};
}

}  // namespace

// The level counts from 1 and must lie within 1 to kLevels, since it indexes kKinds unchecked. The
// count check comes first because it guarantees exactly one goal block, so that back() has an
// element to read.
std::string levelProblem(int level, const std::vector<LevelBlock>& blocks) {
    int counts[3] = {0, 0, 0};
    for (const LevelBlock& b : blocks) ++counts[static_cast<int>(b.kind)];
    const int* wanted = kKinds[level - 1];
    if (counts[0] != wanted[0] || counts[1] != wanted[1] || counts[2] != 1)
        return "level " + std::to_string(level) + " has " + std::to_string(wanted[0]) +
               " horizontal blocks, " + std::to_string(wanted[1]) +
               " vertical ones and a goal block, not " + std::to_string(counts[0]) + ", " +
               std::to_string(counts[1]) + " and " + std::to_string(counts[2]);
    if (blocks.back().kind != Kind::goal) return "the goal block must come last";
    std::set<std::pair<int, int>> taken;
    bool top = false, left = false;
    for (const LevelBlock& b : blocks) {
        for (const auto& cell : cellsOf(b)) {
            if (cell.first < 1 || cell.first > kCells || cell.second < 1 || cell.second > kCells)
                return "the block at " + cellText(b) + " leaves the board of 6 by 6 cells";
            // insert reports false when the cell is already held. A horizontal block at (2, 3)
            // takes (2, 3) and (3, 3), so a vertical one at (3, 2), which needs (3, 3) too, is
            // refused.
            if (!taken.insert(cell).second)
                return "the block at " + cellText(b) + " lies over another block";
        }
        top = top || b.row == 1;
        left = left || b.column == 1;
    }
    if (!top || !left) return "some block must stand in the top row and some in the left column";
    return "";
}

// Each level is put together as horizontal blocks, then vertical ones, then the goal, whatever the
// order of the lists in the file. Level 1 thus has its horizontal blocks at 0 to 6, its vertical
// ones at 7 to 11 and the goal at 12. The block names and the order of arrival follow from this.
std::vector<std::vector<LevelBlock>> readLevels(const PuzzleContent& content) {
    if (content.count({"levels"}) != kLevels)
        throw content.error({"levels"}, "there must be three levels");
    std::vector<std::vector<LevelBlock>> levels;
    for (int level = 1; level <= kLevels; ++level) {
        // Levels count from 1, but the list in the file is indexed from 0.
        const std::string at = std::to_string(level - 1);
        std::vector<LevelBlock> blocks;
        const std::pair<const char*, Kind> lists[] = {{"horizontal", Kind::horizontal},
                                                      {"vertical", Kind::vertical}};
        for (const auto& [list, kind] : lists)
            for (std::size_t i = 0; i < content.count({"levels", at, list}); ++i) {
                const std::vector<std::string> path{"levels", at, list, std::to_string(i)};
                const std::vector<int> cell = content.integers(path);
                if (cell.size() != 2) throw content.error(path, "a cell is a column and a row");
                blocks.push_back({kind, cell[0], cell[1]});
            }
        const std::vector<int> goal = content.integers({"levels", at, "goal"});
        if (goal.size() != 2)
            throw content.error({"levels", at, "goal"}, "a cell is a column and a row");
        blocks.push_back({Kind::goal, goal[0], goal[1]});
        if (std::string problem = levelProblem(level, blocks); !problem.empty())
            throw content.error({"levels", at}, problem);
        levels.push_back(std::move(blocks));
    }
    return levels;
}

const char* imageOf(Kind kind) {
    switch (kind) {
        case Kind::horizontal:
            return "underwaterminigame/first";
        case Kind::vertical:
            return "underwaterminigame/second";
        case Kind::goal:
            return "underwaterminigame/main";
    }
    return "";
}

// A vertical block at (3, 2) stands at x = 487 + 133 * 2 = 753 and y = 58 + 133 = 191, and is 133
// wide and 266 high.
PixelRect placeOf(const LevelBlock& b) {
    const bool upright = b.kind == Kind::vertical;
    return {START_X + kPitch * (b.column - 1), START_Y + kPitch * (b.row - 1),
            upright ? kShort : kLong, upright ? kLong : kShort};
}

// Left, bottom, right and top, each as x, y, width and height. Their inner edges (465 to 1300
// across, 45 to 866 down) leave some slack around the cells, which span 487 to 1285 and 58 to 856.
std::vector<PixelRect> walls() {
    return {{455, 40, 10, 830}, {455, 866, 855, 10}, {1300, 40, 10, 830}, {455, 35, 855, 10}};
}

// Only a block at column 5 reaches this rectangle: in row 2 the goal block's image then spans 1019
// to 1285 and passes x = 1200, while at column 4 it ends at 1152.
PixelRect exitRect() {
    return {1200, 220, 105, 75};
}

// The shadow is cut from the right and the bottom only, so the corner stays on the cell and
// neighbours keep 2 px between them: a horizontal block in column 1 ends at 751, and column 3
// begins at 753.
PixelRect collisionRect(const LevelBlock& b) {
    PixelRect r = placeOf(b);
    r.w -= SHADOW;
    r.h -= SHADOW;
    return r;
}

}  // namespace sliding_blocks

// --- The scene ---

namespace {

using namespace sliding_blocks;
using platform::ObjectRef;
using platform::Table;
using platform::Value;

platform::Platform& pf() {
    return game::platform();
}

}  // namespace

// An unset or non-numeric field reads as 0, which is why the callers raise the value to 1
// themselves.
double UnderwaterMinigame::counter() const {
    const Value v = pf().scenes.chapterNamespace(chapter()).get(kLevelField);
    return v.isNumber() ? v.asNumber() : 0;
}

void UnderwaterMinigame::setCounter(double level) {
    pf().scenes.chapterNamespace(chapter()).set(kLevelField, level);
}

void UnderwaterMinigame::build() {
    pf().scenes.lock();
    ui::minigameUI::create(frameHooks(*this));
    if (counter() < 1) setCounter(1);
    const int level = std::clamp(static_cast<int>(counter()), 1, kLevels);
    const PuzzleContent content =
        PuzzleContent::read(PuzzleContent::fileOf(chapter(), name(), kContent));
    // All three levels are checked on every build, so a fault in level 3 also stops level 1 from
    // being built.
    blocks_ = createLevel(readLevels(content).at(level - 1));
    opening(level);
}

std::vector<ObjectRef> UnderwaterMinigame::createLevel(const std::vector<LevelBlock>& blocks) {
    ObjectRef hardpoint = obj("pieces_hardpoint");
    std::vector<ObjectRef> objects;
    kinds_.clear();
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const PixelRect at = placeOf(blocks[i]);
        const bool goal = blocks[i].kind == Kind::goal;
        Table params{{"image", imageOf(blocks[i].kind)},
                     {"x", at.x},
                     {"y", at.y},
                     {"w", at.w},
                     {"h", at.h},
                     {"hit_test", "disabled"},
                     {"name", goal ? std::string("block_goal") : "block_" + std::to_string(i + 1)},
                     {"parent", Value(hardpoint)}};
        objects.push_back(ImageBox(params));
        kinds_.push_back(blocks[i].kind);
    }
    return objects;
}

// Brings in every block but the goal block, which already stands on its cell. Each block is first
// put one viewport width to the right, slides left until its right edge is at the exit's middle
// (1200 + 52.5 = 1252.5), then glides to the place createLevel gave it.
void UnderwaterMinigame::opening(int level) {
    after(0.5, [] { playSound("bubbles"); });
    const PixelRect exit = exitRect();
    const double target = exit.x + exit.w / 2.0;
    // The subtraction is unsigned and needs at least two blocks, which the counts in levelProblem
    // ensure. Level 1 has 13 blocks, so this is 11.
    const std::size_t last = blocks_.size() - 2;  // the last block before the goal block
    for (std::size_t i = 0; i + 1 < blocks_.size(); ++i) {
        ObjectRef block = blocks_[i];
        const double x0 = block->x(), y0 = block->y(), w = block->w();
        const bool upright = kinds_[i] == Kind::vertical;
        // A vertical block travels lying down, so it is raised by half its width: 193 - 66.5 =
        // 126.5 puts its middle at 259.5, the same height as that of a horizontal block placed at
        // 193.
        block->setPosition(target - w + kViewportWidth,
                           upright ? GOAL_BLOCK_EXIT_Y - w / 2 : GOAL_BLOCK_EXIT_Y);
        if (upright) block->setAngle(90);
        // Each comes in through the exit, a tenth of a second after the one before.
        after(static_cast<double>(i) / 10, [this, block, x0, y0, w, target, level, i, last] {
            animate(attachMoverX, block, {{"amplitude", -kViewportWidth}, {"speed", 1}});
            whenAnimated(block, [this, block, x0, y0, w, target, level, i, last] {
                // Offset and amplitude add up to x0, the value a sine reaches after a quarter
                // period. For a horizontal block bound for 487 the offset is 986.5 and the
                // amplitude -499.5.
                animate(attachMoverX, block,
                        {{"func", "sine"},
                         {"periods", 0.25},
                         {"offset", target - w},
                         {"amplitude", x0 - (target - w)},
                         {"speed", 0.25}});
                animate(attachMoverY, block,
                        {{"func", "sine"},
                         {"periods", 0.25},
                         {"offset", block->y()},
                         {"amplitude", y0 - block->y()},
                         {"speed", 1}});
                sinRotate2b(*block, 0, 8);
                // Blocks start a tenth of a second apart with the same animations, so the last one
                // to start is also the last to land, and the engine takes over only when all are
                // in place.
                if (i == last) whenAnimated(block, [this, level] { startEngine(level); });
            });
        });
    }
}

void UnderwaterMinigame::startEngine(int level) {
    ui::say(chapter() + ".COMMENT_UNDERWATER_MINIGAME_LEVEL_" + std::to_string(level));
    pf().scenes.unlock();
    // goal_obj is a position counted from 1, so the number of blocks names the last one, the goal
    // block. The callback treats 1 as a skip and any other value as a solve.
    BlockMoverParams params{.objects = blocks_,
                            .callback = [this](int skipped) { OnSolved(skipped == 1); },
                            .object_shadow = SHADOW,
                            .walls = walls(),
                            .goal = exitRect(),
                            .goal_obj = static_cast<int>(blocks_.size()),
                            .goal_exit_y = GOAL_BLOCK_EXIT_Y};
    engine_ = runBlockMover(std::move(params));
}

// --- Frame hooks and completion ---

void UnderwaterMinigame::OnSkip() {
    // Until the opening has ended there is no engine to pass the skip to, so the level is ended
    // directly.
    if (engine_)
        engine_->OnSkip();
    else
        OnSolved(true);
}

// Levels 1 to 3 read 0.25, 0.5 and 0.75. Once finished_ is set the counter has already moved on,
// so winning level 1 gives 2 / 4 and winning the third gives 4 / 4.
double UnderwaterMinigame::OnUpdateProgress() {
    const double level = std::max(counter(), 1.0);
    return (finished_ ? level : std::min(level, static_cast<double>(kLevels))) / (kLevels + 1);
}

void UnderwaterMinigame::OnSolved(bool skipped) {
    // A second call would advance the counter again and skip a level.
    if (finished_) return;
    finished_ = true;
    pf().scenes.lock();
    after(0.5, [] { playSound("unlock_sorta"); });
    // A skip jumps to 4 from any level. Replaying level 3 with the counter at 4 gives 5, which is
    // stored as 4 below.
    const double next = skipped ? kLevels + 1 : std::max(counter(), 1.0) + 1;
    if (next <= kLevels) {
        // The counter must be stored before leaving, because the scene leads to itself and its
        // next build picks the level from it.
        setCounter(next);
        leaveFor({name(), 1.5, 1});
        return;
    }
    setCounter(kLevels + 1);
    writeResult(*this);
    leaveFor(leadsTo());
}

MinigameResult UnderwaterMinigame::result() const {
    return {std::string(chapter2::var::uzsb_minigame_done.name), -1};
}

MinigameExit UnderwaterMinigame::leadsTo() const {
    return {"Underwater", 1.5, 2};
}

std::string UnderwaterMinigame::parentScene() const {
    return "Underwater";
}

}  // namespace minigames
