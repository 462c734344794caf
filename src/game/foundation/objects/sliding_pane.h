#pragma once
// A bar that slides in from the bottom of the screen and out again (the dialogue pane, the
// minigame frame): in, it fades to 255 at speed 4 and moves to its resting y, bouncing once
// when it came from elsewhere; out, it falls from its resting y, speeding up, while it
// fades to 0 at speed 4, or leaves at once.

#include <memory>

namespace platform {
class Object;
}

struct SlidingPane {
    double normal_y = 0;  // the resting y
    std::shared_ptr<int> motion =
        std::make_shared<int>(0);  // counts slides: a stale end does not bounce
};

void slidePaneIn(platform::Object& pane, const SlidingPane& slide);
// At once: alpha 0 and y = `bottom`. Else a fall by `fall` from the resting y.
void slidePaneOut(platform::Object& pane, const SlidingPane& slide, bool immediate, double bottom,
                  double fall);
