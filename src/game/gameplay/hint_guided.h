#pragma once
// The guided hints: the chapter's objective tests run in order (showGuidedHint), and the
// calls they answer with: a walk arrow at the exit toward a scene (guideTo), or on the
// objective's own scene a pointer at the objective (guideToObjective and its zoom-scene
// form, with the sparkle shot or the item-use arrow of hint_pointers.h). In map query mode
// these calls show nothing and answer a scene's bare name instead.
//
// Decisions:
// - Content is typed, so an answer that is no result code can only be a scene name: outside
//   map query mode it is the content error "Error in <test>: expected a number but got a
//   string." of the dispatcher.
// - The walk arrow takes the scene view's focus only while the view is zoomed in: at scale 1
//   the whole scene is on screen already.
// - A pointer at a hotspot colour (walk arrow, sparkle shot, item-use arrow) closes an open
//   zoom first unless the zoom itself lists the colour, so a scene's hotspot is never
//   pointed at inside the zoom's frame.

#include <optional>
#include <string>
#include <variant>

#include "game/gameplay/hint_content.h"
#include "game/runtime/game_helpers.h"
#include "platform/geometry.h"
#include "platform/object.h"
#include "platform/object_ref.h"

namespace hint {

// The arrow images: the prefix and a direction ("ui.hintarrows/hint_ne"), drawn at half size.
inline constexpr const char* GUIDE_ARROW_PREFIX = "ui.hintarrows/hint_";
inline constexpr double GUIDE_ARROW_SCALE = 0.5;
inline constexpr double BACK_ARROW_Y = 1024 - 150;
inline constexpr double BACK_ARROW_Y_MOBILE = 1024 - 200;
inline constexpr const char* kGuidedArrowName = "gh_arrow_obj";

// What the walk arrow does besides pointing: `shoot_sparkles` hides it and shoots sparkles
// at its point instead.
struct GuideExtra {
    bool shoot_sparkles = false;
};

// A destination on a scene or in a zoom: a hotspot colour or a point.
using Destination = std::variant<std::string, platform::Point>;

// --- Running the tests ---
struct GuidedResult {
    GuidedAnswer answer = HINT_TASK_DEFAULT;
    std::string name;  // the answering test's name, "" when none answered
};
// Runs the current chapter's tests in order; the first that answers ends the run (an answer
// of 0 too). A chapter without a scene graph answers 0 with a log line. In developer mode a
// test without a "GH_" name raises through functionError.
GuidedResult showGuidedHint();

// --- The guided calls ---
// A walk arrow at the exit of the current scene toward `target`: -1; 0 when already there,
// the scene is not on the map, no route leads there or the exit has no arrow.
GuidedAnswer guideTo(const std::string& target, GuideExtra extra = {});
// On the target scene: closes an open zoom (and combiner), then the action's answer;
// elsewhere guideTo the target.
GuidedAnswer guideToObjective(const std::string& target,
                              const std::function<GuidedAnswer()>& action);
// The objective inside a zoom scene pointed at with the item-use arrow: on the target with
// that zoom open, the arrow for the item (or icon) at `zoom_arrow`; on the target without it,
// a "look" arrow at `scene_arrow`; elsewhere a walk arrow.
GuidedAnswer guideToObjectiveOnZoomScene(const std::string& target, const std::string& zoom_image,
                                         const std::variant<int, std::string>& icon,
                                         const ArrowData& scene_arrow, const ArrowData& zoom_arrow);
// The objective inside a zoom scene: on the target with that zoom open, sparkles (from the
// item's slot when an item is given) to `zoom_destination`; on the target without it,
// sparkles to the zoom's hotspot `scene_destination`; elsewhere a walk arrow.
GuidedAnswer guideToObjectiveOnZoomSceneByShootingSparkles(const std::string& target,
                                                           const std::string& zoom_image,
                                                           std::optional<std::string> item,
                                                           const Destination& scene_destination,
                                                           const Destination& zoom_destination,
                                                           bool force_on_zoom = false);
// The current scene's bare name.
std::string getCurrentSceneName();
// The named item quest's notification, of the type "hopaHint" unless another is given: true
// when it was shown, false for an unknown quest or one without an icon. A test that shows it
// answers HINT_TASK_NODISCHARGE itself.
bool showQuestArrow(const std::string& quest,
                    const std::optional<std::string>& notification_type = std::nullopt);

// --- Hotspots and arrows ---
struct AmpCoordinates {
    double x = 0, y = 0;
    bool should_close_zoom = false;  // the map is a direct child of the object searched
    double scale_x = 1, scale_y = 1;
    const platform::Object* frame = nullptr;  // the map's parent, whose frame x and y are in
};
// The centre of the colour's region on a visible, opaque action map under `parent` (depth
// first), in the frame of the map's parent; nothing when none lists it.
std::optional<AmpCoordinates> getAmpCoordinates(const platform::Object& parent,
                                                const std::string& colour);
// The centre of the colour on the named action map of a zoom window (through the zoom's
// getter), in the frame the map's scales up the tree give it.
platform::Point getInteractiveItemZoomActionMapCenter(const platform::Object& zoom_window,
                                                      const game::LayoutGetter& getter,
                                                      const std::string& action_map,
                                                      const std::string& colour);
// The same; nothing when the zoom window is absent or gone.
std::optional<platform::Point> getInteractiveItemZoomActionMapCenterOrNil(
    const platform::ObjectRef& zoom_window, const game::LayoutGetter& getter,
    const std::string& action_map, const std::string& colour);
// The walk arrow while it exists, else the item-use arrow while that exists.
platform::ObjectRef getGuidedHintArrow();
platform::ObjectRef getGuidedHintItemArrow();
// Fades both arrows out (tall scenes call it when they pan).
void hideAnyHintArrows();

namespace detail {
// The object the current scene keeps under that name in its namespace; null without one.
platform::ObjectRef sceneField(const char* name);
// Whether a visible, opaque action map inside the open zoom lists the colour.
bool zoomListsColour(const std::string& colour);
// Whether a pointer at a hotspot found under the scene's parent root closes the open zoom:
// while a zoom is open, exactly when the zoom does not list the colour (the scene's maps lie
// below its layout container, never directly under the root searched).
bool closesZoom(const AmpCoordinates& found, const std::string& colour);
// The hint's zoom close: the view returns to 0, 0 at scale 1 and the zoom closes.
void hintZoomClose();
// The zoom close action of the current scene is bound (a zoom is open and may close).
bool zoomCloseBound();
// Takes the focus of the scene view on a point of the scene while the view is zoomed in.
void focusIfZoomed(double x, double y);
// The height of the scene's root object, or of the viewport while the root has no size of
// its own (the scene roots are made without one).
double sceneViewHeight();
// A tall scene's layout container: higher than the scene view; null on other scenes.
platform::Object* tallSceneContainer();
// The y of the scene's layout container when it is higher than 1, else 0.
double layoutContainerY();
// Where an arrow at the way back stands, in the layout's frame: centred over the bottom of
// the layout, which in a tall scene lies below the view while it is panned up.
platform::Point wayBackPoint();
// A hotspot found in a container that lies inside the scene's layout container (a tall
// street's picture, moved to pan) stands where that container has moved it: its centre is
// taken into the layout container's frame, the frame pointers at scene hotspots use.
void intoLayoutFrame(AmpCoordinates& found);
// A hotspot colour's centre under the scene's parent root (in the layout's frame, closing
// the open zoom as closesZoom says), else under its root (leaving the zoom open); nothing
// when no visible, opaque action map of the scene lists it.
std::optional<AmpCoordinates> sceneHotspot(const std::string& colour);
}  // namespace detail

}  // namespace hint
