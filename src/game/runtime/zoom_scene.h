#pragma once
// Zoom scenes `zoom_scene`: close-up pictures that open over the current scene from one of
// its action-map colours. A zoom lies in a full-viewport container on the scene's
// secondary root, over a darkening fader; its picture flies out of an origin point of the
// scene into a frame with a close button, and the scene's body function fills it. At most
// one is open. A click on the darkened area, the close button, the Esc cascade or the
// hint system closes it, and the scene view returns to the pan and zoom it had.
//
// Kinds: an image name that begins with "minizoom_" is a small zoom; an extra with
// `is_interactive_item_zoom` an interactive-item zoom; any other a large zoom.
//
// Decisions:
// - `ACTIVE_ZOOM_SCENE` is a text, "" for none. It outlives the container: it survives
//   resets and switches within the chapters, so a scene built again while its zoom was
//   open shows it again at once.
// - A close that a closing callback holds back runs again through a scene delayed call
//   of the platform: it dies with a scene change (the zoom's name stays, so the scene
//   shows the zoom again when the player comes back) instead of closing whatever another
//   scene has open then.
// - The picture scales about its centre, so that the small-zoom margins hold on the
//   scaled picture. An image without a size of its own measures as the platform's images
//   say (100 x 100 for an unknown one).
// - The scene view is the scene's `parent_root_object`; with no scene roots it is the
//   platform's scene root. Zooming it out moves it to 0, 0 at scale 1.
// - The fader and the close fades use sine presets; the picture flies back with the
//   platform's own move and scale tweens.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/geometry.h"
#include "platform/object_ref.h"
#include "platform/value.h"

struct SceneAction;

