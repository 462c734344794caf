/*
 * Runs a five-pin lock puzzle in two layers: a board object rules on a lifted pin, and a scene
 * animates the ruling. A click locks the scene, brings the hook under the pin and raises both, and
 * the board is asked for the outcome only when the hook's animation has ended. That outcome then
 * unlocks the scene, drops the pins or completes the puzzle. Completion, from the last pin or from
 * a skip, waits for the gear bar to stand still before it writes the result and leaves.
 */
#include "game/minigames/lock_pins.h"

#include <algorithm>

#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/animator_control.h"
#include "game/gameplay/minigame_ui.h"
#include "game/minigames/puzzle_content.h"
#include "game/minigames/puzzle_steps.h"
#include "game/runtime/say.h"
#include "platform/animator.h"
#include "platform/error.h"

namespace minigames {

using platform::ObjectRef;
using platform::Table;
using platform::Value;

// --- The rule ---

LockPinsBoard::LockPinsBoard(std::vector<int> win_sequence) : sequence_(std::move(win_sequence)) {
    // lift() indexes the sequence with progress_, which runs from 0 to 4 while the lock is
    // unsolved, so a shorter sequence would be read past its end.
    if (sequence_.size() != kPins) throw platform::ScriptError("WIN_SEQUENCE incorrect length.");
}

std::string LockPinsBoard::validSequenceProblem(const std::vector<int>& win_sequence) {
    // One flag per pin finds repeats, and the range is tested first because the number becomes an
    // index. For 1, 3, 3, 5, 2 the third entry finds its flag set and gives "pin 3 is given
    // twice".
    std::array<bool, kPins> seen{};
    for (int pin : win_sequence) {
        if (pin < 1 || pin > kPins)
            return "pin " + std::to_string(pin) + " is not one of the pins 1 to 5";
        if (seen[pin - 1]) return "pin " + std::to_string(pin) + " is given twice";
        seen[pin - 1] = true;
    }
    return "";
}

LockPinsBoard::Lift LockPinsBoard::lift(int pin) {
    if (pin < 1 || pin > kPins)
        throw platform::ScriptError("lock pins: no pin " + std::to_string(pin));
    // Besides costing the player nothing, this return covers the solved lock: all five pins are up
    // then, so sequence_[5] is never read.
    if (up_[pin - 1]) return {Outcome::already_up};
    up_[pin - 1] = true;
    // The pin is marked and counted before it is compared, so a wrong pin is undone with the rest.
    // With the order 2, 4, 1, 3, 5 and pins 2 and 4 up, lifting 5 returns dropped {2, 4, 5} and
    // bar_back 3.
    ++bar_slides_;
    if (sequence_[progress_] != pin) {
        Lift out{Outcome::wrong, {}, bar_slides_};
        for (int p = 1; p <= kPins; ++p)
            if (up_[p - 1]) out.dropped.push_back(p);
        up_.fill(false);
        progress_ = 0;
        bar_slides_ = 0;
        return out;
    }
    ++progress_;
    return {progress_ == kPins ? Outcome::solved : Outcome::advanced};
}

// --- The scene ---

namespace {

constexpr double PIN_MOVEMENT_Y = 35;
constexpr double SPRING_DEFORMATION_SCALE_Y = 0.4;
// The two multipliers scale speed and acceleration alike: 3 and 2 on the way up, 9 and 6 on the
// way down.
constexpr double SPEED_MULTIPLIER_UP = 1;
constexpr double SPEED_MULTIPLIER_DOWN = 3;
constexpr double BAR_PROGRESS_MOVEMENT_X = 20;

platform::Platform& pf() {
    return game::platform();
}

void unlockAfter(double seconds) {
    after(seconds, [] { pf().scenes.unlock(); });
}

// A quarter sine period by `by` from where the value stands.
Table ease(double by, double speed, double acceleration, double delay) {
    // A quarter period ends at the sine's peak, so the value stays `by` away; the half periods in
    // lift() end where they began.
    return {{"func", "sine"}, {"periods", 0.25}, {"amplitude", by},
            {"speed", speed}, {"delay", delay},  {"acceleration", acceleration}};
}

void wobble(const ObjectRef& pin, double speed, double delay) {
    animate(
        attachRotator, pin,
        {{"func", "sine"}, {"periods", 1}, {"amplitude", 1}, {"speed", speed}, {"delay", delay}});
}

std::string pinName(int pin) {
    return "pin" + std::to_string(pin);
}

std::string springName(int pin) {
    return "spring" + std::to_string(pin);
}

}  // namespace

void BackAlley01Minigame::build() {
    const PuzzleContent content =
        PuzzleContent::read(PuzzleContent::fileOf(chapter(), name(), lock_pins::kContent));
    const std::vector<int> sequence = content.integers({"WIN_SEQUENCE"});
    board_ = LockPinsBoard(sequence);  // first: the length's own error
    // Both checks come before the frame is created and the clicks are bound, so a bad order throws
    // with neither in place.
    if (std::string problem = LockPinsBoard::validSequenceProblem(sequence); !problem.empty())
        throw content.error({"WIN_SEQUENCE"}, problem);
    ui::minigameUI::create(frameHooks(*this));
    hook_on_pin_ = 0;
    for (int pin = 1; pin <= LockPinsBoard::kPins; ++pin)
        obj(pinName(pin))->bind("Click", [this, pin](platform::Object&, const platform::Args&) {
            onPinClick(pin);
        });
}

void BackAlley01Minigame::onPinClick(int pin) {
    platform::SceneManager& scenes = pf().scenes;
    // solving_ is tested beside the lock because a skip can set it while the scene is unlocked.
    if (scenes.isLocked() || scenes.inTransition() || solving_) return;
    scenes.lock();
    ObjectRef hook = obj("hook");
    destroyObjectAnimators(*hook);
    // With the hook already under the pin there is no travel to wait for. The field stays 0 until
    // the first lift has ended, so the first click takes the travelling path.
    if (hook_on_pin_ == pin) {
        lift(pin);
        return;
    }
    ObjectRef p = obj(pinName(pin));
    // Lines up the two pivots: a pin at 300 with pivot 20 and a hook with pivot 5 give 315, and
    // 315 + 5 = 320.
    sinMoveX2(*hook, p->x() + p->pivotX() - hook->pivotX(), 4);
    whenAnimated(hook, [this, pin] { lift(pin); });
}

void BackAlley01Minigame::lift(int pin) {
    ObjectRef hook = obj("hook");
    // Half a sine period: the hook rises and comes back.
    animate(
        attachMoverY, hook,
        {{"func", "sine"}, {"periods", 0.5}, {"amplitude", -PIN_MOVEMENT_Y}, {"acceleration", 1}});
    animate(attachRotator, hook,
            {{"func", "sine"}, {"periods", 0.5}, {"amplitude", 2}, {"acceleration", 1}});
    // The board still holds the state before this lift, so a pin that will prove wrong is also
    // seen rising before it falls.
    if (!board_.isUp(pin)) {
        raisePin(pin);
        wobble(obj(pinName(pin)), 5, 0.5);
    }
    whenAnimated(hook, [this, pin] {
        hook_on_pin_ = pin;
        const LockPinsBoard::Lift lifted = board_.lift(pin);
        switch (lifted.outcome) {
            case LockPinsBoard::Outcome::already_up:
                ui::say("chapter1.COMMENT_PIN_ALREADY_UP");
                unlockAfter(0.25);
                return;
            case LockPinsBoard::Outcome::advanced:
                unlockAfter(0.25);
                return;
            case LockPinsBoard::Outcome::solved:
                OnSolved(false);  // the scene stays locked from this click
                return;
            case LockPinsBoard::Outcome::wrong:
                // Undoes the slides in one move: with bar_back 3 the bar goes 60 to the right and
                // the gears turn back by 60.
                slideBar(-lifted.bar_back, 10, 0, 0.3);
                for (int dropped : lifted.dropped) {
                    dropPin(dropped);
                    wobble(obj(pinName(dropped)), 8, 0.3);
                }
                unlockAfter(0.25);
                return;
        }
    });
}

void BackAlley01Minigame::raisePin(int pin) {
    playSound("minigame_move_pin");
    const double speed = 3 * SPEED_MULTIPLIER_UP, acceleration = 2 * SPEED_MULTIPLIER_UP;
    animate(attachScalerY, obj(springName(pin)),
            ease(-SPRING_DEFORMATION_SCALE_Y, speed, acceleration, 0.25));
    animate(attachMoverY, obj(pinName(pin)), ease(-PIN_MOVEMENT_Y, speed, acceleration, 0.25));
    slideBar(1, speed, acceleration, 0.25);
}

// Reverses raisePin for the spring and the pin but leaves the bar alone, since the caller slides
// it back once for all the fallen pins.
void BackAlley01Minigame::dropPin(int pin) {
    playSound("minigame_move_pin");
    const double speed = 3 * SPEED_MULTIPLIER_DOWN, acceleration = 2 * SPEED_MULTIPLIER_DOWN;
    animate(attachScalerY, obj(springName(pin)),
            ease(SPRING_DEFORMATION_SCALE_Y, speed, acceleration, 0.25));
    animate(attachMoverY, obj(pinName(pin)), ease(PIN_MOVEMENT_Y, speed, acceleration, 0.25));
}

// Positive steps slide the bar to the left and turn the gears on; negative ones undo them.
void BackAlley01Minigame::slideBar(double steps, double speed, double acceleration, double delay) {
    const double by = BAR_PROGRESS_MOVEMENT_X * steps;
    animate(attachMoverX, obj("gear_bar"), ease(-by, speed, acceleration, delay));
    for (const char* gear : {"gear1", "gear2"})
        animate(attachRotator, obj(gear), ease(by, speed, acceleration, delay));
}

// --- Frame hooks and completion ---

void BackAlley01Minigame::OnSkip() {
    OnSolved(true);
}

double BackAlley01Minigame::OnUpdateProgress() {
    return board_.progress() / static_cast<double>(LockPinsBoard::kPins);
}

void BackAlley01Minigame::OnSolved(bool) {
    if (solving_) return;
    solving_ = true;
    ObjectRef bar = obj("gear_bar");
    // The last pin's slide may still be running, and the closing slide starts from where the bar
    // stands, so it has to wait.
    if (platform::isAnimating(*bar))
        whenAnimated(bar, [this] { solvedPayload(); });
    else
        solvedPayload();
}

void BackAlley01Minigame::solvedPayload() {
    playSound("minigame_lock_picked");
    // 160 / 20 gives 8 steps, which slideBar turns back into 160 to the left.
    slideBar(160 / BAR_PROGRESS_MOVEMENT_X, 1, 0, 0);
    ObjectRef hook = obj("hook");
    sinMoveX2(*hook, hook->x() - 1024, 1);
    writeResult(*this);
    leaveFor(leadsTo());  // unlocks the scene as it switches
}

MinigameResult BackAlley01Minigame::result() const {
    return {std::string(chapter1::var::back_alley01_minigame_solved.name), 1};
}

MinigameExit BackAlley01Minigame::leadsTo() const {
    return {"BackAlley", 1, 2};
}

std::string BackAlley01Minigame::parentScene() const {
    return "BackAlley";
}

}  // namespace minigames
