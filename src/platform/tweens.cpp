/*
 * Moves an object's position, scale or alpha evenly to a target over simulated time. The free
 * functions take the object's present values as the start and record a tween in its set. Later
 * calls of advance() raise the progress of each unfinished tween towards 1 and write the blended
 * values back to the object.
 */
#include "platform/tweens.h"

#include <algorithm>

#include "platform/object.h"
#include "platform/object_tree.h"

namespace platform {

namespace {

void writeValues(Object& object, TweenSet::Kind kind, double a, double b) {
    switch (kind) {
        case TweenSet::Kind::Move:
            object.setPosition(a, b);
            break;
        case TweenSet::Kind::Scale:
            object.setScale(a, b);
            break;
        case TweenSet::Kind::Fade:
            object.setAlpha(a);
            break;
    }
}

void startTween(Object& object, TweenSet::Kind kind, double from_a, double from_b, double to_a,
                double to_b, double speed) {
    object.tweenSet().start(kind, from_a, from_b, to_a, to_b, speed, object.tree().advanceCount());
    if (speed <= 0) writeValues(object, kind, to_a, to_b);  // at once, recorded as ended
}

}  // namespace

void TweenSet::start(Kind kind, double from_a, double from_b, double to_a, double to_b,
                     double speed, std::uint64_t advance) {
    // Ended tweens of the kind go too, so the set holds at most one per kind and no two write the
    // same property.
    std::erase_if(tweens_, [kind](const Tween& t) { return t.kind == kind; });
    // A speed of 0 or less is recorded at progress 1, so running() does not count it and advance()
    // passes over it.
    tweens_.push_back(
        Tween{kind, {from_a, from_b}, {to_a, to_b}, speed, speed > 0 ? 0.0 : 1.0, advance});
}

bool TweenSet::running() const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [](const Tween& t) { return t.progress < 1; });
}

void TweenSet::advance(Object& object, double dt, std::uint64_t advance) {
    for (Tween& tween : tweens_) {
        if (tween.progress >= 1 || tween.started == advance) continue;
        tween.progress += tween.speed * dt;
        // Simulated time is a sum of steps: within a hair of the end counts as the end.
        if (tween.progress > 1 - 1e-9) {
            tween.progress = 1;
            writeValues(object, tween.kind, tween.to[0], tween.to[1]);
            continue;
        }
        double p = tween.progress;
        // Worked out from the stored ends, so a value set elsewhere in between is written over.
        // From 10 to 30 at speed 2, a first dt of 0.1 gives progress 0.2 and writes 10 + 20 * 0.2
        // = 14.
        writeValues(object, tween.kind, tween.from[0] + (tween.to[0] - tween.from[0]) * p,
                    tween.from[1] + (tween.to[1] - tween.from[1]) * p);
    }
}

void moveTo(Object& object, double x, double y, double speed) {
    startTween(object, TweenSet::Kind::Move, object.x(), object.y(), x, y, speed);
}

void scaleTo(Object& object, double scale_x, double scale_y, double speed) {
    startTween(object, TweenSet::Kind::Scale, object.scaleX(), object.scaleY(), scale_x, scale_y,
               speed);
}

void fadeTo(Object& object, double alpha, double speed) {
    // The second pair is a filler: writeValues() passes on just the first value for a fade.
    startTween(object, TweenSet::Kind::Fade, object.alpha(), 0, alpha, 0, speed);
}

void stopTweens(Object& object) {
    if (TweenSet* set = object.tweens()) set->stop();
}

bool isTweening(const Object& object) {
    const TweenSet* set = object.tweens();
    return set && set->running();
}

}  // namespace platform
