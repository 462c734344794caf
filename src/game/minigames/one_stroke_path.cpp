/*
 * Plays a puzzle in which a line is drawn through grid cells in one go. Each frame offers the
 * board the cell under the pointer or, after a skip, the next cell of a stored path, and each step
 * the board returns becomes a piece in trail_. When drawing stops the scene is locked, and a
 * pencil retraces the legs and inks the pieces. A failed attempt is then erased, and a won one
 * leads to the next level or the exit. The level number is kept in the chapter's table, so it
 * outlives the scene reset between attempts.
 */
#include "game/minigames/one_stroke_path.h"

#include <algorithm>
#include <cmath>

#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/foundation/objects/alpha_fades.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/animator_control.h"
#include "game/foundation/objects/delayed_destroy.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/objects/object_copies.h"
#include "game/foundation/objects/sound_helpers.h"
#include "game/foundation/util/numbers.h"
#include "game/gameplay/minigame_ui.h"
#include "game/minigames/puzzle_content.h"
#include "game/minigames/puzzle_steps.h"
#include "platform/error.h"

namespace minigames {

using platform::ObjectRef;
using platform::Table;
using platform::Value;

namespace {

constexpr double kCell = StrokeBoard::GRID_SIZE;
// Bounds the two searches for numbered templates in activateLevelLayers.
constexpr int kMaxTemplates = 200;
constexpr const char* kUpdateEvent = "RiversideMinigame_updateEvent";

platform::Platform& pf() {
    return game::platform();
}

// Where a step in the direction goes, in cells.
platform::Point unit(StrokeDirection direction) {
    // y grows downwards, so top is the negative direction.
    switch (direction) {
        case StrokeDirection::left:
            return {-1, 0};
        case StrokeDirection::right:
            return {1, 0};
        case StrokeDirection::top:
            return {0, -1};
        case StrokeDirection::bottom:
            return {0, 1};
    }
    return {0, 0};
}

StrokeDirection reverse(StrokeDirection direction) {
    switch (direction) {
        case StrokeDirection::left:
            return StrokeDirection::right;
        case StrokeDirection::right:
            return StrokeDirection::left;
        case StrokeDirection::top:
            return StrokeDirection::bottom;
        case StrokeDirection::bottom:
            return StrokeDirection::top;
    }
    return direction;
}

// The turns whose piece is mirrored vertically.
bool mirroredTurn(StrokeDirection from, StrokeDirection to) {
    using D = StrokeDirection;
    // These are the four clockwise turns; the four counterclockwise ones use the piece as it is
    // drawn.
    return (from == D::top && to == D::right) || (from == D::right && to == D::bottom) ||
           (from == D::bottom && to == D::left) || (from == D::left && to == D::top);
}

// A quarter sine period by `by` from where the value stands, from rest.
Table easeFromRest(double by, double acceleration) {
    return {{"func", "sine"},
            {"periods", 0.25},
            {"amplitude", by},
            {"speed", 0},
            {"acceleration", acceleration}};
}

}  // namespace

// --- Activation ---

void RiversideMinigame::build() {
    // The stored level is kept only when the player comes from this same scene. From elsewhere it
    // is cleared, and activateLevelLayers then puts in 1.
    if (pf().variables.getText("prev_scene") != fullName()) setLevel(std::nullopt);
    const PuzzleContent content =
        PuzzleContent::read(PuzzleContent::fileOf(chapter(), name(), one_stroke_path::kContent));
    levels_ = readStrokeLevels(content);
    ui::minigameUI::create(frameHooks(*this));
    // The order matters: this call picks the board from levels_, and the setup after it reads that
    // board.
    activateLevelLayers();
    setupInitialGameSettings();
}

void RiversideMinigame::activateLevelLayers() {
    if (!pf().scenes.chapterNamespace(chapter()).get(one_stroke_path::kLevelField).isNumber())
        setLevel(1);
    // A finished puzzle stores a number past the last level, so the clamp keeps both the map name
    // and the index into levels_ valid.
    const int shown = std::clamp(level(), 1, one_stroke_path::NUMBER_OF_LEVELS);
    for (int n = 1; n <= one_stroke_path::NUMBER_OF_LEVELS; ++n)
        obj("level_" + std::to_string(n) + "_map")->setAlpha(n == shown ? 255 : 0);
    // Counting stops at the first gap: with path_1, path_2 and path_4 present the count is 2, and
    // path_4 is not drawn by number.
    straight_templates_ = turn_templates_ = 0;
    while (straight_templates_ < kMaxTemplates &&
           find("path_" + std::to_string(straight_templates_ + 1)))
        ++straight_templates_;
    while (turn_templates_ < kMaxTemplates &&
           find("path_" + std::to_string(turn_templates_ + 1) + "_round"))
        ++turn_templates_;
    // drawPiece picks a random number from 1 to these counts, which needs at least one template of
    // each kind.
    if (straight_templates_ == 0 || turn_templates_ == 0)
        throw platform::ScriptError(std::string("path pieces missing: ") +
                                    (straight_templates_ == 0 ? "path_1" : "path_1_round"));
    board_.emplace(levels_.at(shown - 1));
    ObjectRef start = obj("start");
    start->setPosition(start->x(), start->y() - (start->h() - obj("path_1")->h()) / 2);
    ObjectRef pencil = obj("pencil");
    pencil_home_ = {pencil->x(), pencil->y()};
}

void RiversideMinigame::setupInitialGameSettings() {
    trail_.clear();
    legs_.clear();
    win_achieved_ = skipped_ = skip_step_ = false;
    skip_cells_.clear();
    continuation_ = {};
    const StrokeLevel& at = board_->level();
    placeInCell(obj("start"), at.start_node, at.initial_direction, 0);
    obj("end")->setAlpha(0);
    // The event calls into this object, so its kill condition ends it once another scene is
    // current.
    event::addUpdateEvent(event::EventRecord{.f = [this](event::Params&) { onFrame(); },
                                             .kill_condition =
                                                 [](event::Params&) {
                                                     return game::platform().scenes.currentName() !=
                                                            "chapter1.RiversideMinigame";
                                                 },
                                             .name = kUpdateEvent,
                                             .type = event::EventType::scene});
}

// --- Drawing ---

void RiversideMinigame::onFrame() {
    platform::SceneManager& scenes = pf().scenes;
    // The lock covers the retrace and the erasing. Without this test a finished attempt would be
    // ended again on every frame.
    if (scenes.isPaused() || scenes.isLocked() || !board_) return;
    // After a skip, skip_step_ stands in for the pressed pointer. Letting go before the board has
    // a first step and an end changes nothing, so the player can simply start again.
    if (!board_->deadEnd() && (pf().pointer.isPressed() || skip_step_))
        drawingStep();
    else if (board_->firstStepDrawn() && board_->end())
        endAttempt();
}

void RiversideMinigame::drawingStep() {
    std::optional<int> cell;
    if (skipped_) {
        if (!skip_step_ || skip_cells_.empty()) return;
        // The flag is used up with each cell and set again once a piece is drawn, which paces the
        // stored path.
        skip_step_ = false;
        cell = skip_cells_.front();
        skip_cells_.erase(skip_cells_.begin());
    } else {
        ObjectRef grid = obj("grid");
        // The grid's x and y are in its parent's coordinates, so the pointer is converted to those
        // before the subtraction.
        const platform::Point p = grid->parent()->fromTop(pf().pointer.position());
        cell = StrokeBoard::cellAt(p.x - grid->x(), p.y - grid->y());
    }
    if (!cell) return;
    // Worked out before the offer, which can change what end() returns.
    const bool arming = !board_->end() && *cell == board_->level().start_node;
    const std::optional<StrokeBoard::Step> step = board_->offer(*cell);
    // If the start cell yields no step, drawPiece is not reached to set the flag, and the skip
    // would stop at its first cell.
    if (arming && skipped_) skip_step_ = true;
    if (step) drawPiece(*step);
}

void RiversideMinigame::drawPiece(const StrokeBoard::Step& step) {
    using D = StrokeDirection;
    const double alpha = one_stroke_path::IMAGINE_TRAIL_ALPHA;
    if (step.dead_end) {
        // The closing piece, then the "end" marker on the dead-end cell.
        std::string closing = step.direction == D::bottom ? "path_initial_mid" : "path_end";
        // A closing turn becomes "path_end_round" or "path_initial_mid_round".
        if (step.turn) closing += "_round";
        ObjectRef close = copyPiece(closing, alpha);
        if (step.turn && mirroredTurn(step.before, step.direction)) close->setScale(1, -1);
        trail_.push_back(close);
        placeInCell(close, step.cell, step.direction, 0.5);
        // This marker is the scene's own object, not a copy. It joins the trail to be inked and
        // erased with the pieces, but OnSkip must hide it instead of destroying it.
        ObjectRef end = obj("end");
        end->setAlpha(alpha);
        trail_.push_back(end);
        placeInCell(end, step.cell, reverse(step.direction), 0);
    } else {
        std::string name;
        if (step.first)
            name = step.direction == D::bottom || step.direction == D::right ? "path_initial_mid_1"
                                                                             : "path_initial";
        else if (step.turn)
            name = "path_" + std::to_string(randInt(1, turn_templates_)) + "_round";
        else
            name = "path_" + std::to_string(randInt(1, straight_templates_));
        ObjectRef piece = copyPiece(name, alpha);
        if (step.turn && mirroredTurn(step.before, step.direction)) piece->setScale(1, -1);
        trail_.push_back(piece);
        placeInCell(piece, step.cell, step.direction, 0.5);
    }
    if (skipped_) skip_step_ = true;  // one cell per frame
}

ObjectRef RiversideMinigame::copyPiece(const std::string& name, double alpha) {
    ObjectRef piece = getObjectCopy(*obj(name));
    piece->setAlpha(alpha);
    piece->set("visible", true);
    // With the pivot in the middle, turning and mirroring keep the piece in place, and placeInCell
    // can centre it by subtracting the pivot.
    piece->set("pivot_x", piece->w() / 2);
    piece->set("pivot_y", piece->h() / 2);
    return piece;
}

platform::Point RiversideMinigame::cellCorner(int cell) const {
    ObjectRef grid = obj("grid");
    return {grid->x() + kCell * StrokeBoard::column(cell),
            grid->y() + kCell * StrokeBoard::row(cell)};
}

void RiversideMinigame::placeInCell(const ObjectRef& piece, int cell, StrokeDirection direction,
                                    double shift) {
    switch (direction) {
        case StrokeDirection::left:
            piece->setAngle(-180);
            break;
        case StrokeDirection::top:
            piece->setAngle(90);
            break;
        case StrokeDirection::bottom:
            piece->setAngle(-90);
            break;
        // No angle is set here, so a piece that runs to the right must come in unturned.
        case StrokeDirection::right:
            break;
    }
    // Centred across the direction of travel; moved back along it to meet the cell before.
    const platform::Point corner = cellCorner(cell);
    const platform::Point back = unit(direction);
    // With a cell size of 40, a corner at x 80, direction right and shift 0.5, cx is 80 + 20 - 20
    // = 80: the piece straddles the border with the cell before. Shift 0 gives 100, the cell's
    // centre.
    const double cx = corner.x + kCell / 2 - back.x * shift * kCell;
    const double cy = corner.y + kCell / 2 - back.y * shift * kCell;
    piece->setPosition(cx - piece->pivotX(), cy - piece->pivotY());
}

// --- An attempt's end ---

void RiversideMinigame::endAttempt() {
    win_achieved_ = board_->endAttempt();
    if (win_achieved_) {
        // Fixed now because the level number changes before the continuation uses it; a skip
        // counts as the last level whatever the number.
        const bool last = level() >= one_stroke_path::NUMBER_OF_LEVELS || skipped_;
        // Stored for goHome to run once the pencil is back. A failed attempt leaves it empty.
        continuation_ = [this, last] {
            const std::string page = "page_turn" + std::to_string(level());
            if (pf().media.soundExists(page)) playSound(page);
            setLevel(level() + 1);
            if (last) after(2, [this] { OnSolved(skipped_); });
        };
    }
    // Held until crossFadeAndReset or leaveFor releases it.
    pf().scenes.lock();
    legs_ = board_->legs();
    delayedSound("pen_hit", {0.5});
    // Leg 0 only brings the pencil to its cell; inking starts with leg 1 at piece 1.
    trace(0, 1);
}

void RiversideMinigame::trace(std::size_t leg, std::size_t inked) {
    if (leg >= legs_.size()) {
        goHome();
        return;
    }
    ObjectRef pencil = obj("pencil");
    const StrokeBoard::Leg& at = legs_[leg];
    const platform::Point corner = cellCorner(at.cell);
    // The pencil's x plus its width lands on the cell's centre, and its y on the centre's height.
    const double to_x = corner.x + kCell / 2 - pencil->w(), to_y = corner.y + kCell / 2;
    const double dx = to_x - pencil->x(), dy = to_y - pencil->y();
    animate(attachMoverX, pencil, easeFromRest(dx, 1.2));
    animate(attachMoverY, pencil, easeFromRest(dy, 1.2));
    const double rock = dx > 0 || dy > 0 ? 3 : -3;
    animate(attachRotator, pencil,
            {{"func", "sine"},
             {"periods", 1},
             {"amplitude", rock},
             {"speed", 0},
             {"acceleration", 4.8}});
    const bool moves = std::fabs(dx) > 0.5 || std::fabs(dy) > 0.5;
    // The last two legs are silent: of 6 legs, 0 to 3 can sound. A leg that moves half a unit or
    // less makes no sound either.
    if (moves && leg + 2 < legs_.size())
        delayedSound(std::fabs(dx) > 0.5 ? "pencil_minigame" : "pencil_minigame_2", {0.5});
    if (leg > 0) {
        // Leg k inks pieces p to p + t(k) (counted from 1), then p moves on by t(k).
        const std::size_t last = std::min(trail_.size(), inked + at.count);
        for (std::size_t p = inked; p <= last; ++p)
            if (const ObjectRef& piece = trail_[p - 1])
                animate(attachAlphaChanger, piece, easeFromRest(130, 1.2));
        inked += at.count;
    }
    // Each leg starts the next when the pencil has stopped, and the call past the last leg sends
    // it home.
    whenAnimated(pencil, [this, leg, inked] { trace(leg + 1, inked); });
}

void RiversideMinigame::goHome() {
    after(0.5, [this] {
        ObjectRef pencil = obj("pencil");
        destroyObjectAnimators(*pencil);
        sinMoveX(*pencil, pencil_home_.x, 3);
        sinMoveY(*pencil, pencil_home_.y, 3);
        whenAnimated(pencil, [this] {
            // Moves the level past the last one, so OnUpdateProgress reads at least 1 from here
            // on.
            if (skipped_) setLevel(one_stroke_path::NUMBER_OF_LEVELS + 1);
            if (continuation_) continuation_();
            if (win_achieved_) {
                // The continuation has already raised the level. A number still in range means
                // another level follows; otherwise the delayed OnSolved takes over.
                if (!skipped_ && level() <= one_stroke_path::NUMBER_OF_LEVELS) crossFadeAndReset();
                return;
            }
            erase();
        });
    });
}

void RiversideMinigame::erase() {
    playSound("paper_something");
    constexpr double kApart = 0.2;
    const std::size_t n = trail_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const ObjectRef piece = trail_[n - 1 - i];  // the last drawn first
        // Three pieces fade at 0.2, 0.4 and 0.6 s, each with its particles starting about 0.07 s
        // earlier.
        const double at = kApart * static_cast<double>(i + 1);
        const bool first_drawn = i + 1 == n;
        after(at - kApart / 3, [this, piece, first_drawn] {
            if (!piece) return;
            // The particles cover the piece's box drawn in by 10 on each side, never below zero:
            // 60 by 15 gives 40 by 0.
            Table effect{{1, "erase_lines.particle"},
                         {2, piece->x() + 10},
                         {3, piece->y() + 10},
                         {4, std::max(0.0, piece->w() - 20)},
                         {5, std::max(0.0, piece->h() - 20)},
                         {"parent", Value(container())}};
            ObjectRef particle = Particle(effect);
            particle->setAngle(piece->angle());
            // The first piece drawn is the last to go, so the end of its particles marks the end
            // of the erasing.
            if (first_drawn)
                particle->bind("ParticleSystemExpired",
                               [this](platform::Object&, const platform::Args&) {
                                   playSound("whoosh_sustanje");
                                   crossFadeAndReset();
                               });
        });
        after(at, [piece] {
            if (!piece) return;
            const Table grow{
                {"func", "sine"}, {"periods", 0.25}, {"amplitude", 0.2}, {"speed", 0.4}};
            animate(attachScalerX, piece, grow);
            animate(attachScalerY, piece, grow);
            sinFader(*piece, 0, 0.4);
        });
    }
}

