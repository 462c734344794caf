#pragma once
// Animators: children of the object they drive (their parent), each driving one property
// of it over time. Created through ObjectTree::create(type, object, properties) once
// registerAnimatorKinds() ran; the type is what `type` and kind() report:
//
//   "AlphaChanger"  alpha          "FrameAnimation"  frame (the image frame shown)
//   "MoverX"        x              "MoverY"          y
//   "ScalerX"       scale_x        "ScalerY"         scale_y
//   "ResizerX"      w              "ResizerY"        h
//   "TileScrollerX" tile_scroll_x  "TileScrollerY"   tile_scroll_y (scroll of a tiled image)
//   "Rotator"       angle          "RedChanger", "GreenChanger", "BlueChanger": red, green, blue
//
// Value: offset + amplitude * d(phase) * f(phase), with f named by `func`:
//   "linear" (or none)  the phase itself
//   "sine"              sin(2 pi phase)
//   "saw"               phase - floor(phase): rises evenly from 0 to 1 in each period and
//                       jumps back (endless tiled scrolling)
//   "sine_abs"          |sin(pi phase)|: one hump from 0 up to 1 and back per period
// and d(phase) = max(0, 1 + multiplier * phase): the amplitude changes by `multiplier` of
// itself per period (-0.5 over 2 periods dies out at the end); without a multiplier d = 1.
//
// Time: once `delay` seconds have passed, the phase starts at speed * timer and grows by
// `speed` per second while `speed` grows by `acceleration` per second (integrated exactly,
// so the frame rate does not change where it stands). At phase = `periods` (default 1) the
// animator ends: the phase stays there, the value is written a last time and
// "AnimationEnded" is raised on the animator, once. A negative `periods` (-1) never ends.
// An ended animator stays a child of its object until destroyed.
//
// Writes: a fresh animator without delay writes its start value at once; then it writes
// once per frame from the frame after the one it was made in. A property the object does
// not hold reads as 0 (255 for red, green and blue).
//
// Properties: `func`, `custom_func`, `periods`, `acceleration`, `delay` and `multiplier` are
// set at creation only (a later write raises ScriptError); `offset`, `amplitude`, `speed`
// (the current speed), `timer` and `frames` any time; `enabled` false holds the animator
// where it is. Writing `timer` t puts the phase at speed * t, ends a delay and runs an ended
// animator again when the phase is below `periods`; reading it gives the running time
// (seconds run since the delay, the starting timer included). `phase` and `ended` are read
// only. Without `offset` the offset is the driven property's value when the animator is
// made, so an amplitude alone moves the value from where it stands; `amplitude` defaults to
// 0. Other names are kept as given.
//
// Custom animators: `custom_func` names a function registered on the tree
// (ObjectTree::registerAnimatorFunction), looked up once at creation; each frame it is
// called with the animator's full name and running time and its result is the value
// itself (offset, amplitude and multiplier do not apply). Without a given `periods` a
// custom animator runs for ever. It is first called at the first frame, not at creation.
//
// Frame animation: drives `frame` of its object, the frame index floor(value) wrapped into
// 0..frames-1, `frames` being the animator's, else the object's, else 1. `amplitude`
// defaults to `frames`, so a linear period shows every frame once. An ended animation stays
// on the last frame it showed (not on the border value just after it).
//
// Pause: an animator stands still, delay included, while its object lies inside a paused
// pausable object (pausable_object.h): one paused on its own or while the platform is
// paused. Animators outside pausable objects run on while the platform is paused, so the
// interface animates over a pause menu; one that drives the pausable object itself is not
// inside it and runs on.
//
// Queries on an object count its own animators (its direct animator children) and its
// tweens (tweens.h), not those of its children.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object.h"
#include "platform/object_tree.h"

namespace platform {

enum class AnimatedProperty {
    Alpha,
    Frame,
    X,
    Y,
    ScaleX,
    ScaleY,
    W,
    H,
    TileScrollX,
    TileScrollY,
    Angle,
    Red,
    Green,
    Blue
};

struct AnimatorKind {
    std::string_view type;      // "MoverX"
    std::string_view property;  // "x"
    AnimatedProperty target;
};

// Every kind, in the order of the table above.
const std::vector<AnimatorKind>& animatorKinds();

class Animator : public Object {
public:
    enum class Func { Linear, Sine, Saw, SineAbs };

    Animator(ObjectTree& tree, std::string kind, const AnimatorKind& info);

    const AnimatorKind& animatorKind() const { return info_; }
    double phase() const { return phase_; }
    double speed() const { return speed_; }
    double runningTime() const { return run_time_; }
    bool ended() const { return ended_; }
    // Counts for "is animating": enabled and not ended (waiting out its delay included).
    bool running() const { return !ended_ && enabled(); }
    // The value for the present phase (a custom animator calls its function).
    double value() const;

    std::vector<std::string> propertyNames() const override;
    bool containsLocal(Point) const override { return false; }

protected:
    bool getOwn(std::string_view name, Value& out) const override;
    bool setOwn(std::string_view name, const Value& value) override;
    void onCreated(const Table& properties) override;
    void tick(const Tick& tick) override;

private:
    bool setAtCreation(std::string_view name, const Value& value);
    void setTimer(double t);
    void advancePhase(double dt);
    bool phaseAtEnd() const;
    double currentValue(const Object& target) const;
    void write(Object& target) const;
    void writeFrame(Object& target, double v) const;

    const AnimatorKind& info_;
    bool created_ = false;
    Func func_ = Func::Linear;
    std::string func_name_;  // as given; "" when none
    std::string custom_name_;
    std::shared_ptr<const AnimatorFunction> custom_;
    double periods_ = 1;
    bool periods_given_ = false;
    bool offset_given_ = false;
    bool amplitude_given_ = false;
    double offset_ = 0;
    double amplitude_ = 0;
    double speed_ = 1;
    double acceleration_ = 0;
    double delay_ = 0;
    double delay_left_ = 0;
    double timer_ = 0;  // as given at creation
    double multiplier_ = 0;
    double frames_ = 0;  // 0: not given
    double phase_ = 0;
    double run_time_ = 0;
    bool ended_ = false;
    bool end_pending_ = false;  // ended outside a frame: the event comes with the next one
};

// Registers every animator kind with the tree.
void registerAnimatorKinds(ObjectTree& tree);

// The object's own animators, in child order.
std::vector<Animator*> animatorsOf(const Object& object);
// An animator or tween of the object, running or ended.
bool hasAnimators(const Object& object);
// An animator of the object that is running, or a running tween.
bool isAnimating(const Object& object);
// It has animators or tweens and none of them is running any more.
bool allAnimatorsEnded(const Object& object);
// Destroys the object's animators (its tweens stay: stopTweens).
void destroyAnimators(Object& object);

}  // namespace platform
