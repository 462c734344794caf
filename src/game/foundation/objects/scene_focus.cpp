/*
 * Moves and scales the scene's panned root by tweens, and every move here finds that root through
 * `sceneParentRoot`. The focus move holds the scene lock until its animation ends; the zoom-out
 * takes no lock.
 */
#include "game/foundation/objects/scene_focus.h"

#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/foundation/objects/animation_presets.h"
#include "platform/animator.h"
#include "platform/tweens.h"

platform::Object& sceneParentRoot() {
    // Falls through to the tree's scene root when there is no scene, the field holds no object, or
    // the object it refers to is gone.
    if (platform::Scene* scene = game::platform().scenes.current())
        if (platform::ObjectRef r = scene->ns().get("parent_root_object").asObject())
            if (r.get()) return *r.get();
    return game::platform().tree.sceneRoot();
}

void zoomSceneViewOut(double speed) {
    platform::Object& root = sceneParentRoot();
    platform::moveTo(root, 0, 0, speed);
    platform::scaleTo(root, 1, 1, speed);
}

void smoothFocusTo(double x, double y, double scale, double acceleration,
                   std::function<void()> callback) {
    // Must be read before `lock()`; afterwards the scene would count as locked already and
    // `finish` would never unlock it.
    bool was_unlocked = !game::platform().scenes.isLocked();
    game::platform().scenes.lock();
    platform::Object& root = sceneParentRoot();
    sinMoveX2(root, x, acceleration);
    sinMoveY2(root, y, acceleration);
    sinScaleX2(root, scale, acceleration);
    sinScaleY2(root, scale, acceleration);
    auto finish = [was_unlocked, callback = std::move(callback)] {
        if (was_unlocked) game::platform().scenes.unlock();
        if (callback) callback();
    };
    // When nothing is animating there is no end to wait for, so the unlock and the callback happen
    // at once.
    if (platform::isAnimating(root))
        event::animationCallback(root.ref(), finish);
    else
        finish();
}

void disableSceneZoomIn() {
    zoomSceneViewOut(4);
    // The scene is looked up when the delayed call runs, so no scene pointer is held between
    // frames.
    game::platform().scenes.delayedCall(0, [] {
        if (platform::Scene* scene = game::platform().scenes.current())
            scene->hooks.max_zoom_scale.reset();
    });
}
