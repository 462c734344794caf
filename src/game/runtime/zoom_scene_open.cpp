// The open of a zoom scene: its geometry, its objects and its appear animation.

#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/ui_state.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/scene_focus.h"
#include "game/foundation/util/dev_log.h"
#include "game/runtime/zoom_manager.h"
#include "game/runtime/zoom_scene.h"
#include "game/runtime/zoom_scene_internal.h"
#include "platform/action_map.h"
#include "platform/error.h"
#include "platform/object_tree.h"
#include "platform/tweens.h"

namespace zoom_scene {

using namespace detail;
using platform::Object;
using platform::ObjectRef;
using platform::Table;

namespace {

constexpr double kViewportW = 1820;
constexpr double kViewportH = 1024;

double closeScale() {
    return isMobile() ? state().config.zoom_mobile_close_scale : 1;
}

// Stops what the hint system shows over the scene before the zoom covers it.
void quietHints() {
    ui_state::cancelHintAnimation();
    if (ObjectRef arrow = ui_state::guidedHintItemArrow()) sinFader(*arrow, 0, 4);
    if (ObjectRef arrow = ui_state::guidedHintArrow()) sinFader(*arrow, 0, 4);
}

// The small zoom's position, held inside the visible area on the scaled picture.
void clampSmallZoom(Geometry& g, double w, double h) {
    const Config& c = state().config;
    const double s = g.scale_x;
    // Scaling about the centre shifts the left edge by sx: at scale 1.37 a picture 400 wide
    // becomes 548 wide and starts 74 further left, so sx is -74.
    const double sx = (1 - s) * w / 2, sy = (1 - s) * h / 2;
    platform::Object& ui_root = game::platform().tree.root();
    // Half of what the root object leaves of the viewport: a root 1620 wide gives cx = 100.
    const double cx = (kViewportW - ui_root.w()) / 2, cy = (kViewportH - ui_root.h()) / 2;
    // With those numbers the least x is 30 + 74 + 100 = 204, which puts the scaled left edge at
    // 130, that is 30 inside the root.
    if (g.x + sx - cx < c.edge_left) g.x = c.edge_left - sx + cx;
    if (g.y + sy - cy < c.edge_top) g.y = c.edge_top - sy + cy;
    // The greatest x is 1790 - 548 + 74 - 100 = 1216, so the scaled right edge ends at 1690. This
    // test comes after the left one and wins when the picture is too wide for both margins; the
    // bottom wins over the top likewise.
    if (g.x + w * s + sx + cx > kViewportW - c.edge_right)
        g.x = kViewportW - c.edge_right - w * s - sx - cx;
    if (g.y + h * s + sy + cy > kViewportH - c.edge_bottom)
        g.y = kViewportH - c.edge_bottom - h * s - sy - cy;
}

// The frame and the close button: the small zoom's or the large one's.
void frameOf(Geometry& g, bool small) {
    const Config& c = state().config;
    if (small) {
        g.frame_image = c.small_zoom_frame;
        g.frame = {c.small_zoom_frame_pos.x, c.small_zoom_frame_pos.y, 0, 0};
        g.fader_color = c.small_zoom_background;
        g.close_button = {c.small_zoom_close_btn.x, c.small_zoom_close_btn.y, 0, 0};
    } else {
        g.frame_image = c.large_zoom_frame;
        g.frame = c.large_zoom_frame_rect;
        g.fader_color = c.large_zoom_background;
        g.close_button = c.large_zoom_close_btn;
    }
}

// Width and height given, or the image's own size.
Table sized(Table properties, double w, double h) {
    // A zero is left out rather than passed on as a real size, so that the image decides.
    if (w > 0) properties.set("w", w);
    if (h > 0) properties.set("h", h);
    return properties;
}

void createCloseButton(Object& picture, const ZoomSceneExtra& extra) {
    const Config& c = state().config;
    Geometry& g = state().geometry;
    // The button hangs on the picture, not on the frame, so the frame's corner is added: a large
    // zoom gets x = 739 - 37.5 = 701.5 and y = -10 - 35.5 = -45.5. An override replaces the offset
    // within the frame, and the corner is still added.
    platform::Point offset{g.close_button.x, g.close_button.y};
    if (extra.override_close_button_position) offset = *extra.override_close_button_position;
    Object& button =
        game::platform().tree.create("ImageButton", picture,
                                     sized(Table{{"name", "zoom_cancel_button"},
                                                 {"image", c.zoom_close_btn_image},
                                                 {"pushed_image", c.zoom_close_btn_pushed_image},
                                                 {"x", g.frame.x + offset.x},
                                                 {"y", g.frame.y + offset.y},
                                                 {"z_order", ZOOM_CLOSE_BTNZ_ORDER},
                                                 {"visible", !extra.hide_close_button}},
                                           g.close_button.w, g.close_button.h));
    button.setScale(closeScale(), closeScale());
    state().closeButton = button.ref();
}

// The interactive-item zoom keeps only the body: its close button stands on the inventory
// bar's root, in the top right corner.
void makeInteractiveItemZoom(Object& picture, Object& frame, const ObjectRef& blocker,
                             const ZoomSceneExtra& extra) {
    const Config& c = state().config;
    // The picture object stays, without its image, because the body hangs on it.
    picture.set("image", "");
    picture.set("hit_test", "disabled");
    frame.set("image", "");
    if (blocker) blocker->destroy();
    platform::Platform& p = game::platform();
    ObjectRef old = p.tree.findRef("ui.zoom_cancel_button");
    // Noted before the destroy below, so that a button replacing another shows at once instead of
    // fading in again.
    const bool existed = static_cast<bool>(old);
    if (old) old->destroy();
    ObjectRef bar = ui_state::barRoot();
    Object& parent = bar ? *bar : p.tree.root();
    const Geometry& g = state().geometry;
    platform::ImageSize image = p.images.size(c.zoom_close_btn_image);
    const double corner = c.interactive_zoom_close_btn_corner_distance;
    // The x is measured on the tree's root even when the button hangs on the bar: a root 1820 wide
    // and an image 100 wide give 1820 - 100 - 60 = 1660.
    Object& button = p.tree.create("ImageButton", parent,
                                   sized(Table{{"name", "zoom_cancel_button"},
                                               {"image", c.zoom_close_btn_image},
                                               {"pushed_image", c.zoom_close_btn_pushed_image},
                                               {"x", p.tree.root().w() - image.w - corner},
                                               {"y", corner},
                                               {"z_order", ZOOM_CLOSE_BTNZ_ORDER},
                                               {"anchors", "top,right"},
                                               {"visible", !extra.hide_close_button}},
                                         g.close_button.w, g.close_button.h));
    button.setScale(closeScale(), closeScale());
    if (!existed) {
        button.setAlpha(0);
        sinFader(button, 255, c.main_fade_in_speed);
    }
    state().closeButton = button.ref();
}

// Reads the fader colour from the geometry, so setupZoomParams must have run. It overwrites the
// reference to a former container, which the caller has to destroy first.
void createContainer() {
    State& s = state();
    platform::Platform& p = game::platform();
    // Without images of its own the button serves as a click area as large as the viewport;
    // bindClicks connects its Click.
    Object& container = p.tree.create("ImageButton", overlayRoot(),
                                      Table{{"name", "zoomContainer"},
                                            {"image", ""},
                                            {"pushed_image", ""},
                                            {"x", 0},
                                            {"y", 0},
                                            {"w", kViewportW},
                                            {"h", kViewportH},
                                            {"z_order", zoomContainerZorder}});
    // Lies far below the picture in z order and takes no hits, so that a click on the dark area
    // reaches the container.
    Object& fader = p.tree.create("ImageBox", container,
                                  Table{{"name", "zoomFader"},
                                        {"image", s.geometry.fader_color},
                                        {"w", kViewportW},
                                        {"h", kViewportH},
                                        {"z_order", -9000},
                                        {"hit_test", "disabled"}});
    s.zoomContainer = container.ref();
    s.zoomFader = fader.ref();
}

// The clicks of the close button and of the darkened area.
void bindClicks(const ZoomSceneExtra& extra) {
    State& s = state();
    // Both clicks look the close action up when they happen, so they do nothing while a held-back
    // close has it unbound. The button asks for an unlocked scene, the dark area for a finished
    // animation.
    if (ObjectRef button = s.closeButton) {
        button->bind("Click", [](Object&, const platform::Args&) {
            if (!game::platform().scenes.isLocked()) runCloseAction();
        });
    }
    if (extra.is_interactive_item_zoom) {
        // A dark veil without a click.
        for (const char* key : {"image", "pushed_image", "hover_image"})
            s.zoomContainer->set(key, "0x000000AA");
        return;
    }
    s.zoomContainer->bind("Click", [](Object&, const platform::Args&) {
        if (!isZoomSceneAnimating()) runCloseAction();
    });
}

}  // namespace

// Needs the origin of this open in the state already, since a small zoom is placed around it. The
// result replaces the former geometry as a whole, and the steps that build and animate the zoom
// read it from there.
void setupZoomParams(const std::string& zoom_image, const ZoomSceneExtra& extra) {
    const Config& c = state().config;
    State& s = state();
    Geometry g;
    const platform::ImageSize size = game::platform().images.size(zoom_image);
    const double w = size.w, h = size.h;
    const double scale = isMobile() ? c.dest_scale_mobile : c.dest_scale_normal;
    const double centre_offset =
        isMobile() ? c.large_zoom_center_offset_mobile : c.large_zoom_center_offset_nonmobile;
    g.scale_x = g.scale_y = scale;
    if (isMinizoom(zoom_image)) {
        // Centred on the origin: from 900, 500 a 300 x 200 picture lands at 750, 400. From an x of
        // 100 it would start at -50 and is raised to 30 before the clamp looks at the scaled
        // picture.
        g.x = std::max(s.origin_x - w / 2 + extra.offset_x, c.edge_left);
        g.y = s.origin_y - h / 2 + extra.offset_y;
        clampSmallZoom(g, w, h);
        frameOf(g, true);
    } else if (extra.is_interactive_item_zoom && !extra.int_item_legacy_mode) {
        // This kind keeps the normal scale on a phone too; only its vertical offset differs there.
        g.scale_x = g.scale_y = c.dest_scale_normal;
        g.x = 0;
        g.y = centre_offset;
        frameOf(g, false);
    } else {
        // An interactive item in legacy mode comes here as well. An 800 x 600 picture gets x = 910
        // - 400 = 510 and y = 512 - 300 - 40 = 172, on a phone 158; scaling about the centre
        // leaves its middle in place.
        g.x = kViewportW / 2 - w / 2;
        g.y = kViewportH / 2 - h / 2 + centre_offset;
        frameOf(g, false);
    }
    s.geometry = g;
}

ObjectRef generateCustomAmp(Object& parent, const std::string& color, const std::string& shape,
                            std::optional<int> z_order) {
    // The map is shifted back by the parent's position and the region forward by it, so the two
    // cancel out: for a parent at 40, 30 the map stands at -40, -30 and its region at 40, 30,
    // right over the parent.
    Object& map = game::platform().tree.create(
        "ActionMap", parent,
        Table{{"x", -parent.x()},
              {"y", -parent.y()},
              {"z_order", z_order.value_or(DEFAULT_CUSTOM_AMP_ZORDER)}});
    auto* regions = dynamic_cast<platform::ActionMap*>(&map);
    if (regions) regions->addRegion(color, shape, {parent.x(), parent.y(), parent.w(), parent.h()});
    return map.ref();
}

ObjectRef generateMinizoomAmp(Object& parent, const std::string& color,
                              std::optional<int> z_order) {
    return generateCustomAmp(parent, color, "ellipse", z_order);
}

ObjectRef createMinizoomAmp(Object& parent, const std::string& color, std::optional<int> z_order) {
    devLog("WARNING: createMinizoomAmp is deprecated, use generateMinizoomAmp instead.");
    return generateMinizoomAmp(parent, color, z_order);
}

ObjectRef createZoomScene(Object& parent, const std::string& zoom_image,
                          const BodyCallback& body_callback, const ZoomSceneExtra& extra) {
    platform::Platform& p = game::platform();
    const Geometry& g = state().geometry;
    Object& picture = p.tree.create("ImageBox", parent,
                                    Table{{"name", "zoom_background"},
                                          {"image", zoom_image},
                                          {"x", 0},
                                          {"y", 0},
                                          {"hit_test", "disabled"}});
    // The clamp and the centring in setupZoomParams count on scaling about the middle, and so does
    // the start position in animateZoomScene.
    picture.set("pivot_x", picture.w() / 2);
    picture.set("pivot_y", picture.h() / 2);
    const bool large = !isMinizoom(zoom_image) && !extra.is_interactive_item_zoom;
    ObjectRef blocker = large ? generateCustomAmp(picture, "C0FFEE02", "rect", 0)
                              : createMinizoomAmp(picture, "C0FFEE01", 0);
    if (!body_callback)
        throw platform::ScriptError("zoom scene '" + zoom_image +
                                    "': the body callback is missing; was the zoom scene's "
                                    "script file included?");
    // The body runs before this zoom's frame and close button exist, so it cannot reach them;
    // closeButton in the state is still empty when _zoomSceneOpen is the caller.
    body_callback(picture);
    Object& frame = p.tree.create("ImageBox", picture,
                                  sized(Table{{"name", "zoom_frame"},
                                              {"image", extra.hide_zoom_frame ? "" : g.frame_image},
                                              {"x", g.frame.x},
                                              {"y", g.frame.y},
                                              {"z_order", FRAME_ZORDER},
                                              {"hit_test", "disabled"}},
                                        g.frame.w, g.frame.h));
    if (extra.is_interactive_item_zoom)
        makeInteractiveItemZoom(picture, frame, blocker, extra);
    else
        createCloseButton(picture, extra);
    return picture.ref();
}

void animateZoomScene(Object& zoom_background, Object& container, bool animate, double origin_x,
                      double origin_y, bool isMinizoom, const ZoomSceneExtra& extra) {
    State& s = state();
    const Config& c = s.config;
    const Geometry& g = s.geometry;
    Object* primary = sceneRoot("root_object");
    if (primary) {
        // The scene's root scales about the zoom's origin; zoomCloseAnim sets the pivot back to 0,
        // 0 after its delay.
        primary->set("pivot_x", origin_x);
        primary->set("pivot_y", origin_y);
    }
    // The extra's offsets and scales come in here, after the clamp, so they can carry a small zoom
    // past its margins.
    const double dest_x = g.x + extra.dest_offset_x, dest_y = g.y + extra.dest_offset_y;
    const double scale_x = extra.scale_x.value_or(g.scale_x);
    const double scale_y = extra.scale_y.value_or(g.scale_y);
    // The root grows for a view remembered below root_zoom: 0.8 is brought up to 1, while a
    // remembered 1, or nothing remembered, leaves it alone.
    const bool root_zooms =
        !isMinizoom && s.beforezoom_scaleX && *s.beforezoom_scaleX < c.root_zoom;
    // A rebuilt scene shows the zoom in its final place at once, and the fader keeps the alpha it
    // was created with.
    if (!animate) {
        container.setAlpha(255);
        if (primary && root_zooms) primary->setScale(c.root_zoom, c.root_zoom);
        zoom_background.setPosition(dest_x, dest_y);
        zoom_background.setScale(scale_x, scale_y);
        return;
    }
    if (s.zoomFader) {
        s.zoomFader->setAlpha(0);
        sinFader(*s.zoomFader, 255, c.main_fade_in_speed);
    }
    // Half the size is taken off because the pivot is in the middle: for an origin x of 500 and a
    // width of 300 the picture starts at 350 and grows out of 500.
    zoom_background.setPosition(origin_x - zoom_background.w() / 2,
                                origin_y - zoom_background.h() / 2);
    zoom_background.setScale(0, 0);
    sinMoveX(zoom_background, dest_x, c.appear_speed);
    sinMoveY(zoom_background, dest_y, c.appear_speed);
    sinScaleX(zoom_background, scale_x, c.appear_speed);
    sinScaleY(zoom_background, scale_y, c.appear_speed);
    if (primary && root_zooms) {
        sinScaleX(*primary, c.root_zoom, c.root_zoom_speed);
        sinScaleY(*primary, c.root_zoom, c.root_zoom_speed);
    }
}

bool _zoomSceneOpen(const std::string& zoom_image, const BodyCallback& body_callback, bool animate,
                    double origin_x, double origin_y, const ZoomSceneExtra& extra) {
    State& s = state();
    platform::Platform& p = game::platform();
    quietHints();
    platform::Scene* scene = p.scenes.current();
    // The hook still holds the limit from before this open; zoomManager::set renews it further
    // down, so the test has to come first.
    if (scene && scene->hooks.max_zoom_scale) zoomSceneViewOut(s.config.restore_scene_zoom_speed);
    s.origin_x = origin_x;
    s.origin_y = origin_y;
    setupZoomParams(zoom_image, extra);
    // The watch over a former container's fade ends before that container is destroyed, which also
    // leaves its name free for the next close.
    if (event::exists(kDestructorName)) event::destroy(kDestructorName);
    if (s.zoomContainer) s.zoomContainer->destroy();
    s.closeButton = {};
    createContainer();
    ObjectRef container = s.zoomContainer;
    ObjectRef picture = createZoomScene(*container, zoom_image, body_callback, extra);
    animateZoomScene(*picture, *container, animate, origin_x, origin_y, isMinizoom(zoom_image),
                     extra);
    bindCloseAction(extra);
    // Named once the objects stand: createZoomScene throws without a body callback, and the name
    // then stays as it was.
    s.ACTIVE_ZOOM_SCENE = zoom_image;
    zoomManager::set();
    // Needs the container and the close button in the state, so it follows their creation.
    bindClicks(extra);
    return true;
}

}  // namespace zoom_scene
