/*
 * Moves the scene's container between an upper and a lower vertical position and keeps a flag in
 * the chapter namespace that says which of the two holds. place() restores the position from that
 * flag at once, while panUp() and panDown() run start() and then settle() in a Sequence that ends
 * by unlocking. The flag is written in mark() alone, which also swaps the visibility of the two
 * amp objects, so flag and regions change together.
 */
#include <cmath>

#include "game/chapters/chapter1/scenes/back_alley.h"
#include "game/core/game.h"
#include "game/gameplay/hint_guided.h"
#include "game/gameplay/hint_system.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/kit.h"
#include "platform/animator.h"

namespace chapter1::back_alley {

namespace {

using platform::ObjectRef;

constexpr const char* kLeftUp = "backalley_scene_up";  // chapter namespace
constexpr double kPanSpeed = 0.5;
// A pan may end a fraction off its position; the question allows half a unit.
constexpr double kTolerance = 0.5;

void quietHints() {
    hint::hideAnyHintArrows();
    hint::cancelHintAnimation();
}

}  // namespace

bool leftUp() {
    return game::platform().scenes.chapterNamespace("chapter1").get(kLeftUp).truthy();
}

void Pan::place() const {
    // The branch for the lower position only marks, so the container has to be put at the bottom
    // here first.
    if (container_) container_->setPosition(container_->x(), bottom_y_);
    if (leftUp())
        panUp(true);
    else
        mark(false);
}

bool Pan::standsAt(double y) const {
    return container_ && !platform::isAnimating(*container_) &&
           std::abs(container_->y() - y) <= kTolerance;
}

// The pan regions and the flag: the view is going up (or down).
void Pan::mark(bool up) const {
    game::platform().scenes.chapterNamespace("chapter1").set(kLeftUp, up);
    if (amp_up_) amp_up_->set("visible", !up);
    if (amp_down_) amp_down_->set("visible", up);
}

ObjectRef Pan::start(bool up) const {
    quietHints();
    if (zoom_scene::isZoomActive()) zoom_scene::close();
    // Flag and regions name the target before the move starts, even when there is nothing left to
    // move.
    mark(up);
    if (!container_ || standsAt(up ? kTopY : bottom_y_)) return {};
    return sinMoveY(*container_, up ? kTopY : bottom_y_, kPanSpeed);
}

void Pan::settle(bool up) const {
    if (container_) container_->setPosition(container_->x(), up ? kTopY : bottom_y_);
}

void Pan::panUp(bool immediate) const {
    if (immediate) {
        quietHints();
        mark(true);
        settle(true);
        return;
    }
    // The steps run after this call returns, so they hold a copy of the Pan.
    Pan pan = *this;
    scenekit::Sequence()
        .play([pan] { return pan.start(true); })
        .then([pan] { pan.settle(true); })
        .unlock();
}

void Pan::panDown() const {
    Pan pan = *this;
    scenekit::Sequence()
        .play([pan] { return pan.start(false); })
        .then([pan] { pan.settle(false); })
        .unlock();
}

}  // namespace chapter1::back_alley
