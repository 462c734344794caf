/*
 * Runs a puzzle in which a player steps over a grid and pushes tokens, one at a time, until every
 * goal holds one. SokobanoidBoard keeps the rule on cells alone, while Sokobanoid turns the
 * pointer into a direction and moves the images to match. Pointer events only set pointer_flag_;
 * OnUpdate reads it, drives the state machine and calls attempt, which changes the board first and
 * then starts the animations. The board's tokens and params_.movables share one order, so an index
 * from the board also finds the image. checkSolved ends the puzzle once, through the callback.
 */
#include "game/minigames/sokobanoid.h"

#include <cmath>

#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/util/device.h"
#include "game/frontend/message_box.h"
#include "game/minigames/engine_input.h"
#include "game/minigames/puzzle_steps.h"
#include "platform/animator.h"
#include "platform/error.h"

namespace minigames {

using platform::ObjectRef;
using platform::Point;
using Dir = SokobanoidDir;

// --- Directions ---

std::optional<Dir> directionFrom(double vx, double vy) {
    // A pointer closer to the player's centre than the threshold gives no direction, so a tiny
    // offset cannot choose one. On an exact diagonal the vertical direction wins, because the
    // comparison below is strict.
    if (std::hypot(vx, vy) < SETUP_SKBN_THRESHOLD) return std::nullopt;
    if (std::fabs(vx) > std::fabs(vy)) return vx > 0 ? Dir::horz_right : Dir::horz_left;
    return vy > 0 ? Dir::vert_down : Dir::vert_up;
}

// Here row counts across and col counts down: a step right from row 2, col 3 leads to row 3, col
// 3. The result may lie off the board; callers check it with isFloor.
Cell stepped(Cell cell, Dir dir) {
    switch (dir) {
        case Dir::horz_left:
            return {cell.row - 1, cell.col};
        case Dir::horz_right:
            return {cell.row + 1, cell.col};
        case Dir::vert_up:
            return {cell.row, cell.col - 1};
        case Dir::vert_down:
            return {cell.row, cell.col + 1};
    }
    return cell;
}

// --- The rule ---

SokobanoidBoard::SokobanoidBoard(std::vector<std::vector<int>> tiles, std::vector<Cell> goals,
                                 Cell player, std::vector<Cell> tokens)
    : tiles_(std::move(tiles)),
      goals_(std::move(goals)),
      player_(player),
      tokens_(std::move(tokens)) {}

// The outer index of tiles_ is col and the inner one row. col is checked first because it selects
// the line whose length then bounds row, so lines may differ in length.
bool SokobanoidBoard::onBoard(Cell cell) const {
    return cell.col >= 1 && cell.col <= static_cast<int>(tiles_.size()) && cell.row >= 1 &&
           cell.row <= static_cast<int>(tiles_[cell.col - 1].size());
}

// Only tile value 0 can be entered. The bounds test must come first, since it guards the indexing.
bool SokobanoidBoard::isFloor(Cell cell) const {
    return onBoard(cell) && tiles_[cell.col - 1][cell.row - 1] == 0;
}

bool SokobanoidBoard::isGoalInPosition(Cell cell) const {
    for (const Cell& goal : goals_)
        if (goal == cell) return true;
    return false;
}

std::optional<std::size_t> SokobanoidBoard::tokenAt(Cell cell) const {
    for (std::size_t i = 0; i < tokens_.size(); ++i)
        if (tokens_[i] == cell) return i;
    return std::nullopt;
}

int SokobanoidBoard::tokensOnGoals() const {
    int n = 0;
    for (const Cell& token : tokens_) n += isGoalInPosition(token);
    return n;
}

// Goals are counted, not tokens, so spare tokens may rest anywhere. With no goals this is true
// from the start.
bool SokobanoidBoard::solved() const {
    for (const Cell& goal : goals_)
        if (!tokenAt(goal)) return false;
    return true;
}

// Either the whole step happens or nothing changes. With the player at row 2 and a token at row 3
// of the same col, a step right needs row 4 to be floor and free of tokens; then the token goes to
// 4 and the player to 3. A second token behind the first refuses the step, so two are never pushed
// together.
SokobanoidBoard::Step SokobanoidBoard::step(Dir dir) {
    const Cell next = stepped(player_, dir);
    if (!isFloor(next)) return {};
    const std::optional<std::size_t> token = tokenAt(next);
    if (token) {
        const Cell behind = stepped(next, dir);
        if (!isFloor(behind) || tokenAt(behind)) return {};
        tokens_[*token] = behind;
    }
    player_ = next;
    return {true, token};
}

// --- The engine ---

namespace {

// Animators are children too, so a running fade or move could otherwise be taken for the highlight
// image.
ObjectRef firstChild(const ObjectRef& object) {
    if (!object) return {};
    for (const auto& child : object->children())
        if (!dynamic_cast<const platform::Animator*>(child.get())) return child->ref();
    return {};
}

// A fade of the object's alpha that replaces the one before it.
void fadeReplacing(const ObjectRef& object, double alpha, double speed) {
    if (!object) return;
    constexpr const char* kFade = "sokobanoid_fade";
    // Two fades on one object would both drive its alpha, so the earlier one is found by its name
    // and removed first.
    if (platform::Object* old = object->child(kFade)) old->destroy();
    sinFader(*object, alpha, speed, 0, kFade);
}

bool horizontal(Dir dir) {
    return dir == Dir::horz_left || dir == Dir::horz_right;
}

int sign(Dir dir) {
    return dir == Dir::horz_right || dir == Dir::vert_down ? 1 : -1;
}

}  // namespace

// The parameters are copied into the engine, so the caller's struct need not outlive this call.
std::shared_ptr<Sokobanoid> runSokobanoid(const SokobanoidParams* params) {
    if (!params) throw platform::ScriptError("\n\nSokobanoid parameter error: params is nil.");
    auto engine = std::make_shared<Sokobanoid>(*params);
    hookEngine(engine);
    return engine;
}

// The board is built from params_, as the argument has been moved from by then; params_ must
// therefore be declared before board_ in the class. Tokens are taken in the order of movables,
// which lets attempt use the pushed index for both. Any input mode but "mouse" counts as touch.
Sokobanoid::Sokobanoid(SokobanoidParams params)
    : params_(std::move(params)),
      board_(params_.tiles, params_.goals, {params_.player.row, params_.player.col},
             [this] {
                 std::vector<Cell> tokens;
                 for (const SokobanoidParams::Piece& piece : params_.movables)
                     tokens.push_back({piece.row, piece.col});
                 return tokens;
             }()),
      touch_(getWrappedInputMode() != "mouse") {}

Point Sokobanoid::pointerOnScene() const {
    return game::platform().tree.sceneRoot().fromTop(game::platform().pointer.position());
}

Point Sokobanoid::playerCentre() const {
    const platform::Object& player = *params_.player.imgbox;
    return player.transformPoint({player.w() / 2, player.h() / 2},
                                 game::platform().tree.sceneRoot());
}

std::optional<Dir> Sokobanoid::pointerDirection() const {
    const Point at = pointerOnScene(), centre = playerCentre();
    return directionFrom(at.x - centre.x, at.y - centre.y);
}

// Uses the player's cell on the board, not the image, and includes the edges. With start_x 100,
// tile_w 50 and the player at row 3, the cell spans x 200 to 250.
bool Sokobanoid::pointerInPlayerCell() const {
    const SokobanoidParams::Grid& g = params_.grid;
    const Point at = pointerOnScene();
    const double x0 = g.start_x + (board_.player().row - 1) * g.tile_w;
    const double y0 = g.start_y + (board_.player().col - 1) * g.tile_h;
    return at.x >= x0 && at.x <= x0 + g.tile_w && at.y >= y0 && at.y <= y0 + g.tile_h;
}

ObjectRef Sokobanoid::arrow(Dir dir) const {
    switch (dir) {
        case Dir::horz_left:
            return params_.arrows.horz_left;
        case Dir::horz_right:
            return params_.arrows.horz_right;
        case Dir::vert_up:
            return params_.arrows.vert_up;
        case Dir::vert_down:
            return params_.arrows.vert_down;
    }
    return {};
}

void Sokobanoid::showArrow(std::optional<Dir> dir) {
    // An empty direction equals none of the four, so every arrow is hidden.
    for (Dir d : {Dir::horz_left, Dir::horz_right, Dir::vert_up, Dir::vert_down})
        if (ObjectRef a = arrow(d)) a->set("visible", dir == d);
    shown_arrow_ = dir;
}

// OnUpdate may ask for the same alpha on every frame; remembering the target keeps the fade from
// restarting each time. A new speed for an unchanged target is ignored.
void Sokobanoid::fadeHighlight(double alpha, double speed) {
    if (highlight_target_ == alpha) return;
    highlight_target_ = alpha;
    fadeReplacing(firstChild(params_.player.imgbox), alpha, speed);
}

// See Decisions: a press on a control of the interface, or while a box or the pause menu is
// up, is not the puzzle's.
bool Sokobanoid::pressOnInterface() const {
    if (ui::isMessageBoxActive() || game::platform().scenes.isPaused()) return true;
    const platform::Object& scene = game::platform().tree.sceneRoot();
    // Walks up from the pressed object. Anything within the scene belongs to the puzzle even if it
    // handles clicks; outside it, one clickable object on the way up makes the press the
    // interface's.
    for (const platform::Object* o = game::platform().pointer.pressedObject().get(); o;
         o = o->parent()) {
        if (o == &scene || scene.isAncestorOf(*o)) return false;
        if (o->handlesClick()) return true;
    }
    return false;
}

// With a mouse a press anywhere outside the interface counts, since the pointer's place gives the
// direction. With touch the press must begin inside the player's image, and the direction comes
// from dragging away from it.
void Sokobanoid::OnPointerPressed() {
    if (pressOnInterface()) return;
    if (!touch_) {
        pointer_flag_ = 1;
        return;
    }
    const platform::Object& player = *params_.player.imgbox;
    const platform::Rect r =
        player.transformRect({0, 0, player.w(), player.h()}, game::platform().tree.sceneRoot());
    const Point at = pointerOnScene();
    if (at.x > r.x && at.x < r.x + r.w && at.y > r.y && at.y < r.y + r.h) pointer_flag_ = 1;
}

void Sokobanoid::OnPointerReleased() {
    pointer_flag_ = -1;
}

// While the player's image animates nothing below runs, so a step goes on only after its move or
// shake has ended. The frame that leaves idle also calls attempt; later frames pass through
// movement_wait_finish and movement_finished back to idle.
void Sokobanoid::OnUpdate(double) {
    const ObjectRef& player = params_.player.imgbox;
    if (!player) return;
    if (done_ || platform::isAnimating(*player)) {
        showArrow(std::nullopt);
        return;
    }
    const std::optional<Dir> dir = pointerDirection();
    if (!touch_ && dir != shown_arrow_) showArrow(dir);
    if (state_ == State::idle) {
        if (!touch_) {
            if (pointer_flag_ == 1) {
                if (dir) state_ = State::movement_start;
                pointer_flag_ = -1;  // one press, one step attempt at most
            }
        } else if (pointer_flag_ == 1) {
            // Touch leaves the flag at 1 until release, so a held finger keeps making steps as
            // long as it gives a direction.
            fadeHighlight(155, 8);
            if (dir) {
                state_ = State::movement_start;
                passed_ = false;
            }
        }
    }
    switch (state_) {
        case State::idle:
            break;
        case State::movement_start:
            state_ = State::movement_wait_finish;
            moved_ = false;
            if (dir) attempt(*dir);
            break;
        case State::movement_wait_finish:
            state_ = State::movement_finished;
            break;
        case State::movement_finished:
            fadeHighlight(0, 5);
            state_ = State::idle;
            if (pointer_flag_ == 1) OnPointerPressed();
            break;
    }
    if (pointer_flag_ == -1) fadeHighlight(0, 5);
}

void Sokobanoid::attempt(Dir dir) {
    platform::Object& player = *params_.player.imgbox;
    // The player turns even when the step is then refused, so it faces the wall or token that
    // stops it.
    if (params_.auto_rotate_player) {
        static constexpr double kAngles[] = {180, 0, 90, -90};  // left, right, up, down
        player.setAngle(kAngles[static_cast<int>(dir)]);
    }
    bool refused = !board_.isFloor(stepped(board_.player(), dir));
    // Touch clears passed_ before each step, so this refusal affects only mouse clicks on the
    // player's own cell, once an earlier attempt has got past this line.
    if (!refused && passed_ && pointerInPlayerCell()) refused = true;
    if (!refused) passed_ = true;
    const SokobanoidBoard::Step step = refused ? SokobanoidBoard::Step{} : board_.step(dir);
    if (!step.moved) {
        animate(attachRotator, params_.player.imgbox,
                {{"func", "sine"}, {"periods", 5}, {"amplitude", 1.5}, {"speed", 10}});
        playSound("shake_safe");
        return;
    }
    moved_ = true;
    // Signed distance of one cell along the axis of travel: with tile_w 80, a step left gives -80.
    const double by = sign(dir) * (horizontal(dir) ? params_.grid.tile_w : params_.grid.tile_h);
    auto mover = horizontal(dir) ? attachMoverX : attachMoverY;
    const platform::Table move{{"amplitude", by}, {"speed", 5}};
    animate(mover, params_.player.imgbox, move);
    // The token gets the same mover and the same values as the player, so both glide together.
    if (step.pushed) animate(mover, params_.movables.at(*step.pushed).imgbox, move);
    if (params_.move_indicator) fadeReplacing(params_.move_indicator, 155, 4);
    playSound("open_latch");
    // The board already holds the new position, so a win is found while the images are still
    // moving.
    checkSolved(false);
}

void Sokobanoid::OnSkip() {
    checkSolved(true);
}

void Sokobanoid::checkSolved(bool skipped) {
    if (ended_) return;
    // Comes before the check for a win, so the glows follow each successful step. A glow already
    // at its target alpha is left alone.
    if (params_.highlight_on_goals)
        for (std::size_t i = 0; i < params_.movables.size(); ++i) {
            const bool lit = board_.isGoalInPosition(board_.tokens()[i]);
            ObjectRef glow = firstChild(params_.movables[i].imgbox);
            if (glow && glow->alpha() != (lit ? 255 : 0)) fadeReplacing(glow, lit ? 255 : 0, 2);
        }
    if (!skipped && !board_.solved()) return;
    for (const SokobanoidParams::Piece& token : params_.movables) fadeReplacing(token.imgbox, 0, 2);
    fadeReplacing(params_.player.imgbox, 0, 2);
    fadeReplacing(params_.move_indicator, 0, 2);
    // Both flags are set before the callback: done_ stops further steps in OnUpdate, and ended_
    // turns a later skip, even one made from within the callback, into a no-op.
    done_ = true;
    ended_ = true;
    if (params_.callback) params_.callback(skipped ? 1 : 0);
}

}  // namespace minigames
