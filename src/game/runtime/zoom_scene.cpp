/*
 * Offers close-up zooms during a scene's build and answers for the one that is open.
 * genZoomSceneOpen wraps a click handler that remembers the scene view and runs _zoomSceneOpen; a
 * rebuild needs no click and reopens the zoom named in the state. Closing goes through the hotspot
 * under kCloseColor, where bindCloseAction puts _zoomSceneClose together with the zoom's options.
 * initZoomSceneConfig has to run before the first open, since the frame and button images are
 * empty until then.
 */
#include "game/runtime/zoom_scene.h"

#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/core/ui_state.h"
#include "game/foundation/objects/scene_action.h"
#include "game/foundation/objects/scene_focus.h"
#include "game/foundation/util/content_uses.h"
#include "game/foundation/util/device.h"
#include "game/runtime/zoom_manager.h"
#include "game/runtime/zoom_scene_internal.h"
#include "platform/animator.h"

namespace zoom_scene {

using platform::Value;

namespace detail {

// The returned pointer owns nothing, so use it at once and look it up again after a scene change.
platform::Object* sceneRoot(const char* key) {
    platform::Scene* scene = game::platform().scenes.current();
    if (!scene) return nullptr;
    platform::ObjectRef root = scene->ns().get(key).asObject();
    return root ? root.get() : nullptr;
}

platform::Object& overlayRoot() {
    platform::Object* overlay = sceneRoot("secondary_root_object");
    return overlay ? *overlay : sceneParentRoot();
}

bool isMobile() {
    return game::platform().device.idiom() == "mobile";
}

bool isMinizoom(const std::string& image) {
    return image.starts_with("minizoom_");
}

void bindCloseAction(const ZoomSceneExtra& extra) {
    // The options are captured by copy, because the click comes after the build that passed them
    // has returned.
    auto close_now = [extra](const Value&) -> Value {
        // With an item selected the click is meant for the item, not for the zoom.
        if (game::platform().inventory.selected().empty()) _zoomSceneClose(extra);
        return Value();
    };
    ActionList list{genExecute(close_now)};
    bindColorHotspot(
        kCloseColor,
        genMultiple(std::move(list), platform::tbl({{"cursor", "none"}, {"allow_items", 0}})));
}

// True means that a handler ran, not that the zoom closed: with an item selected the handler does
// nothing, and close then logs nothing either.
bool runCloseAction() {
    platform::Scene* scene = game::platform().scenes.current();
    std::shared_ptr<platform::Hotspot> action = scene ? scene->hotspot(kCloseColor) : nullptr;
    if (!action || !action->handler) return false;
    std::function<bool()> handler = action->handler;  // it may unbind itself
    handler();
    return true;
}

}  // namespace detail

using namespace detail;

namespace {

// The open handler of a zoom colour.
void openByClick(const std::string& image, const BodyCallback& body, double origin_x,
                 double origin_y, const ZoomSceneExtra& extra) {
    if (zoomManager::state().forceSceneZoomDisable || isZoomSceneAnimating()) return;
    // The view must be remembered first: _zoomSceneOpen may move it to 0, 0 at scale 1, and the
    // close would then return to that.
    rememberZoomAndPanBeforeZoomSceneOpen();
    ui_state::closeCombiner();
    _zoomSceneOpen(image, body, true, origin_x, origin_y, extra);
}

// The action options of the open: a copy of the extra's own (a text is a sound), with
// items allowed and kept; genMultiple adds the cursor "look".
platform::TablePtr openOptions(const ZoomSceneExtra& extra) {
    auto options = std::make_shared<platform::Table>();
    if (const platform::TablePtr& given = extra.action.asTable())
        *options = *given;
    else if (extra.action.isText())
        options->set("sound", extra.action);
    options->set("allow_items", ITEMS_ALLOWED);
    return options;
}

// A finished zoom that is still open: closes itself after a short while, the scene
// locked meanwhile.
void closeFinishedZoom(const ZoomSceneParams& params) {
    // With the default speed of 2.5 the lock gets 3 / 2.5 = 1.2 and the delay 2 / 2.5 = 0.8, so
    // the lock outlasts the wait. An override is divided by the speed too: 5 gives a delay of 2.
    const Config& c = state().config;
    resetZoomOutParams();
    event::safeLock(3 / c.appear_speed);
    double delay = params.close_delay_override.value_or(2) / c.appear_speed;
    event::EventPtr closing =
        event::genDelayedEvent({.f = [](event::Params&) { close(); }, .delay = delay});
    closing->type = event::EventType::scene;
    event::addUpdateEvent(closing);
}

}  // namespace

std::shared_ptr<SceneAction> genZoomSceneOpen(const ZoomSceneParams& params,
                                              BodyCallback body_callback, double origin_x,
                                              double origin_y, const ZoomSceneExtra& extra) {
    content_uses::report(content_uses::Kind::zoom, "", params.image);
    // The empty test keeps a nameless picture from matching the empty name that stands for no
    // zoom.
    const bool active = !params.image.empty() && state().ACTIVE_ZOOM_SCENE == params.image;
    if (active) ++state().active_offers;
    // A rebuild shows the open zoom in its new state, whatever the condition says.
    if (active) _zoomSceneOpen(params.image, body_callback, false, origin_x, origin_y, extra);
    if (params.condition.value_or(true)) {
        platform::TablePtr options = openOptions(extra);
        Value sound = options->get("sound");
        // The callback is moved away here, so the reopening above, which still needs it, has to
        // come first.
        auto open = [image = params.image, body = std::move(body_callback), origin_x, origin_y,
                     extra](const Value&) -> Value {
            openByClick(image, body, origin_x, origin_y, extra);
            return Value();
        };
        ActionList list{genExecute(open, Value(), sound)};
        return genMultiple(std::move(list), Value(options));
    }
    // The reopening above has bound the close action that the delayed close will run.
    if (active) closeFinishedZoom(params);
    return nullptr;
}

bool isZoomActive() {
    const State& s = state();
    // The name can outlast the container across a scene change, and the container outlasts the
    // name during the closing fade, so both are tested.
    return !s.ACTIVE_ZOOM_SCENE.empty() && s.zoomContainer;
}

bool isZoomSceneAnimating() {
    State& s = state();
    if (!s.zoomContainer) return false;
    // The container stays in the state while it fades out, so a closing zoom counts too and
    // openByClick refuses clicks until the fade ends.
    return platform::isAnimating(*s.zoomContainer) ||
           (s.zoomFader && platform::isAnimating(*s.zoomFader));
}

bool isCloseSuspended() {
    platform::Scene* scene = game::platform().scenes.current();
    return !state().ACTIVE_ZOOM_SCENE.empty() && !(scene && scene->hotspot(kCloseColor));
}

bool canCloseZoomScene() {
    if (!ui_state::sceneInteractable()) return false;
    platform::ObjectRef button = state().closeButton;
    if (!button) button = game::platform().tree.findRef("ui.zoom_cancel_button");
    return button && button->visible();
}

platform::ObjectRef getActiveZoomBackground() {
    platform::ObjectRef container = state().zoomContainer;
    if (!container) return {};
    // The close finds the picture through this name as well, so it must match the one
    // createZoomScene gives.
    platform::Object* picture = container->child("zoom_background");
    return picture ? picture->ref() : platform::ObjectRef();
}

platform::ObjectRef getActiveZoomContainer() {
    return state().zoomContainer ? state().zoomContainer : platform::ObjectRef();
}

const std::string& activeZoomScene() {
    return state().ACTIVE_ZOOM_SCENE;
}

void close() {
    if (!runCloseAction()) game::platform().log.info("attempt to close an inactive zoom scene");
}

void clearActiveZoomScene() {
    state().ACTIVE_ZOOM_SCENE.clear();
}

void setActiveZoomScene(const std::string& image) {
    state().ACTIVE_ZOOM_SCENE = image;
}

void rememberZoomAndPanBeforeZoomSceneOpen() {
    platform::Object& view = sceneParentRoot();
    State& s = state();
    s.beforezoom_x = view.x();
    s.beforezoom_y = view.y();
    s.beforezoom_scaleX = view.scaleX();
    s.beforezoom_scaleY = view.scaleY();
}

void resetZoomOutParams() {
    State& s = state();
    // Set rather than emptied: the close moves the view back only when all four values are there.
    s.beforezoom_x = 0;
    s.beforezoom_y = 0;
    s.beforezoom_scaleX = 1;
    s.beforezoom_scaleY = 1;
}

void initZoomSceneConfig() {
    Config& c = state().config;
    // The defaults come first because the delay is derived from the speed: 1 / 2.5 + 0.1 = 0.5.
    c = Config{};
    const std::string prefix = ui::hopaUI::getHopaUiTexturePrefix();
    c.restore_zoom_delay = 1 / c.appear_speed + 0.1;
    c.large_zoom_frame = prefix + "frame_standard";
    c.small_zoom_frame = prefix + "miniframe";
    c.zoom_close_btn_image = prefix + "button_cancel";
    c.zoom_close_btn_pushed_image = prefix + "button_cancel";
}

}  // namespace zoom_scene

namespace zoom_scene {

State& state() {
    return game::current().state<State>();
}

}  // namespace zoom_scene
