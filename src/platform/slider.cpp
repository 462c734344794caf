/*
 * Turns a click's place into progress: 50 along a 200-wide track gives 0.25, and a track without
 * width gives 0.
 */
#include "platform/slider.h"

#include <algorithm>

namespace platform {

void Slider::onClick(Point top) {
    if (!enabled()) return;
    const double at = w() > 0 ? fromTop(top).x / w() : 0;
    const double progress = std::clamp(at, 0.0, 1.0);
    set("progress", progress);
    raise("Slide", {progress});
    Object::onClick(top);
}

}  // namespace platform