void RiversideMinigame::crossFadeAndReset() {
    const int shown = std::clamp(level(), 1, one_stroke_path::NUMBER_OF_LEVELS);
    // A picture of the coming level fades in over the old one, so the reset beneath it does not
    // show as a jump.
    ObjectRef fresh = getObjectCopy(*obj("RiversideMinigame"), {{"alpha", 0}, {"z_order", 198}});
    ObjectRef map = obj("level_" + std::to_string(shown) + "_map");
    // The alpha is forced because activateLevelLayers leaves every map but the current one at 0.
    getObjectCopyRecursive(*map, {{"alpha", 255}}, fresh.get());
    ObjectRef start = getObjectCopy(*obj("start"));
    start->reparent(*fresh);
    const StrokeLevel& next = levels_.at(shown - 1);
    placeInCell(start, next.start_node, next.initial_direction, 0);
    // One above the new picture's 198, so the pencil stays visible during the fade.
    obj("pencil")->set("z_order", 199);
    aniFadeIn(*fresh, 0.7);
    whenAnimated(fresh, [] {
        game::platform().scenes.reset();
        game::platform().scenes.unlock();
    });
}

// --- Level number ---

int RiversideMinigame::level() const {
    const Value v = pf().scenes.chapterNamespace(chapter()).get(one_stroke_path::kLevelField);
    return v.isNumber() ? static_cast<int>(v.asNumber()) : 1;
}

