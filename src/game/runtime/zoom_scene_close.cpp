// The close of a zoom scene: a close that may be held back, the fly-back, the return of
// the scene view and the end of the container.

#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/core/ui_state.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/scene_focus.h"
#include "game/runtime/zoom_manager.h"
#include "game/runtime/zoom_scene.h"
#include "game/runtime/zoom_scene_internal.h"
#include "platform/animator.h"
#include "platform/tweens.h"

namespace zoom_scene {

using namespace detail;
using platform::Object;
using platform::ObjectRef;

namespace {

// The destructor of an animation watch, as a scene event: it goes with a reset or a
// scene change and takes the object with it.
void destroyAfterFade(const ObjectRef& object, const std::string& name = "") {
    event::EventPtr watch = event::getAnimationDestructor({.animated_object = object});
    watch->name = name;
    watch->type = event::EventType::scene;
    event::addUpdateEvent(watch);
}

bool allRemembered(const State& s) {
    return s.beforezoom_x && s.beforezoom_y && s.beforezoom_scaleX && s.beforezoom_scaleY;
}

void restoreSceneView() {
    State& s = state();
    const Config& c = s.config;
    if (game::platform().scenes.isLocked()) {
        zoomSceneViewOut(c.restore_scene_zoom_speed);
    } else if (allRemembered(s)) {
        Object& view = sceneParentRoot();
        platform::stopTweens(view);
        platform::destroyAnimators(view);
        sinMoveX(view, *s.beforezoom_x, c.restore_scene_zoom_speed);
        sinMoveY(view, *s.beforezoom_y, c.restore_scene_zoom_speed);
        sinScaleX(view, *s.beforezoom_scaleX, c.restore_scene_zoom_speed);
        sinScaleY(view, *s.beforezoom_scaleY, c.restore_scene_zoom_speed);
        s.beforezoom_x.reset();
        s.beforezoom_y.reset();
        s.beforezoom_scaleX.reset();
        s.beforezoom_scaleY.reset();
    }
    if (Object* primary = sceneRoot("root_object")) {
        sinScaleX(*primary, 1, c.root_zoom_speed);
        sinScaleY(*primary, 1, c.root_zoom_speed);
    }
}

// Holds the close back when the closing callback asks for it: the close action goes (the
// close is suspended) and the close runs again later, within this scene only.
bool holdBack(const ZoomSceneExtra& extra) {
    if (!extra.closing_callback || extra.force_close_delay.value_or(0) == -1) return false;
    const bool held = extra.closing_callback(extra.closing_params);
    if (!held || !extra.force_close_delay) return false;
    ZoomSceneExtra again = extra;
    again.force_close_delay = -1;
    if (platform::Scene* scene = game::platform().scenes.current())
        scene->bindHotspot(kCloseColor, nullptr);
    game::platform().scenes.delayedCall(
        *extra.force_close_delay, [again] { _zoomSceneClose(again); },
        platform::SceneManager::CallKind::Scene);
    return true;
}

}  // namespace

void zoomCloseAnim(Object& container, Object& zoom_background) {
    State& s = state();
    const Config& c = s.config;
    if (s.zoomFader) sinFader(*s.zoomFader, 0, c.appear_speed);
    sinFader(container, 0, c.main_fade_in_speed, 0.25);
    platform::moveTo(zoom_background, s.origin_x - zoom_background.w() / 2,
                     s.origin_y - zoom_background.h() / 2, c.appear_speed);
    platform::scaleTo(zoom_background, 0, 0, c.appear_speed);
    event::delayedEvent(
        [] {
            if (Object* primary = sceneRoot("root_object")) {
                primary->set("pivot_x", 0);
                primary->set("pivot_y", 0);
            }
        },
        c.restore_zoom_delay);
}

void _zoomSceneClose(const ZoomSceneExtra& extra) {
    State& s = state();
    platform::Platform& p = game::platform();
    if (holdBack(extra)) {
        ui_state::cancelHintAnimation();
        return;
    }
    ui_state::cancelHintAnimation();
    ObjectRef container = s.zoomContainer;
    if (!container) return;
    container->set("hit_test", "disabled_recursive");
    if (ObjectRef picture = getActiveZoomBackground()) zoomCloseAnim(*container, *picture);
    if (ObjectRef bar_button = p.tree.findRef("ui.zoom_cancel_button")) {
        sinFader(*bar_button, 0, s.config.main_fade_in_speed);
        destroyAfterFade(bar_button);
    }
    if (extra.close_callback) extra.close_callback(extra.close_params);
    restoreSceneView();
    if (platform::Scene* scene = p.scenes.current()) scene->bindHotspot(kCloseColor, nullptr);
    s.ACTIVE_ZOOM_SCENE.clear();
    zoomManager::set();
    if (event::exists(kDestructorName)) event::destroy(kDestructorName);
    // The container stays known until it is gone: a new open waits for its fade to end.
    destroyAfterFade(container, kDestructorName);
    s.closeButton = {};
    p.sounds.play("ui.zoomClose");
}

}  // namespace zoom_scene