namespace zoom_scene {

inline constexpr int ITEMS_ALLOWED = 2;
inline constexpr int FRAME_ZORDER = 300;
inline constexpr int ZOOM_CLOSE_BTNZ_ORDER = 750;
inline constexpr int DEFAULT_CUSTOM_AMP_ZORDER = 400;
inline constexpr int zoomContainerZorder = 500;
inline constexpr const char* kCloseColor = "666666";
inline constexpr const char* kDestructorName = "zoomContainer_animationDestructor";

// The configuration that initZoomSceneConfig sets.
struct Config {
    double appear_speed = 2.5;
    double root_zoom_speed = 2.2;
    double restore_scene_zoom_speed = 2.65;
    double main_fade_in_speed = 4;
    double restore_zoom_delay = 0.5;
    std::string large_zoom_background = "0x00000099", small_zoom_background = "0x00000099";
    std::string large_zoom_frame, small_zoom_frame;
    platform::Rect large_zoom_frame_rect{-37.5, -35.5, 829, 624};
    platform::Point small_zoom_frame_pos{-18.5, -18};
    std::string zoom_close_btn_image, zoom_close_btn_pushed_image;
    platform::Rect large_zoom_close_btn{739, -10, 105.86, 95.14};
    platform::Point small_zoom_close_btn{277, 15};
    double zoom_mobile_close_scale = 1.07;
    double interactive_zoom_close_btn_corner_distance = 60;
    double dest_scale_mobile = 1.37, dest_scale_normal = 1;
    double root_zoom = 1;
    double edge_left = 30, edge_right = 30, edge_top = 30, edge_bottom = 180;
    double large_zoom_center_offset_mobile = -54, large_zoom_center_offset_nonmobile = -40;
};

// What genZoomSceneOpen takes besides the picture's name.
struct ZoomSceneParams {
    std::string image{};                           // the picture; also the zoom's identity
    std::optional<bool> condition{};               // absent or true: may open; false: finished
    std::optional<double> close_delay_override{};  // seconds before the self-close (2)
};

// The options of a zoom: the action options (a sound text, or a table of `sound`,
// `cursor` (default "look") and `rollover`) and the zoom's own keys.
struct ZoomSceneExtra {
    platform::Value action{};
    double offset_x = 0, offset_y = 0;            // small zooms' position
    double dest_offset_x = 0, dest_offset_y = 0;  // any zoom's destination
    std::optional<double> scale_x{}, scale_y{};   // destination scale
    std::function<void(const platform::Value&)> close_callback{};
    platform::Value close_params{};
    // True holds the close back for force_close_delay seconds.
    std::function<bool(const platform::Value&)> closing_callback{};
    platform::Value closing_params{};
    std::optional<double> force_close_delay{};  // -1: the held-back run
    bool hide_zoom_frame = false;
    bool hide_close_button = false;
    std::optional<platform::Point> override_close_button_position{};
    bool is_interactive_item_zoom = false;
    bool int_item_legacy_mode = false;
};

// Fills the picture: attaches the zoom's layout and binds its colours.
using BodyCallback = std::function<void(platform::Object& zoom_background)>;

// The geometry of one open, computed by setupZoomParams.
struct Geometry {
    double x = 0, y = 0;  // destination of the picture
    double scale_x = 1, scale_y = 1;
    std::string frame_image;
    platform::Rect frame;  // w, h 0: the image's own size
    std::string fader_color;
    platform::Rect close_button;  // relative to the frame; w, h 0: the image's own size
};

// Module state (held by the Game).
struct State {
    Config config;
    std::string ACTIVE_ZOOM_SCENE;
    // How many openers were made for the active zoom: a scene's build that made none
    // offers it no more.
    std::uint64_t active_offers = 0;
    platform::ObjectRef zoomContainer;
    platform::ObjectRef zoomFader;
    platform::ObjectRef closeButton;
    std::optional<double> beforezoom_x, beforezoom_y, beforezoom_scaleX, beforezoom_scaleY;
    double origin_x = 0, origin_y = 0;
    Geometry geometry;
};
// The open zoom scene of the running game.
State& state();

// --- Generator ---
// Runs on every build of the scene: reopens the active zoom at once; gives the open
// action while the condition holds; closes a finished open zoom by itself.
std::shared_ptr<SceneAction> genZoomSceneOpen(const ZoomSceneParams& params,
                                              BodyCallback body_callback, double origin_x,
                                              double origin_y, const ZoomSceneExtra& extra = {});

// --- Queries ---
bool isZoomActive();          // a zoom is named active and its container exists
bool isZoomSceneAnimating();  // the container or the fader animates
bool isCloseSuspended();      // a zoom is named active but no close action is bound
// The scene is unlocked, not in transition, and the close button exists and is visible.
bool canCloseZoomScene();
platform::ObjectRef getActiveZoomBackground();
platform::ObjectRef getActiveZoomContainer();
const std::string& activeZoomScene();  // "" for none

// --- Operations ---
// Runs the close action's handler; logs "attempt to close an inactive zoom scene" when
// none is bound.
void close();
// Forgets the name of the active zoom scene (leaving the chapters for the menu).
void clearActiveZoomScene();
// Names a zoom active, so that the scene's next build opens it at once.
void setActiveZoomScene(const std::string& image);
void rememberZoomAndPanBeforeZoomSceneOpen();
void resetZoomOutParams();  // remembers pan 0, 0 at scale 1
void initZoomSceneConfig();

// --- Building blocks ---
platform::ObjectRef createZoomScene(platform::Object& parent, const std::string& zoom_image,
                                    const BodyCallback& body_callback, const ZoomSceneExtra& extra);
// An action map of one colour covering the parent; shape "rect" or "ellipse".
platform::ObjectRef generateCustomAmp(platform::Object& parent, const std::string& color,
                                      const std::string& shape,
                                      std::optional<int> z_order = std::nullopt);
platform::ObjectRef generateMinizoomAmp(platform::Object& parent, const std::string& color,
                                        std::optional<int> z_order = std::nullopt);
// The same ellipse with a deprecation line in the developer log.
platform::ObjectRef createMinizoomAmp(platform::Object& parent, const std::string& color,
                                      std::optional<int> z_order = std::nullopt);
// Computes State::geometry for the picture's size and the extra.
void setupZoomParams(const std::string& zoom_image, const ZoomSceneExtra& extra);
void animateZoomScene(platform::Object& zoom_background, platform::Object& container, bool animate,
                      double origin_x, double origin_y, bool isMinizoom,
                      const ZoomSceneExtra& extra);
void zoomCloseAnim(platform::Object& container, platform::Object& zoom_background);

// --- Internal open and close ---
bool _zoomSceneOpen(const std::string& zoom_image, const BodyCallback& body_callback, bool animate,
                    double origin_x, double origin_y, const ZoomSceneExtra& extra);
void _zoomSceneClose(const ZoomSceneExtra& extra);

}  // namespace zoom_scene