void RiversideMinigame::setLevel(std::optional<int> n) {
    Table& ns = pf().scenes.chapterNamespace(chapter());
    // An empty value is not a number, so level() reads it as 1.
    ns.set(one_stroke_path::kLevelField, n ? Value(*n) : Value());
}

// --- Frame hooks and completion ---

void RiversideMinigame::OnSkip() {
    board_->clearForSkip();
    for (const ObjectRef& piece : trail_)
        if (piece && piece.get() != obj("end").get()) piece->destroy();
    trail_.clear();
    obj("end")->setAlpha(0);
    skipped_ = true;
    // Starts the stored path without a pressed pointer; onFrame then draws it and ends the attempt
    // as in normal play.
    skip_step_ = true;
    // A copy, since drawingStep removes cells from the front.
    skip_cells_ = board_->level().cheat_path;
}

double RiversideMinigame::OnUpdateProgress() {
    // Counts finished levels: were there 5, being on level 3 would give 0.4.
    return (level() - 1) / static_cast<double>(one_stroke_path::NUMBER_OF_LEVELS);
}

void RiversideMinigame::OnSolved(bool) {
    // The exit has no delay, so the result must be written before leaveFor switches the scene.
    writeResult(*this);
    leaveFor(leadsTo());  // unlocks the scene as it switches
}

MinigameResult RiversideMinigame::result() const {
    return {std::string(chapter1::var::kiosk_lady_scene_states.name),
            scenekit::number(chapter1::step::kiosk_lady::talk_to_lady_get_bait)};
}

MinigameExit RiversideMinigame::leadsTo() const {
    return {"RiversideDlgKioskLady", 0, std::nullopt};
}

std::string RiversideMinigame::parentScene() const {
    return "Riverside";
}

}  // namespace minigames
