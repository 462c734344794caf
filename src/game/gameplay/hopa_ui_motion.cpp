// Showing and hiding the bar: a slide on the normal interface, a dimming on the vertical one.
#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/animator_control.h"
#include "game/gameplay/hint_system.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/sparkles.h"
#include "platform/tweens.h"

namespace ui::hopaUI {

namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Value;

constexpr double kBounceAmplitude = -10;
constexpr double kInstantFadeSpeed = 2000;

void onNextFrame(std::function<void()> fn) {
    game::platform().scenes.delayedCall(0, std::move(fn));
}

// The walk icons come back with the bar when the player keeps them on.
void scheduleWalkHints() {
    // The setting and the scene lock are read now, not when the deferred call runs a frame later.
    platform::Platform& p = game::platform();
    if (p.variables.getNumber("walk_hints_enabled") == 1 && !p.scenes.isLocked())
        onNextFrame([] { whint::createWalkHints(true); });
}

// Ends both kinds of motion this code starts, attached animators and tweens. Leaving either would
// let an old fall or fade work against the new one.
void stop(Object& object) {
    destroyObjectAnimators(object);
    platform::stopTweens(object);
}

// The sine is attached from an animation callback instead of at once, to keep it apart from the
// slide that showNormal has just started. The lambda holds its own ObjectRef, as it outlives this
// call.
void bounce(const ObjectRef& pane) {
    event::safeAnimationCallback(pane, [pane] {
        Value target(pane);
        platform::Table mover{{1, target},
                              {"func", "sine"},
                              {"amplitude", kBounceAmplitude},
                              {"speed", kSlideSpeed},
                              {"periods", 1},
                              {"multiplier", -1}};
        attachMoverY(mover);
    });
}

void showNormal(Object& pane) {
    const double normal_y = state().invPane_normal_y;
    platform::fadeTo(pane, 255, kSlideSpeed);
    // A pane already at its resting height only fades in, with no slide or bounce. That is also
    // the case after forceHide on a resting pane, which changes the alpha alone.
    if (pane.y() == normal_y) return;
    platform::moveTo(pane, pane.x(), normal_y, kSlideSpeed);
    bounce(pane.ref());
}

void hideNormal(Object& pane, bool immediate) {
    Object& bar = *state().root;
    if (immediate) {
        pane.setAlpha(0);
        // A y equal to the bar's height puts the pane at the bottom edge, so the next showNormal
        // finds it away from rest and slides it up.
        pane.setPosition(pane.x(), bar.h());
    } else {
        if (pane.alpha() == 255) pane.setAlpha(254);  // no longer visible from now on
        // The fall is measured from the recorded resting height, not from the current y, and
        // starts at speed 0, gathering pace through the acceleration.
        platform::Table fall{{1, Value(pane.ref())},           {"offset", state().invPane_normal_y},
                             {"amplitude", bar.h() - bar.y()}, {"speed", 0},
                             {"acceleration", kSlideSpeed},    {"periods", 1}};
        attachMoverY(fall);
    }
    onNextFrame([] { whint::destroyWalkHints(false); });
    platform::fadeTo(pane, 0, kSlideSpeed);
}

void showVertical(Object& pane) {
    pane.set("hit_test", "enabled");
    // hideVertical never touches the pane's own alpha, but forceHide sets it to 0, so it is
    // brought back here, at a much higher speed than the elements' fade is meant to have.
    platform::fadeTo(pane, 255, kInstantFadeSpeed);
    ObjectRef elements = obj("paneElements_vertical");
    platform::fadeTo(*elements, 255, kSlideSpeed);
}

void hideVertical(Object& pane, bool immediate) {
    // The dimmed bar stays on screen, so its pane and everything under it must stop taking the
    // pointer; showVertical turns this back on.
    pane.set("hit_test", "disabled_recursive");
    ObjectRef elements = obj("paneElements_vertical");
    // hide() has stopped only the pane's motions. A fade-in still running on the elements would
    // otherwise carry on over the dimming.
    stop(*elements);
    if (immediate)
        elements->setAlpha(kVerticalDimmedAlpha);
    else
        platform::fadeTo(*elements, kVerticalDimmedAlpha, kSlideSpeed);
}

}  // namespace

void show() {
    ObjectRef pane = state().pane;
    if (!pane) return;
    scheduleWalkHints();
    stop(*pane);
    if (state().vertical)
        showVertical(*pane);
    else
        showNormal(*pane);
}

void hide(bool immediate) {
    // Comes before the pane check, so the automatic hint is stopped even when no bar stands.
    hint::stopAutoShowGuidedHint();
    ObjectRef pane = state().pane;
    if (!pane) return;
    stop(*pane);
    if (state().vertical)
        hideVertical(*pane, immediate);
    else
        hideNormal(*pane, immediate);
}

// Blanks the pane without motion and leaves its y, its hit test and the walk icons as they are.
void forceHide() {
    ObjectRef pane = state().pane;
    if (!pane) return;
    stop(*pane);
    pane->setAlpha(0);
}

}  // namespace ui::hopaUI
