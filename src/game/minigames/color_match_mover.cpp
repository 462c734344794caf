/*
 * Turns a press, a drag and a release into slides of balls on a grid, and keeps the grid and the
 * images in step. The pointer hooks only store 1 or -1 in pointer_; OnUpdate() acts on it in a
 * later frame, picking a ball while the pointer is down and calling slide() after the release.
 * slide() takes the distance from the grid, starts the image's movement and updates the grid at
 * once, so the grid runs ahead of the picture. A delayed checkWin() then reads the grid, and
 * solved_ shuts out further input.
 */
#include "game/minigames/color_match_mover.h"

#include <cstdlib>

#include "game/core/game.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/animator_control.h"
#include "game/minigames/engine_input.h"
#include "game/minigames/puzzle_steps.h"
#include "platform/animator.h"
#include "platform/error.h"

namespace minigames {

std::optional<SwipeDirection> swipeDirection(int dx, int dy) {
    // A drag of (14, -14) gives none, (15, 3) gives right, and (-20, -20) gives up, because equal
    // lengths fail the strict test below.
    if (std::abs(dx) < MIN_SWIPE && std::abs(dy) < MIN_SWIPE) return std::nullopt;
    if (std::abs(dx) > std::abs(dy)) return SwipeDirection{dx > 0 ? 1 : -1, 0};
    return SwipeDirection{0, dy > 0 ? 1 : -1};
}

// --- The rule ---

BallBoard::BallBoard(std::vector<std::vector<int>> game_state, std::vector<Ball> balls,
                     std::map<std::string, BallCell> goals)
    : state_(std::move(game_state)), balls_(std::move(balls)), goals_(std::move(goals)) {
    for (int id = 1; id <= count(); ++id) {
        const BallCell c = ball(id).position;
        const std::string which = "colour match mover: ball " + std::to_string(id);
        // The row is tested first, since the column test reads that row.
        if (c.y < 1 || c.y > rows() || c.x < 1 || c.x > static_cast<int>(state_[c.y - 1].size()))
            throw platform::ScriptError(which + " stands off the board");
        // Earlier balls are already written into the grid, so this catches two balls on one cell
        // as well as a ball on a block.
        if (at(c) != 0) throw platform::ScriptError(which + " stands on a taken cell");
        // Checked here so that the lookup in onGoal() cannot throw later.
        if (!goals_.count(ball(id).goal))
            throw platform::ScriptError(which + " has no goal for " + ball(id).goal);
        state_[c.y - 1][c.x - 1] = id;
    }
}

int BallBoard::columns() const {
    return state_.empty() ? 0 : static_cast<int>(state_.front().size());
}

int BallBoard::distance(int id, SwipeDirection d) const {
    BallCell c = ball(id).position;
    int cells = 0;
    for (;;) {
        const BallCell next{c.x + d.x, c.y + d.y};
        if (next.x < 1 || next.x > columns() || next.y < 1 || next.y > rows()) break;
        const int there = at(next);
        if (there != 0 && there != id) break;
        c = next;
        ++cells;
    }
    // One of d.x and d.y is 0, so their sum gives the sign: two free cells to the left come back
    // as -2, which move() and slide() add to the coordinate as it is.
    return d.x + d.y > 0 ? cells : -cells;
}

// The path is not tested again, so callers pass what distance() returned. Clearing the old cell
// before writing the new one keeps the ball in the grid when the distance is 0.
void BallBoard::move(int id, SwipeDirection d, int distance) {
    Ball& b = balls_.at(id - 1);
    state_[b.position.y - 1][b.position.x - 1] = 0;
    if (d.x != 0)
        b.position.x += distance;
    else
        b.position.y += distance;
    state_[b.position.y - 1][b.position.x - 1] = id;
}

bool BallBoard::onGoal(int id) const {
    return goals_.at(ball(id).goal) == ball(id).position;
}

bool BallBoard::solved() const {
    for (int id = 1; id <= count(); ++id)
        if (!onGoal(id)) return false;
    return true;
}

// --- The engine ---

namespace {

constexpr double kGrab = 10;        // px the pick area reaches beyond a ball's image
constexpr double kArrowShift = 80;  // px from the ball's centre along the direction

bool animating(const platform::ObjectRef& o) {
    return o && platform::isAnimating(*o);
}

}  // namespace

ColorMatchMover::ColorMatchMover(ColorMatchMoverParams params)
    : params_(std::move(params)),
      board_(params_.game_state, params_.balls, params_.GOAL_POSITIONS) {}

void ColorMatchMover::OnPointerPressed() {
    if (solved_) return;
    const platform::ObjectRef& first = params_.movable_objects.front();
    if (!first || !first->parent()) return;
    const platform::Point at = pointerIn(*first->parent());
    press_x_ = static_cast<int>(at.x);
    press_y_ = static_cast<int>(at.y);
    pointer_ = 1;
}

void ColorMatchMover::OnPointerReleased() {
    pointer_ = -1;
}

int ColorMatchMover::ballAt(double x, double y) const {
    for (int id = 1; id <= board_.count(); ++id) {
        const platform::ObjectRef& o = params_.movable_objects.at(id - 1);
        if (!o) continue;
        if (x > o->x() - kGrab && x < o->x() + o->w() + kGrab && y > o->y() - kGrab &&
            y < o->y() + o->h() + kGrab)
            return id;
    }
    return 0;
}

void ColorMatchMover::OnUpdate(double) {
    if (solved_ || game::platform().scenes.isLocked()) return;
    const platform::ObjectRef& first = params_.movable_objects.front();
    if (!first || !first->parent()) return;
    const platform::Point at = pointerIn(*first->parent());
    checkHighlight();
    const std::optional<SwipeDirection> d =
        swipeDirection(static_cast<int>(at.x) - press_x_, static_cast<int>(at.y) - press_y_);
    if (pointer_ == 1) {
        if (grab_ == 0) {
            // Picked afresh each frame until the swipe is long enough, so the ball taken is the
            // one under the pointer at that moment, not at the press. A ball whose image still
            // moves is refused.
            selected_ = ballAt(at.x, at.y);
            if (selected_ != 0 && animating(params_.movable_objects.at(selected_ - 1)))
                selected_ = 0;
            if (!d || selected_ == 0) return;
            grab_ = 1;
            playSound(params_.select_sound);
        } else {
            updateArrows(d);
        }
    } else if (pointer_ == -1) {
        fadeArrows();
        pointer_ = 0;
        if (grab_ != 1) return;
        grab_ = 0;
        // Bringing the pointer back near the press point before the release calls the move off.
        if (!d) {
            selected_ = 0;
            return;
        }
        slide(*d);
    }
}

platform::ObjectRef ColorMatchMover::arrow(SwipeDirection d) const {
    if (d.x > 0) return params_.arrows.right;
    if (d.x < 0) return params_.arrows.left;
    return d.y > 0 ? params_.arrows.down : params_.arrows.up;
}

void ColorMatchMover::updateArrows(std::optional<SwipeDirection> d) {
    if (!d) {
        if (shown_)
            if (platform::ObjectRef last = arrow(*shown_)) sinFader(*last, 0, 4);
        shown_.reset();
        return;
    }
    platform::ObjectRef a = arrow(*d);
    const platform::ObjectRef& ball = params_.movable_objects.at(selected_ - 1);
    // Puts the arrow's centre 80 px from the ball's: a ball at x 100, 120 wide, and an arrow 40
    // wide give 100 + 80 + 40 = 220 to the right.
    if (a && ball)
        a->setPosition(ball->x() + d->x * kArrowShift + (ball->w() - a->w()) / 2,
                       ball->y() + d->y * kArrowShift + (ball->h() - a->h()) / 2);
    if (shown_ != d) {
        if (a) sinFader(*a, 255, 2);
        if (shown_)
            if (platform::ObjectRef last = arrow(*shown_)) sinFader(*last, 0, 4);
    }
    shown_ = d;
}

void ColorMatchMover::fadeArrows() {
    for (const platform::ObjectRef& a :
         {params_.arrows.up, params_.arrows.down, params_.arrows.left, params_.arrows.right})
        if (a) sinFader(*a, 0, 4);
    shown_.reset();
}

void ColorMatchMover::slide(SwipeDirection d) {
    const int id = selected_;
    const int cells = board_.distance(id, d);
    const platform::ObjectRef& ball = params_.movable_objects.at(id - 1);
    if (cells != 0) {
        // Divided by the cells, so one cell runs at speed 6 and three at 2; the test above keeps a
        // blocked ball from dividing by zero.
        const double speed = 6.0 / std::abs(cells);
        if (d.x != 0)
            linMoveX(*ball, ball->x() + cells * params_.MOVE_QUANT, speed);
        else
            linMoveY(*ball, ball->y() + cells * params_.MOVE_QUANT, speed);
    }
    if (const platform::ObjectRef& twirl = params_.twirl) {
        twirl->setPosition(ball->x() + ball->w() / 2 - twirl->w() / 2 - d.x * ball->w() / 2,
                           ball->y() + ball->h() / 2 - twirl->h() / 2 - d.y * ball->h() / 2);
        sinFader(*twirl, 255, 10);
        // Made when the fade-in is done, so that it fades out from the full sparkle.
        whenDelayEnds(twirl, 0.1, [](platform::Object& shown) { sinFader(shown, 0, 2); });
    }
    playSound(params_.move_sound);
    // Done before the image arrives, so the next ball's distance() already sees the final cell.
    board_.move(id, d, cells);
    std::weak_ptr<ColorMatchMover> weak = weak_from_this();
    after(1, [weak] {
        if (auto engine = weak.lock()) engine->checkWin();
    });
}

void ColorMatchMover::checkHighlight() {
    if (selected_ == 0) return;
    // The overlay list may be shorter than the ball list; a ball without an overlay gets an empty
    // reference and is skipped.
    const platform::ObjectRef& glow = selected_ <= static_cast<int>(params_.movable_add.size())
                                          ? params_.movable_add[selected_ - 1]
                                          : platform::ObjectRef();
    if (!glow) return;
    // The grid holds the target cell from the start of the slide, so the glow also waits for the
    // image to stop.
    if (board_.onGoal(selected_)) {
        if (!animating(params_.movable_objects.at(selected_ - 1)) && glow->alpha() < 255 &&
            !animating(glow))
            sinFader(*glow, 255, 5);
        return;
    }
    if (animating(glow)) destroyObjectAnimators(*glow);
    glow->setAlpha(0);
}

void ColorMatchMover::checkWin() {
    // Slides made within a second of each other queue several checks; solved_ lets just one of
    // them report.
    if (solved_ || !board_.solved()) return;
    solved_ = true;
    for (const platform::ObjectRef& glow : params_.movable_add)
        if (glow) sinFader(*glow, 255, 1);
    if (params_.callback) params_.callback(0);
}

std::shared_ptr<ColorMatchMover> runColorMatchMover(ColorMatchMoverParams params) {
    if (platform::Scene* scene = game::platform().scenes.current()) scene->hooks.minigame_ui = true;
    auto engine = std::make_shared<ColorMatchMover>(std::move(params));
    // The hooks hold the engine weakly, so it runs only while the caller keeps the returned
    // pointer.
    hookEngine(engine);
    return engine;
}

}  // namespace minigames
