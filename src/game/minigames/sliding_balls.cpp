/*
 * Runs a puzzle of coloured balls, goals and blocks on a square board, for two clocks with two
 * stages each. The level content is checked whole, then the current stage is turned into images
 * and into the tables the colour match mover plays on. Chapter state picks the clock, and a
 * variable per clock holds its stage. When the mover reports a win, onSolvedPhase raises that
 * variable and either resets the scene for the next stage or, after the last one, finishes through
 * OnSolved. A skip goes to OnSolved directly, and finished_ keeps the two ways from finishing
 * twice.
 */
#include "game/minigames/sliding_balls.h"

#include <algorithm>
#include <set>
#include <utility>

#include "game/core/game.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/delayed_destroy.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/gameplay/minigame_ui.h"
#include "game/minigames/puzzle_content.h"
#include "game/minigames/puzzle_steps.h"
#include "game/scenekit/effects.h"

namespace minigames {

namespace sliding_balls {

namespace {

std::string cellText(const BallCell& c) {
    return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
}

// Cells count from 1 in both directions, so 0 is already off the board. gameStateOf subtracts 1
// from each coordinate and relies on this check having passed.
bool onBoard(const BallCell& c) {
    return c.x >= 1 && c.x <= kSize && c.y >= 1 && c.y <= kSize;
}

// Keeps the order of the file, which matters for balls and goals: entry i of either list gets
// colour i of the stage. An empty list gives no cells here and is left for stageProblem to refuse.
std::vector<BallCell> cellsAt(const PuzzleContent& content, const std::vector<std::string>& path) {
    std::vector<BallCell> cells;
    for (std::size_t i = 0; i < content.count(path); ++i) {
        std::vector<std::string> item = path;
        item.push_back(std::to_string(i));
        const std::vector<int> pair = content.integers(item);
        if (pair.size() != 2) throw content.error(item, "a cell is a column and a row");
        cells.push_back({pair[0], pair[1]});
    }
    return cells;
}

}  // namespace

// Clock and stage count from 1 and are not range checked, so callers must pass 1 or 2. The order
// of the colours is a rule of the content: in stage 2 of clock 2 the first ball and the first goal
// are yellow, the second blue, the third green.
const std::vector<std::string>& coloursOf(int clock, int stage) {
    static const std::vector<std::string> kColours[kClocks][kStages] = {
        {{"blue"}, {"green", "blue"}}, {{"yellow"}, {"yellow", "blue", "green"}}};
    return kColours[clock - 1][stage - 1];
}

// Takes the same unchecked 1-based numbers as coloursOf; only stage 2 of clock 2 has four blocks.
int blocksOf(int clock, int stage) {
    static constexpr int kBlocks[kClocks][kStages] = {{3, 3}, {3, 4}};
    return kBlocks[clock - 1][stage - 1];
}

// Returns the first problem found as text, or an empty string for a good stage; readStages turns
// the text into an error at that stage's place in the file. The counts come first because ballsOf
// and goalsOf later index the colours by position.
std::string stageProblem(int clock, int stage, const Stage& s) {
    const std::size_t balls = coloursOf(clock, stage).size();
    const std::size_t blocks = static_cast<std::size_t>(blocksOf(clock, stage));
    const std::string which = "clock " + std::to_string(clock) + ", stage " + std::to_string(stage);
    if (s.balls.size() != balls || s.goals.size() != balls || s.blocks.size() != blocks)
        return which + " has " + std::to_string(balls) + " balls, as many goals and " +
               std::to_string(blocks) + " blocks, not " + std::to_string(s.balls.size()) + ", " +
               std::to_string(s.goals.size()) + " and " + std::to_string(s.blocks.size());
    // Blocks and balls share one set, since no two of them may stand on the same cell. Goals have
    // their own set, so a goal may lie under a ball's starting cell but not on a block or another
    // goal.
    std::set<std::pair<int, int>> taken, goals;
    for (const std::vector<BallCell>* list : {&s.blocks, &s.balls})
        for (const BallCell& c : *list) {
            if (!onBoard(c)) return "the cell " + cellText(c) + " is off the board of 5 by 5";
            if (!taken.insert({c.x, c.y}).second)
                return "two pieces stand on the cell " + cellText(c);
        }
    for (const BallCell& g : s.goals) {
        if (!onBoard(g)) return "the goal " + cellText(g) + " is off the board of 5 by 5";
        if (std::find(s.blocks.begin(), s.blocks.end(), g) != s.blocks.end())
            return "the goal " + cellText(g) + " lies on a block";
        if (!goals.insert({g.x, g.y}).second) return "two goals share the cell " + cellText(g);
    }
    return "";
}

// Checks both clocks with all their stages even though a scene plays just one, so an error in a
// later stage shows at the first build. The file's lists count from 0 while the helpers count from
// 1, hence the - 1 in each path.
std::vector<std::vector<Stage>> readStages(const PuzzleContent& content) {
    if (content.count({"clocks"}) != kClocks)
        throw content.error({"clocks"}, "there must be two clocks");
    std::vector<std::vector<Stage>> clocks;
    for (int clock = 1; clock <= kClocks; ++clock) {
        const std::string c = std::to_string(clock - 1);
        if (content.count({"clocks", c, "stages"}) != kStages)
            throw content.error({"clocks", c, "stages"}, "a clock has two stages");
        std::vector<Stage> stages;
        for (int stage = 1; stage <= kStages; ++stage) {
            const std::vector<std::string> at{"clocks", c, "stages", std::to_string(stage - 1)};
            auto path = [&at](const char* member) {
                std::vector<std::string> p = at;
                p.push_back(member);
                return p;
            };
            Stage s{coloursOf(clock, stage), cellsAt(content, path("balls")),
                    cellsAt(content, path("goals")), cellsAt(content, path("blocks"))};
            if (std::string problem = stageProblem(clock, stage, s); !problem.empty())
                throw content.error(at, problem);
            stages.push_back(std::move(s));
        }
        clocks.push_back(std::move(stages));
    }
    return clocks;
}

// Rows come first: a block on column 2, row 3 goes to state[2][1]. Blocks get the distinct numbers
// 5, 6, 7 and so on in list order, and other cells stay 0; balls are not entered here but go
// separately through ballsOf.
std::vector<std::vector<int>> gameStateOf(const Stage& stage) {
    std::vector<std::vector<int>> state(kSize, std::vector<int>(kSize, 0));
    for (std::size_t k = 0; k < stage.blocks.size(); ++k)
        state[stage.blocks[k].y - 1][stage.blocks[k].x - 1] = static_cast<int>(5 + k);
    return state;
}

std::vector<BallBoard::Ball> ballsOf(const Stage& stage) {
    std::vector<BallBoard::Ball> balls;
    for (std::size_t i = 0; i < stage.balls.size(); ++i)
        balls.push_back({stage.colours[i], stage.balls[i]});
    return balls;
}

// Keyed by colour, so a colour used twice in one stage would keep only its last goal. The lists in
// coloursOf have no repeats within a stage.
std::map<std::string, BallCell> goalsOf(const Stage& stage) {
    std::map<std::string, BallCell> goals;
    for (std::size_t i = 0; i < stage.goals.size(); ++i) goals[stage.colours[i]] = stage.goals[i];
    return goals;
}

BallBoard boardOf(const Stage& stage) {
    return BallBoard(gameStateOf(stage), ballsOf(stage), goalsOf(stage));
}

}  // namespace sliding_balls

// --- The scene ---

namespace {

using namespace sliding_balls;
using platform::ObjectRef;
using platform::Table;
using platform::Value;

constexpr double kBallInset = 5;  // px between a cell's corner and its ball's image
// The inset is taken off on both sides, so a ball is 10 px smaller than its cell and sits centred
// in it.
constexpr double kBall = MOVE_QUANT - 2 * kBallInset;

// Column 1 starts exactly at kBoardX, and each further column adds one MOVE_QUANT.
double cornerX(const BallCell& c) {
    return kBoardX + (c.x - 1) * MOVE_QUANT;
}

double cornerY(const BallCell& c) {
    return kBoardY + (c.y - 1) * MOVE_QUANT;
}

ObjectRef image(const std::string& picture, double x, double y, double size,
                const ObjectRef& parent, const std::string& name = "") {
    Table params{{"image", picture},
                 {"x", x},
                 {"y", y},
                 {"w", size},
                 {"h", size},
                 {"hit_test", "disabled"},
                 {"parent", Value(parent)}};
    if (!name.empty()) params.set("name", name);
    return ImageBox(params);
}

}  // namespace

// Anything but the number 1, a value that is not a number included, means clock 2. The field is
// read afresh on each call, so it must not change while the puzzle runs, or the stage variable and
// the result would switch to the other clock.
int SlidingBalls::clock() const {
    const Value v = game::platform().scenes.chapterNamespace(chapter()).get(kClockField);
    return v.isNumber() && v.asNumber() == 1 ? 1 : 2;
}

// Not limited to the real stages: winning the last one leaves 3 here, so callers that need a
// playable stage must clamp it.
double SlidingBalls::stage() const {
    return scenekit::number(stage_vars[clock() - 1]);
}

void SlidingBalls::build() {
    finished_ = false;
    ui::minigameUI::create(frameHooks(*this));
    // initParams must run before animateLevelStart, because it fills the block, ball and marker
    // lists that the animation goes through.
    engine_ = runColorMatchMover(initParams());
    animateLevelStart();
}

ColorMatchMoverParams SlidingBalls::initParams() {
    // A stage of 0 plays as 1 and a stage of 3, left by a finished clock, plays as 2, so the
    // lookups below stay in range.
    const int played = std::clamp(static_cast<int>(stage()), 1, kStages);
    const PuzzleContent content =
        PuzzleContent::read(PuzzleContent::fileOf(chapter(), name(), record().content));
    const Stage s = readStages(content).at(clock() - 1).at(played - 1);
    ObjectRef board = obj("pieces");
    // The lists are refilled on each build; without clearing them, a rebuilt scene would also
    // animate the objects of the earlier build.
    markers_.clear();
    blocks_.clear();
    balls_.clear();
    for (std::size_t i = 0; i < s.goals.size(); ++i)
        markers_.push_back(image("abandonedmansionminigame/" + s.colours[i] + "_goal",
                                 cornerX(s.goals[i]), cornerY(s.goals[i]), MOVE_QUANT, board));
    for (const BallCell& c : s.blocks) {
        ObjectRef block =
            image("abandonedmansionminigame/block", cornerX(c), cornerY(c), MOVE_QUANT, board);
        if (played == 2) block->set("red", 200);
        blocks_.push_back(block);
    }
    ColorMatchMoverParams params;
    for (std::size_t i = 0; i < s.balls.size(); ++i) {
        const std::string picture = "abandonedmansionminigame/" + s.colours[i] + "_ball";
        ObjectRef ball =
            image(picture, cornerX(s.balls[i]) + kBallInset, cornerY(s.balls[i]) + kBallInset,
                  kBall, board, "ball_" + s.colours[i]);
        for (const char* channel : {"red", "green", "blue"}) ball->set(channel, 200);
        // The glow is a child of its ball at 0, 0, so it moves along with it. animateLevelStart
        // finds it again as the ball's first child, so another child must not be added ahead of
        // it.
        ObjectRef glow = image(picture + "_add", 0, 0, kBall, ball);
        glow->setAlpha(0);
        balls_.push_back(ball);
        // Ball i, its glow and entry i of params.balls belong together, so all three lists must
        // keep the stage's order.
        params.movable_objects.push_back(ball);
        params.movable_add.push_back(glow);
    }
    params.game_state = gameStateOf(s);
    params.balls = ballsOf(s);
    params.GOAL_POSITIONS = goalsOf(s);
    params.MOVE_QUANT = MOVE_QUANT;
    auto arrow = [&board](const char* dir) {
        ObjectRef a = image(std::string("ui.customcursors/cursor_walk_") + dir, 0, 0, 64, board);
        a->setAlpha(0);
        return a;
    };
    params.arrows = {arrow("n"), arrow("s"), arrow("w"), arrow("e")};
    params.twirl = image("ui.ui/add_sparkle", 0, 0, 96, board);
    params.twirl->setAlpha(0);
    params.callback = [this](int skipped) { onSolvedPhase(skipped); };
    return params;
}

void SlidingBalls::animateLevelStart() {
    playSound("whoosh_ultra_short");
    // The channel exists only once the sound has started at 0.2 s, so both timers share a holder
    // that the first fills and the second reads at 1 s.
    auto cogs = std::make_shared<platform::Sounds::Channel>();
    after(0.2, [cogs] { *cogs = game::platform().sounds.play("cogwheel_mechanism_02_fast"); });
    after(1, [cogs] { game::platform().sounds.stop(*cogs, 0.3); });
    animateBlocks();
    animateMarkers();
    // The balls' start time follows the number of blocks: 3 blocks give 2 s and 4 give 3 s. With
    // one block or none it falls back to 2 s, which also keeps the unsigned subtraction from being
    // used on an empty list.
    const double m = blocks_.size() > 1 ? static_cast<double>(blocks_.size() - 1) : 2;
    for (const ObjectRef& ball : balls_) {
        ball->setAlpha(0);
        sinFader(*ball, 255, 4, m);
        if (!ball->children().empty()) {
            ObjectRef glow = ball->children().front();
            glow->setAlpha(255);
            sinFader(*glow, 0, 1, m + 0.21);
        }
    }
    after(m, [] { playSound("balls_appear"); });
    // The view shakes as the blocks land.
    const double periods = static_cast<double>(blocks_.size());
    ObjectRef view = container();
    animate(
        attachMoverX, view,
        {{"func", "sine"}, {"periods", periods}, {"amplitude", 1}, {"speed", 5}, {"delay", 1.21}});
    animate(attachMoverY, view,
            {{"func", "sine"},
             {"periods", 2 * periods},
             {"amplitude", 2},
             {"speed", 5},
             {"delay", 1.21},
             {"timer", 0.1}});
}

void SlidingBalls::animateBlocks() {
    for (std::size_t k = 0; k < blocks_.size(); ++k) {
        ObjectRef block = blocks_[k];
        // Blocks start a third of a second apart, the first at 1 s: three blocks begin at 1, 1.33
        // and 1.67.
        const double delay = 1 + static_cast<double>(k) / 3;
        block->setAlpha(0);
        // A quarter sine with offset 2 and amplitude -1 runs from 2 to 1, so the block shrinks
        // from double size to its own. Both axes get the same values to keep it square.
        for (ObjectRef (*scaler)(Table&) : {attachScalerX, attachScalerY})
            animate(scaler, block,
                    {{"func", "sine"},
                     {"periods", 0.25},
                     {"offset", 2},
                     {"amplitude", -1},
                     {"speed", 4},
                     {"delay", delay}});
        sinFader(*block, 255, 4, delay);
        // Made now but disabled, with the block's place and size, and switched on 0.21 s after the
        // block starts.
        Table dust{{1, "dust_dissolve.particle"},
                   {2, block->x()},
                   {3, block->y()},
                   {4, block->w()},
                   {5, block->h()},
                   {"alpha", 200},
                   {"hit_test", "disabled"},
                   {"enabled", false},
                   {"parent", Value(obj("pieces"))}};
        ObjectRef particle = Particle(dust);
        after(delay + 0.21, [particle] {
            // The particle may be gone by the time the timer runs. A sound still playing from the
            // block before is not started again, so close landings do not stack it.
            if (!particle) return;
            particle->set("enabled", true);
            delayedDestroy(*particle, 4);
            for (const char* sound : {"put_stone", "stone_barred"})
                if (!game::platform().sounds.isPlaying(sound)) playSound(sound);
        });
    }
}

void SlidingBalls::animateMarkers() {
    for (std::size_t k = 0; k < markers_.size(); ++k) {
        ObjectRef marker = markers_[k];
        // The first marker starts at once, a full second before the first block; each fades in,
        // brightens from black and turns from -100 degrees to upright together.
        const double delay = static_cast<double>(k) / 3;
        marker->setAlpha(0);
        sinFader(*marker, 255, 3, delay);
        for (const char* channel : {"red", "green", "blue"}) marker->set(channel, 0);
        sinBrightnessChanger(*marker, 255, 1, delay);  // a quarter period at 0.25
        marker->setAngle(-100);
        sinRotate(*marker, 0, 1, delay);
    }
}

void SlidingBalls::onSolvedPhase(int) {
    if (finished_) return;  // skipped during the second before the win check
    game::platform().scenes.lock();
    // The variable is raised before OnSolved and before the reset, so progress and the next build
    // both see the new stage. From stage 1 it becomes 2 and the scene resets; from stage 2 it
    // becomes 3, which is past kStages, and the clock is finished.
    const scenekit::Var var = stage_vars[clock() - 1];
    const double next = scenekit::number(var) + 1;
    game::platform().variables.set(var, next);
    const bool last = next > kStages;
    if (last) OnSolved(false);
    playSound("mechanism_click");
    auto moonray =
        std::make_shared<platform::Sounds::Channel>(game::platform().sounds.play("moonray"));
    after(1, [this, moonray] {
        game::platform().sounds.stop(*moonray, 1);
        for (const std::vector<ObjectRef>* list : {&blocks_, &balls_})
            for (const ObjectRef& o : *list) scenekit::fadeOut(o, 1);
        for (const ObjectRef& o : markers_) scenekit::fadeOut(o, 4, 0.5);
    });
    if (last) return;  // the clock is done: OnSolved leads back, there is no stage to reset into
    // The wait lets the fade that starts at 1 s play out before the board is rebuilt. The lock
    // taken at the top is released first.
    after(2.35, [] {
        game::platform().scenes.unlock();
        game::platform().scenes.reset();
    });
}

// --- Frame hooks and completion ---

void SlidingBalls::OnSkip() {
    OnSolved(true);
}

double SlidingBalls::OnUpdateProgress() {
    // Each stage won counts half: stage 1 gives 0 and stage 2 gives 0.5. Until the puzzle is
    // finished a stored 3 is capped to 2, so a replay shows 0.5; after a win the uncapped 3 gives
    // 1.
    const double played = finished_ ? stage() : std::min(stage(), static_cast<double>(kStages));
    return (std::max(played, 1.0) - 1) / kStages;
}

void SlidingBalls::OnSolved(bool) {
    // A skip and a last win can both arrive; the first one sets the flag, and the later call must
    // not write the result or leave again.
    if (finished_) return;
    finished_ = true;
    writeResult(*this);
    game::platform().scenes.lock();
    leaveFor(leadsTo());
}

// The record holds one result per clock.
MinigameResult SlidingBalls::result() const {
    return resultOf(static_cast<std::size_t>(clock() - 1));
}

}  // namespace minigames
