/*
 * Each slide first raises the shared motion count and clears the pane's animators, then attaches
 * new ones for alpha and y. The count lets a callback left over from an earlier slide see that it
 * is outdated. Copies of a SlidingPane share one count, as it sits behind a shared pointer.
 */
#include "game/foundation/objects/sliding_pane.h"

#include "game/core/event_helpers.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/animator_control.h"
#include "platform/object.h"

namespace {

using platform::Table;
using platform::Value;

void bounceWhenSettled(platform::Object& pane, const SlidingPane& slide) {
    // The count is kept by value and compared when the animation ends: if slide 3 is overtaken by
    // slide 4, its callback finds 4 and does nothing.
    const int motion = *slide.motion;
    std::shared_ptr<int> counter = slide.motion;
    platform::ObjectRef ref = pane.ref();
    const double y = slide.normal_y;
    event::animationCallback(ref, [ref, counter, motion, y] {
        if (*counter != motion || !ref) return;
        Table bounce{{1, Value(ref)}, {"func", "sine"},   {"periods", 1}, {"amplitude", -10},
                     {"speed", 4},    {"multiplier", -1}, {"offset", y}};
        attachMoverY(bounce);
    });
}

}  // namespace

void slidePaneIn(platform::Object& pane, const SlidingPane& slide) {
    ++*slide.motion;
    destroyObjectAnimators(pane);
    // Read before the new mover is attached; a pane already in place gets no bounce.
    const bool resting = pane.y() == slide.normal_y;
    sinFader(pane, 255, 4);
    sinMoveY(pane, slide.normal_y, 4);
    if (!resting) bounceWhenSettled(pane, slide);
}

void slidePaneOut(platform::Object& pane, const SlidingPane& slide, bool immediate, double bottom,
                  double fall) {
    ++*slide.motion;
    destroyObjectAnimators(pane);
    if (immediate) {
        pane.setAlpha(0);
        pane.setPosition(pane.x(), bottom);
    } else {
        if (pane.alpha() == 255) pane.setAlpha(254);  // not fully shown from now on
        Table drop{{1, Value(pane.ref())},
                   {"offset", slide.normal_y},
                   {"amplitude", fall},
                   {"speed", 0},
                   {"acceleration", 4}};
        attachMoverY(drop);
    }
    sinFader(pane, 0, 4);
}
