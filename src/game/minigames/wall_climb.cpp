/*
 * Runs a climb down a wall as a chain of timed animations. The first click on a stone probes it,
 * showing by shake and sound whether it is firm; a second click commits to it and leads one level
 * down or into a fall. WallClimbBoard holds the selected stone, the firm one and the level, while
 * the scene moves the hands, stones and wall tiles to match. A stone click locks the scene before
 * its handler runs, so each chain has to end in an unlock or in leaving.
 */
#include "game/minigames/wall_climb.h"

#include <memory>

#include "game/core/event_helpers.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/foundation/objects/alpha_fades.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/animator_control.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/objects/object_copies.h"
#include "game/foundation/objects/object_kinds.h"
#include "game/foundation/objects/scene_action.h"
#include "game/foundation/util/numbers.h"
#include "game/gameplay/minigame_ui.h"
#include "game/minigames/puzzle_steps.h"
#include "game/runtime/say.h"
#include "game/scenekit/scene_actions.h"
#include "platform/error.h"

namespace minigames {

using platform::ObjectRef;
using platform::Table;
using platform::Value;

// --- The rule ---

WallClimbBoard::WallClimbBoard(int good_stone) : good_stone_(good_stone) {}

// Two clicks in a row on one stone commit to it; a click on another stone only moves the
// selection. With stone 2 firm, the clicks 1, 2, 2 give probe, probe, commit_firm. The selection
// outlasts the commit, and the scene reads it again when the hand arrives and in fall().
WallClimbBoard::Click WallClimbBoard::click(int stone) {
    if (stone < 1 || stone > kStones)
        throw platform::ScriptError("wall climb: no stone " + std::to_string(stone));
    if (selected_ != stone) {
        selected_ = stone;
        return Click::probe;
    }
    return stone == good_stone_ ? Click::commit_firm : Click::commit_loose;
}

// Clearing the selection makes the first click on the new level a probe, even on the stone number
// just used.
void WallClimbBoard::descend(int next_good_stone) {
    ++level_;
    selected_.reset();
    good_stone_ = next_good_stone;
}

// --- The scene ---

namespace {

constexpr double ARM_GRAB_SPEED = 1.5;
constexpr double ARM_FINGERS_TIME = 0.0125;
constexpr double CLIMB_SPEED = 1.5;
constexpr double ARM_ANGLE = 10;
constexpr double kScreen = 1024;
constexpr double kOpeningRise = 360;

// The point the probing right hand reaches on each stone.
constexpr double kStoneHold[3][2] = {{456, 498}, {750, 440}, {1126, 524}};
constexpr double kLeftHold[2] = {75, 330};
constexpr double kRightHold[2] = {1300, 217};

void lockScene() {
    game::platform().scenes.lock();
}

void unlockScene() {
    game::platform().scenes.unlock();
}

// Two whole sine periods on each axis end where they began, so a shake does not displace its
// target.
void shake(const ObjectRef& target, double ax, double ay) {
    animate(attachMoverX, target,
            {{"func", "sine"}, {"periods", 2}, {"speed", 4}, {"amplitude", ax}});
    animate(attachMoverY, target,
            {{"func", "sine"}, {"periods", 2}, {"speed", 4}, {"amplitude", ay}});
}

// A copy of the object and its children that keeps their names: the stones and their dust
// are found in the copy by the digit their names end in.
ObjectRef copyNamed(const platform::Object& object, const Table& diff, platform::Object& parent) {
    Table params = getObjectParams(object);
    setupParamsForCopy(params);
    for (const auto& [key, value] : diff.entries()) params.set(key, value);
    // Name and parent are set after the diff, so a diff cannot override them.
    params.set("name", object.name());
    params.set("parent", Value(parent.ref()));
    ObjectRef copy = createObject(object.kind(), params);
    // Children are copied with an empty diff, so the caller's changes reach the top object only.
    for (const auto& child : object.children())
        if (child->kind() != "ActionMap" && !child->destroyed()) copyNamed(*child, {}, *copy);
    return copy;
}

void stopAnimations(const ObjectRef& target) {
    if (target) destroyObjectAnimators(*target);
}

}  // namespace

void WallClimb::build() {
    leaving_ = false;
    lockScene();
    ui::minigameUI::create(frameHooks(*this));
    ui::minigameUI::hide(true);
    board_ = WallClimbBoard(static_cast<int>(randInt(1, 3)));
    // This height is read before rebuildStones(), which places the stones by it, and the hands'
    // heights are read before opening(), which moves the hands away from them.
    rocks_y_ = obj("container_rocks")->y();
    rebuildStones();
    arm_min_y_[0] = hand(Side::left)->y();
    arm_min_y_[1] = hand(Side::right)->y();
    opening();
    const platform::TablePtr use = Table::make();
    use->set("cursor", "use");
    for (int s = 1; s <= WallClimbBoard::kStones; ++s) {
        auto click = genExecute([this, s](const Value&) {
            onStoneClick(s);
            return Value();
        });
        // The lock runs before the handler, so that no second click starts a move while the first
        // is still being shown.
        on(wall_climb::stone_colors[s - 1], genMultiple({genLockScene(), click}, Value(use)));
    }
}

void WallClimb::opening() {
    // Everything starts one rise below its place and comes up into view.
    rocks_->setPosition(rocks_->x(), rocks_y_ + kOpeningRise);
    ObjectRef wall = obj("tiled_background");
    wall->set("tile_scroll_y", wall->number("tile_scroll_y", 0) + kOpeningRise);
    // The immediate form puts the left hand in its hold already closed, with no movement of its
    // own to see.
    reach(Side::left, {kLeftHold[0], kLeftHold[1] + kOpeningRise}, false, true);
    hand(Side::right)->setPosition(kRightHold[0], kRightHold[1] + kOpeningRise);
    after(0.6, [this] {
        playSound("TutorialRoomMinigame_introAnimation");
        // Stones and left hand rise by the same 360 with the same easing, the hand from 690 to
        // 330, so the hand looks fixed to the wall.
        moveWall(-kOpeningRise, 0.15);
        sinMoveY2(*hand(Side::left), kLeftHold[1], 0.15);
        openHand(Side::right, false);
        ObjectRef right = hand(Side::right);
        sinMoveY2(*right, kRightHold[1], 0.6);
        // The lock taken in build() lasts until the right hand has its grip and 0.5 more; the
        // opening line follows after the player has control.
        whenAnimated(right, [this] {
            closeHand(Side::right);
            after(0.5, [] {
                ui::minigameUI::show();
                unlockScene();
            });
            after(1.0, [] { ui::say("prologue.TUTORIAL_ROOM_MINIGAME_START_VO"); });
        });
    });
}

// --- Moves ---

void WallClimb::onStoneClick(int stone) {
    // The switch that ends a fall or the climb unlocks the scene for its fade; the click's
    // own lock then holds it until the switch.
    if (leaving_) return;
    switch (board_.click(stone)) {
        case WallClimbBoard::Click::probe:
            probe(stone);
            return;
        case WallClimbBoard::Click::commit_firm:
        case WallClimbBoard::Click::commit_loose:
            // Both commits start with the same reach, so the movement does not give the outcome
            // away before the hand arrives. The target height is 330 + 1024 = 1354, below the
            // screen; a descent then shifts the hand up by 1024, back to its hold at 330.
            reach(Side::left, {kLeftHold[0], kLeftHold[1] + kScreen}, false, false, [this] {
                if (board_.selected() == board_.goodStone())
                    descend();
                else
                    fall();
            });
            return;
    }
}

void WallClimb::probe(int stone) {
    // The stone number goes along as the point's third value, from which reach() works out the
    // hand's tilt.
    const Point hold{kStoneHold[stone - 1][0], kStoneHold[stone - 1][1], stone};
    reach(Side::right, hold, true, false, [this, stone] {
        after(0.1, [this, stone] {
            const bool firm = stone == board_.goodStone();
            if (firm) {
                playSound("TutorialRoomMinigame_good_stone");
            } else {
                playSound("TutorialRoomMinigame_bad_stone");
                ObjectRef puff = dust(stone);
                puff->set("enabled", true);
                puff->setAlpha(200);
            }
            // A loose stone shakes the hand by 5 and itself by 1 and 2 on the two axes; a firm one
            // gives 1.5, 0.3 and 0.6.
            const double amplitude = firm ? 1.5 : 5;
            shake(hand(Side::right), amplitude, amplitude);
            ObjectRef rock = clonedRock(stone);
            const double k = firm ? 0.3 : 1;
            shake(rock, 1 * k, 2 * k);
            // The click's lock ends only when the stone is still; the player can then commit to it
            // or probe another.
            whenAnimated(rock, [] { unlockScene(); });
        });
    });
}

void WallClimb::descend() {
    ObjectRef left = hand(Side::left), right = hand(Side::right);
    // Leftover animators are removed so that nothing else pulls on the hands during the climb.
    stopAnimations(left);
    stopAnimations(right);
    const double a = CLIMB_SPEED / 4;
    moveWall(-kScreen, a);
    // By now the lower set of stones has moved up with the wall. The rebuild replaces both sets
    // with fresh ones at the starting height, so the next descent begins from the same place; the
    // tiles keep their scroll.
    whenAnimated(rocks_, [this] {
        playSound("TutorialRoomMinigame_move_down_completed");
        rebuildStones();
    });
    // The right hand is sent far above its place, from stone 1 to 498 - 1024 = -526, and the frame
    // check below cuts that move short. The left hand goes the full way.
    sinMoveY2(*right, right->y() - kScreen, a);
    sinMoveY2(*left, left->y() - kScreen, a);
    // The hand that holds the stone stops at its own height and bounces there; the check
    // is added before the callback below, so it runs first in every frame.
    auto stopped = std::make_shared<bool>(false);
    event::addUpdateEvent(event::EventRecord{
        .f =
            [this, right, stopped](event::Params&) {
                if (!right || right->y() > arm_min_y_[1]) return;
                // The bounce replaces the climb within the same frame, so the hand still counts as
                // animated and afterDescent() waits for the bounce to end.
                stopAnimations(right);
                right->setPosition(right->x(), arm_min_y_[1]);
                animate(attachMoverY, right,
                        {{"func", "sine"}, {"periods", 1}, {"amplitude", 50}, {"speed", 4}});
                openHand(Side::right, false);
                *stopped = true;
            },
        .kill_condition = [stopped](event::Params&) { return *stopped; },
        .type = event::EventType::scene});
    whenAnimated(right, [this] { afterDescent(); });
}

void WallClimb::afterDescent() {
    playSound("TutorialRoomMinigame_hands_neutral");
    // The board changes level only here, after the descent has been shown, because this call drops
    // the selection and draws a new firm stone.
    board_.descend(static_cast<int>(randInt(1, 3)));
    // The third value 3 gives a tilt of 10 * (3 - 3) = 0, so the right hand goes back to its hold
    // upright.
    reach(Side::right, {kRightHold[0], kRightHold[1], 3}, false, false, [this] {
        playSound("TutorialRoomMinigame_advanceLevel");
        // The level was counted just above, so this sees whether that descent was the last. If it
        // was not, the unlock ends the lock of the committing click.
        if (board_.solved())
            OnSolved(false);
        else
            unlockScene();
    });
}

void WallClimb::fall() {
    leaving_ = true;
    ui::minigameUI::hide();
    hand(Side::left)->set("visible", false);
    // The selection is still set here, since only the board's descent clears it and a fall does
    // not get that far.
    const int stone = *board_.selected();
    ObjectRef rock = clonedRock(stone);
    ObjectRef hardpoint = obj("bad_rock_hardpoint");
    // The falling stone is a copy under another parent, so its place is taken in top coordinates
    // and then turned into the hardpoint's own. Left among the stones, it would also be carried
    // along by the wall's movement.
    const platform::Point at = rock->toTop({0, 0});
    ObjectRef falling = getObjectCopyRecursive(*rock, {}, hardpoint.get());
    const platform::Point local = hardpoint->fromTop(at);
    falling->setPosition(local.x, local.y);
    // The original is hidden once the copy is in place, so that the stone is not seen twice.
    rock->set("visible", false);
    animate(attachMoverY, falling,
            {{"func", "sine"},
             {"periods", 0.25},
             {"amplitude", 2048},
             {"speed", 0.1},
             {"acceleration", 0.25}});
    animate(attachRotator, falling,
            {{"func", "linear"},
             {"periods", -1},
             {"amplitude", game::platform().random.real(-90, 90)},
             {"speed", 0.1},
             {"acceleration", 3}});
    playSound("TutorialRoomMinigame_onFailed_stone_falls");
    ObjectRef puff = dust(stone);
    puff->set("enabled", true);
    puff->setAlpha(200);
    moveWall({{"func", "linear"}, {"periods", -1}, {"amplitude", -kScreen}, {"acceleration", 2}});
    ObjectRef right = hand(Side::right);
    animate(attachMoverY, right,
            {{"func", "sine"}, {"periods", 0.25}, {"amplitude", 200}, {"speed", 0.5}});
    after(0.35, [this, right] {
        // The right hand's slide is stopped before the swing back begins, as both would move it
        // vertically.
        stopAnimations(right);
        openHand(Side::left, false);
        openHand(Side::right, false);
        sinRotate2b(*right, -ARM_ANGLE, 0.5);
        sinMoveX(*right, kRightHold[0], 0.5);
        sinMoveY(*right, 0, 0.5);
    });
    Table red{{"image", "0xFF0000"},    {"w", 1820},      {"h", kScreen}, {"alpha", 0},
              {"hit_test", "disabled"}, {"z_order", 1000}};
    ObjectRef shade = ImageBox(red);
    sinFader(*shade, 255, 0.25, 0.35);
    ui::say("prologue.TUTORIAL_ROOM_MINIGAME_FALLING_VO");
    leaveFor({name(), 0, 5});  // the new entry starts at stage 1, with a new firm stone
}

// --- Hands ---

ObjectRef WallClimb::hand(Side side) const {
    return obj(side == Side::left ? "arm_left" : "arm_right");
}

// Exactly one of the side's three pictures is shown: 2 is the closed hand, 0 the stretched one and
// 1 the step between them.
void WallClimb::pose(Side side, int shown) {
    const std::string prefix = side == Side::left ? "arm_left_" : "arm_right_";
    for (int p = 0; p <= 2; ++p) obj(prefix + std::to_string(p))->set("visible", p == shown);
}

void WallClimb::openHand(Side side, bool stretch) {
    pose(side, 1);
    // Without stretch the hand stays at picture 1, half open.
    if (stretch) after(ARM_FINGERS_TIME, [this, side] { pose(side, 0); });
}

void WallClimb::closeHand(Side side) {
    pose(side, 1);
    // Picture 2 comes from a timer, so another pose set within that short time is overwritten by
    // it.
    after(ARM_FINGERS_TIME, [this, side] { pose(side, 2); });
}

void WallClimb::reach(Side side, Point to, bool stretch, bool immediate,
                      std::function<void()> arrived) {
    playSound("TutorialRoomMinigame_move_hand");
    ObjectRef h = hand(side);
    // The old animators must go first: they would pull against the new move, and the wait below
    // would last until they ended as well.
    stopAnimations(h);
    // In this branch the callback runs before reach() returns and the hand keeps its angle;
    // otherwise it runs after the movement.
    if (immediate) {
        h->setPosition(to.x, to.y);
        pose(side, 2);
        if (arrived) arrived();
        return;
    }
    openHand(side, stretch);
    sinMoveX2(*h, to.x, ARM_GRAB_SPEED);
    sinMoveY2(*h, to.y, ARM_GRAB_SPEED);
    if (to.m) {
        // For the right hand, stones 1, 2 and 3 give 20, 10 and 0; for the left hand the same
        // values would give 0, -10 and -20. The hand leans more the farther it reaches across.
        const double angle =
            side == Side::right ? ARM_ANGLE * (3 - *to.m) : -ARM_ANGLE * (*to.m - 1);
        sinRotate2b(*h, angle, ARM_GRAB_SPEED);
    } else {
        h->setAngle(0);
    }
    // This waits for both moves and any rotation, so the callback finds the hand at its target.
    whenAnimated(h, [this, side, arrived] {
        closeHand(side);
        if (arrived) arrived();
    });
}

// --- Stones ---

void WallClimb::rebuildStones() {
    // There is no earlier set on the first build, hence the test; later the old stones are
    // destroyed so that two sets do not overlap.
    if (rocks_) rocks_->destroy();
    ObjectRef wall = obj("tiled_background");
    ObjectRef model = obj("container_rocks");
    rocks_ = copyNamed(*model, Table{{"visible", true}}, *wall);
    rocks_->setPosition(model->x(), rocks_y_);
    // A second set hangs one height below the first as its child, so one animator on the first
    // moves both and the wall below is not bare during a descent.
    ObjectRef next = copyNamed(*model, Table{{"visible", true}}, *rocks_);
    next->setPosition(0, rocks_->h());
}

ObjectRef WallClimb::clonedRock(int stone) const {
    const char digit = static_cast<char>('0' + stone);
    // Only direct children are searched, so the same names in the lower set are not found. The
    // kind tells a stone from its dust, as both names end in the same digit.
    if (rocks_)
        for (const auto& child : rocks_->children())
            if (child->kind() == "ImageBox" && child->name().ends_with(digit)) return child;
    throw platform::ScriptError("getClonedRock; not found: " + std::to_string(stone));
}

ObjectRef WallClimb::dust(int stone) const {
    const char digit = static_cast<char>('0' + stone);
    for (const auto& child : rocks_->children())
        if (child->name().ends_with(digit) && child->kind() != "ImageBox") return child;
    return clonedRock(stone);  // a layout without the emitter puffs the stone itself
}

void WallClimb::moveWall(double by, double acceleration) {
    // A quarter sine period from rest, as sinMoveY2 eases.
    moveWall({{"func", "sine"},
              {"periods", 0.25},
              {"amplitude", by},
              {"speed", 0},
              {"acceleration", acceleration * 0.25}});
}

// The stones and the wall's tiles under them move as one: the same animator on the stones'
// height and on the tiles' scroll, each from where it stands.
void WallClimb::moveWall(const Table& move) {
    // Both calls must get the same table; any difference would make the stones slide over the
    // wall.
    animate(attachMoverY, rocks_, move);
    animate(attachTileScrollerY, obj("tiled_background"), move);
}

// --- Frame hooks and completion ---

void WallClimb::OnSkip() {
    OnSolved(true);
}

double WallClimb::OnUpdateProgress() {
    return board_.progress();
}

void WallClimb::OnSolved(bool) {
    // Set first, so that a stone click arriving during the closing animation does nothing.
    leaving_ = true;
    lockScene();
    ui::minigameUI::hide();
    for (int s = 1; s <= WallClimbBoard::kStones; ++s) {
        ObjectRef rock = clonedRock(s);
        // The first child is taken as the stone's highlight; a stone without children has nothing
        // to fade.
        if (rock->children().empty()) continue;
        ObjectRef highlight = rock->children().front();
        stopAnimations(highlight);
        sinFader(*highlight, 0, 3);
    }
    after(0.5, [this] {
        openHand(Side::right, false);
        const double delays[2] = {0.3, 0};
        for (Side side : {Side::left, Side::right}) {
            ObjectRef h = hand(side);
            // The comparison serves as the index: the left hand gets 0.3 and the right one 0, so
            // the right hand drops first.
            const double delay = delays[side == Side::right];
            sinMoveY2(*h, h->y() + kScreen, 2, delay);
            sinRotate2b(*h, h->angle() + 45, 2, delay);
            sinScaleX2(*h, h->scaleX() + 1, 2, delay);
            sinScaleY2(*h, h->scaleY() + 1, 2, delay);
        }
    });
    after(0.6, [this] {
        openHand(Side::left, false);
        moveWall(-64, 2);
        // The result and the exit wait for the wall's last move of 64 to end.
        whenAnimated(rocks_, [this] {
            playSound("TutorialRoomMinigame_outroAnimation");
            ui::say("prologue.TUTORIAL_ROOM_MINIGAME_SUCCESS_VO");
            // One whole period of amplitude 5 is a small sway that ends where it began.
            moveWall({{"func", "sine"}, {"periods", 1}, {"amplitude", 5}, {"speed", 3}});
            writeResult(*this);
            leaveFor(leadsTo());
            // The delay is counted from the exit's own, so the footsteps sound 1 after the time
            // set for leaving.
            after(leadsTo().delay + 1, [] { playSound("ui.steps_concrete"); });
        });
    });
}

}  // namespace minigames
