/*
 * Drives one property of an animator's parent object over time. Properties set before creation are
 * stored, onCreated fills in what was not given from the parent, and from then on each tick
 * advances a phase, turns it into a value and writes that to the parent. The phase counts periods
 * of the chosen function, and reaching `periods` ends the run with one "AnimationEnded" event. The
 * free functions at the end answer for an object as a whole by looking at its direct children, two
 * of them also at its tweens.
 */
#include "platform/animator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/error.h"
#include "platform/property_checks.h"
#include "platform/tweens.h"

namespace platform {

namespace {

// Simulated time is a sum of steps: a phase within this of its end counts as there.
constexpr double kEpsilon = 1e-9;

// One row for each kind: the type name, the property it drives, and the case that currentValue and
// write switch on. Registered factories refer to these rows, so the table must outlive them.
const std::vector<AnimatorKind> kKinds{
    {"AlphaChanger", "alpha", AnimatedProperty::Alpha},
    {"FrameAnimation", "frame", AnimatedProperty::Frame},
    {"MoverX", "x", AnimatedProperty::X},
    {"MoverY", "y", AnimatedProperty::Y},
    {"ScalerX", "scale_x", AnimatedProperty::ScaleX},
    {"ScalerY", "scale_y", AnimatedProperty::ScaleY},
    {"ResizerX", "w", AnimatedProperty::W},
    {"ResizerY", "h", AnimatedProperty::H},
    {"TileScrollerX", "tile_scroll_x", AnimatedProperty::TileScrollX},
    {"TileScrollerY", "tile_scroll_y", AnimatedProperty::TileScrollY},
    {"Rotator", "angle", AnimatedProperty::Angle},
    {"RedChanger", "red", AnimatedProperty::Red},
    {"GreenChanger", "green", AnimatedProperty::Green},
    {"BlueChanger", "blue", AnimatedProperty::Blue},
};

struct FuncName {
    std::string_view name;
    Animator::Func func;
};
constexpr std::array<FuncName, 4> kFuncs{{{"linear", Animator::Func::Linear},
                                          {"sine", Animator::Func::Sine},
                                          {"saw", Animator::Func::Saw},
                                          {"sine_abs", Animator::Func::SineAbs}}};

// Properties fixed once the animator is made.
constexpr std::array<std::string_view, 6> kCreationOnly{
    "func", "custom_func", "periods", "acceleration", "delay", "multiplier"};

// sin(2 pi turns), exact at the quarter turns so that the values an animator ends on are
// the ones the game asked for.
double sinTurns(double turns) {
    // Keeps only the fraction of a turn, also for negative input: -0.25 becomes 0.75 and gives -1.
    double r = turns - std::floor(turns);
    if (r == 0 || r == 0.5) return 0;
    if (r == 0.25) return 1;
    if (r == 0.75) return -1;
    return std::sin(2 * std::numbers::pi * r);
}

// Maps a phase to the curve before scaling. At phase 2.5, linear gives 2.5, sine 0, saw 0.5 and
// sine_abs 1: the last takes half a turn per period, so each period is one hump.
double shape(Animator::Func func, double phase) {
    switch (func) {
        case Animator::Func::Linear:
            return phase;
        case Animator::Func::Sine:
            return sinTurns(phase);
        case Animator::Func::Saw:
            return phase - std::floor(phase);
        case Animator::Func::SineAbs:
            return std::abs(sinTurns(phase / 2));
    }
    return phase;
}

}  // namespace

const std::vector<AnimatorKind>& animatorKinds() {
    return kKinds;
}

Animator::Animator(ObjectTree& tree, std::string kind, const AnimatorKind& info)
    : Object(tree, std::move(kind)), info_(info) {}

// --- Value ---

double Animator::value() const {
    // A custom function gets the running time rather than the phase, and its result is used as it
    // is, without offset, amplitude or multiplier.
    if (custom_) return (*custom_)(fullName(), run_time_);
    // The swing grows or shrinks with the phase. A multiplier of -0.5 leaves half of it at phase 1
    // and nothing from phase 2 on; the lower limit of 0 keeps it from turning over.
    double damping = multiplier_ == 0 ? 1 : std::max(0.0, 1 + multiplier_ * phase_);
    return offset_ + amplitude_ * damping * shape(func_, phase_);
}

// Reads the property as it stands, for onCreated to use as the offset when none was given. A
// colour channel that is not set counts as 255.
double Animator::currentValue(const Object& target) const {
    switch (info_.target) {
        case AnimatedProperty::Alpha:
            return target.alpha();
        case AnimatedProperty::X:
            return target.x();
        case AnimatedProperty::Y:
            return target.y();
        case AnimatedProperty::ScaleX:
            return target.scaleX();
        case AnimatedProperty::ScaleY:
            return target.scaleY();
        case AnimatedProperty::W:
            return target.w();
        case AnimatedProperty::H:
            return target.h();
        case AnimatedProperty::Angle:
            return target.angle();
        case AnimatedProperty::Red:
        case AnimatedProperty::Green:
        case AnimatedProperty::Blue:
            return target.number(info_.property, 255);
        case AnimatedProperty::Frame:
        case AnimatedProperty::TileScrollX:
        case AnimatedProperty::TileScrollY:
            break;
    }
    return target.number(info_.property, 0);
}

// Setters that take a pair get the other half as the target has it now, so a MoverX and a MoverY
// can work on one object together.
void Animator::write(Object& target) const {
    double v = value();
    switch (info_.target) {
        case AnimatedProperty::Alpha:
            return target.setAlpha(v);
        case AnimatedProperty::X:
            return target.setPosition(v, target.y());
        case AnimatedProperty::Y:
            return target.setPosition(target.x(), v);
        case AnimatedProperty::ScaleX:
            return target.setScale(v, target.scaleY());
        case AnimatedProperty::ScaleY:
            return target.setScale(target.scaleX(), v);
        case AnimatedProperty::W:
            return target.setSize(v, target.h());
        case AnimatedProperty::H:
            return target.setSize(target.w(), v);
        case AnimatedProperty::Angle:
            return target.setAngle(v);
        case AnimatedProperty::Frame:
            return writeFrame(target, v);
        case AnimatedProperty::TileScrollX:
        case AnimatedProperty::TileScrollY:
        case AnimatedProperty::Red:
        case AnimatedProperty::Green:
        case AnimatedProperty::Blue:
            break;
    }
    target.set(info_.property, v);
}

// Turns a running value into a frame index from 0 up, wrapping round in both directions: with 4
// frames, 5 becomes 1 and -1 becomes 3.
void Animator::writeFrame(Object& target, double v) const {
    double k = std::floor(v);
    // Rising to a whole end value: the frame shown last is the one below the border.
    if (ended_ && k == v && v > offset_) k -= 1;
    double frames = frames_ > 0 ? frames_ : std::max(1.0, target.number("frames", 1));
    double index = k - frames * std::floor(k / frames);
    target.set("frame", index);
}

// --- Time ---

void Animator::onCreated(const Table&) {
    created_ = true;
    Object* target = parent();
    // Must come before the amplitude default below, which takes the frame count so that one period
    // runs through all the frames.
    if (info_.target == AnimatedProperty::Frame && frames_ <= 0)
        frames_ = std::max(1.0, std::floor(target->number("frames", 1)));
    if (!offset_given_) offset_ = currentValue(*target);
    if (!amplitude_given_ && info_.target == AnimatedProperty::Frame) amplitude_ = frames_;
    // Negative periods never end, so a custom function runs on unless it was given a length.
    if (custom_ && !periods_given_) periods_ = -1;
    // A timer set beforehand starts the animator part of the way in: speed 2 and timer 0.5 begin
    // at phase 1.
    phase_ = speed_ * timer_;
    run_time_ = timer_;
    delay_left_ = delay_;
    startTicking();
    // While the delay lasts nothing is written, so the parent keeps its own value until tick has
    // used the delay up.
    if (delay_left_ > 0) return;
    if (phaseAtEnd()) {
        phase_ = periods_;
        // Already at the end when made. The event is left to the next tick rather than raised
        // during creation.
        ended_ = end_pending_ = true;
    }
    if (!custom_) write(*target);
}

void Animator::tick(const Tick& tick) {
    Object::tick(tick);  // its own tweens, if code gave it any
    // Stands before the checks for enabled and paused, so a waiting event is raised even then.
    if (end_pending_) {
        end_pending_ = false;
        raise("AnimationEnded");  // last: the handler may destroy this animator
        return;
    }
    Object* target = parent();
    if (ended_ || !enabled() || !target) return;
    // The pause is asked of the object being driven, not of the animator.
    if (tick.holders_present && target->heldByPause(tick.program_paused)) return;
    double dt = tick.dt;
    if (delay_left_ > 0) {
        delay_left_ -= dt;
        if (delay_left_ > kEpsilon) return;
        // With 0.01 left of the delay and a frame of 0.016, the phase runs for 0.006. The limit of
        // 0 covers a remainder within kEpsilon, which would otherwise give a negative step.
        dt = std::max(0.0, -delay_left_);  // the rest of the frame runs the phase
        delay_left_ = 0;
    }
    advancePhase(dt);
    // Comes before the event, so that a handler finds the final value in place.
    write(*target);
    if (ended_) raise("AnimationEnded");
}

void Animator::advancePhase(double dt) {
    run_time_ += dt;
    // Uses the speed from before this step, so the next line must stay after it. Speed 1 and
    // acceleration 2 over 0.5 add 0.5 + 0.25 to the phase and leave the speed at 2.
    phase_ += speed_ * dt + acceleration_ * dt * dt / 2;
    speed_ += acceleration_ * dt;
    if (phaseAtEnd()) {
        // Drops the overshoot, so the last value belongs to the exact end whatever the frame
        // length.
        phase_ = periods_;
        ended_ = true;
    }
}

// Negative periods mean no end, while 0 periods are over at phase 0.
bool Animator::phaseAtEnd() const {
    return periods_ >= 0 && phase_ >= periods_ - kEpsilon;
}

// Moves a created animator to a time and drops what is left of its delay. Going back before the
// end lets an ended animator run again.
void Animator::setTimer(double t) {
    run_time_ = t;
    phase_ = speed_ * t;
    delay_left_ = 0;
    bool was_ended = ended_;
    ended_ = phaseAtEnd();
    if (ended_) phase_ = periods_;
    // Only the change from running to ended queues an event; setting an ended animator to its end
    // again queues none.
    end_pending_ = ended_ && !was_ended;
}

// --- Properties ---

bool Animator::getOwn(std::string_view name, Value& out) const {
    if (name == "func")
        out = func_name_.empty() ? Value() : Value(func_name_);
    else if (name == "custom_func")
        out = custom_name_.empty() ? Value() : Value(custom_name_);
    else if (name == "periods")
        out = periods_;
    else if (name == "offset")
        out = offset_;
    else if (name == "amplitude")
        out = amplitude_;
    else if (name == "speed")
        out = speed_;
    else if (name == "acceleration")
        out = acceleration_;
    else if (name == "delay")
        out = delay_;
    else if (name == "timer")
        out = created_ ? run_time_ : timer_;
    else if (name == "multiplier")
        out = multiplier_;
    else if (name == "phase")
        out = phase_;
    else if (name == "ended")
        out = ended_;
    else if (name == "frames" && info_.target == AnimatedProperty::Frame)
        out = frames_;
    else
        return false;
    return true;
}

bool Animator::setOwn(std::string_view name, const Value& value) {
    // These names are accepted until onCreated has run and are an error afterwards.
    if (std::find(kCreationOnly.begin(), kCreationOnly.end(), name) != kCreationOnly.end()) {
        if (created_)
            throw ScriptError("property " + quoted(name) + " of animator " + quoted(fullName()) +
                              " is set at creation only");
        return setAtCreation(name, value);
    }
    if (name == "offset") {
        offset_ = requireNumber(name, value);
        // Tells onCreated to keep this value instead of taking the parent's current one.
        offset_given_ = true;
    } else if (name == "amplitude") {
        amplitude_ = requireNumber(name, value);
        amplitude_given_ = true;
    } else if (name == "speed") {
        // May change during a run; the phase goes on from where it is at the new rate.
        speed_ = requireNumber(name, value);
    } else if (name == "timer") {
        double t = requireNumber(name, value);
        if (created_)
            setTimer(t);
        else
            timer_ = t;
    } else if (name == "frames" && info_.target == AnimatedProperty::Frame) {
        // Whole and at least 1, since writeFrame divides by it: 3.7 becomes 3 and 0 becomes 1.
        frames_ = std::max(1.0, std::floor(requireNumber(name, value)));
    } else if (name == "phase" || name == "ended") {
        throw ScriptError("property " + quoted(name) + " of an animator cannot be set");
    } else {
        return false;
    }
    return true;
}

// Expects only names from kCreationOnly: the last branch takes whatever is left as the multiplier,
// so a name added to that list needs a branch of its own here.
bool Animator::setAtCreation(std::string_view name, const Value& value) {
    if (name == "func") {
        if (value.isNil()) return true;
        std::string text = value.isText() ? std::string(value.asText()) : value.toString();
        auto it = std::find_if(kFuncs.begin(), kFuncs.end(),
                               [&](const FuncName& f) { return f.name == text; });
        if (it == kFuncs.end())
            throw ScriptError("unknown animator function " + quoted(text) +
                              ": \"sine\", \"linear\", \"saw\" or \"sine_abs\"");
        func_ = it->func;
        func_name_ = text;
    } else if (name == "custom_func") {
        std::string text = value.toString();
        // Looked up at once, so the function must be registered before an animator names it.
        custom_ = tree().animatorFunction(text);
        if (!custom_) throw ScriptError("no animator function " + quoted(text) + " is registered");
        custom_name_ = text;
    } else if (name == "periods") {
        periods_ = requireNumber(name, value);
        periods_given_ = true;
    } else if (name == "acceleration") {
        acceleration_ = requireNumber(name, value);
    } else if (name == "delay") {
        delay_ = std::max(0.0, requireNumber(name, value));
    } else {
        multiplier_ = requireNumber(name, value);
    }
    return true;
}

// Adds the animator's settable properties to the base list, the two function names only when
// given. "phase" and "ended", which setOwn refuses, are not listed.
std::vector<std::string> Animator::propertyNames() const {
    std::vector<std::string> names = Object::propertyNames();
    if (!func_name_.empty()) names.emplace_back("func");
    if (!custom_name_.empty()) names.emplace_back("custom_func");
    for (const char* own : {"periods", "offset", "amplitude", "speed", "acceleration", "delay",
                            "timer", "multiplier"})
        names.emplace_back(own);
    if (info_.target == AnimatedProperty::Frame) names.emplace_back("frames");
    return names;
}

// --- Kinds and queries ---

void registerAnimatorKinds(ObjectTree& tree) {
    for (const AnimatorKind& info : kKinds) {
        // The capture refers to the row in kKinds itself. Looping over copies would leave the
        // factories with a dead reference.
        tree.registerKind(std::string(info.type), [&info](ObjectTree& t, const std::string& kind) {
            return std::make_shared<Animator>(t, kind, info);
        });
    }
}

std::vector<Animator*> animatorsOf(const Object& object) {
    std::vector<Animator*> out;
    for (const std::shared_ptr<Object>& child : object.children())
        if (auto* animator = dynamic_cast<Animator*>(child.get())) out.push_back(animator);
    return out;
}

// Tweens count as well as animator children, and an ended animator counts for as long as it stays
// a child.
bool hasAnimators(const Object& object) {
    const TweenSet* tweens = object.tweens();
    if (tweens && !tweens->empty()) return true;
    return std::any_of(object.children().begin(), object.children().end(),
                       [](const std::shared_ptr<Object>& c) {
                           return dynamic_cast<const Animator*>(c.get()) != nullptr;
                       });
}

bool isAnimating(const Object& object) {
    if (isTweening(object)) return true;
    return std::any_of(object.children().begin(), object.children().end(),
                       [](const std::shared_ptr<Object>& c) {
                           auto* animator = dynamic_cast<const Animator*>(c.get());
                           return animator && animator->running();
                       });
}

// False for an object that has no animators, not only for one still moving.
bool allAnimatorsEnded(const Object& object) {
    return hasAnimators(object) && !isAnimating(object);
}

void destroyAnimators(Object& object) {
    // Walks a list collected beforehand, so destroying an animator can't disturb a walk over the
    // children. The object's tweens are left alone.
    for (Animator* animator : animatorsOf(object)) animator->destroy();
}

}  // namespace platform
