#pragma once
// Built-in tweens: move, scale or fade an object to a target, besides its animators.
//
// Decisions:
// - `speed` is the share of the way covered per second, as the game's presets count it: a
//   tween at speed s takes 1/s seconds whatever the distance, moving evenly, and ends on
//   the target exactly. A speed of 0 or less puts the object on the target at once.
// - One tween of each kind per object: a new move replaces the running move and starts
//   from where the object stands.
// - A finished tween stays recorded as ended until stopTweens() or a new tween of its kind,
//   so that "has animators" and "all animators ended" (animator.h) see it.
// - Tweens start moving at the frame after the one that started them and stand still
//   inside a paused pausable object, as animators do.

#include <cstdint>
#include <vector>

namespace platform {

class Object;

class TweenSet {
public:
    enum class Kind { Move, Scale, Fade };

    // From the two values given to the two targets (alpha uses the first of each);
    // `advance` is the tree's advanceCount() at the start.
    void start(Kind kind, double from_a, double from_b, double to_a, double to_b, double speed,
               std::uint64_t advance);
    void stop() { tweens_.clear(); }
    bool running() const;  // one has not ended
    bool empty() const { return tweens_.empty(); }
    // Moves the running ones by dt and writes them to the object, but for those started
    // during the advance under way.
    void advance(Object& object, double dt, std::uint64_t advance);

private:
    struct Tween {
        Kind kind;
        double from[2];
        double to[2];
        double speed;
        double progress;  // 0..1
        std::uint64_t started;
    };
    std::vector<Tween> tweens_;
};

void moveTo(Object& object, double x, double y, double speed);
void scaleTo(Object& object, double scale_x, double scale_y, double speed);
void fadeTo(Object& object, double alpha, double speed);
// Ends every tween of the object where it stands.
void stopTweens(Object& object);
bool isTweening(const Object& object);

}  // namespace platform
