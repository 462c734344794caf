/*
 * Runs the current chapter's objective tests in order and turns the first answer into a pointer on
 * screen. Away from the target scene the guide calls end in guideTo, which takes the next exit
 * from findNextHop, pans a tall scene if needed and has showWalkArrow build the arrow. On the
 * target scene they hand over to a sparkle shot or an item-use arrow. Hotspot colours become
 * points through sceneHotspot, which also settles whether an open zoom closes first. The current
 * arrows are held in the shared hint State, so a new walk arrow replaces the old one.
 */
#include "game/gameplay/hint_guided.h"

#include <cstdio>
#include <memory>

#include "game/core/event_helpers.h"
#include "game/core/function_error.h"
#include "game/core/game.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/objects/object_tree_helpers.h"
#include "game/foundation/objects/scene_focus.h"
#include "game/foundation/util/dev_log.h"
#include "game/foundation/util/device.h"
#include "game/gameplay/combiner.h"
#include "game/gameplay/hint_pointers.h"
#include "game/gameplay/hint_route.h"
#include "game/gameplay/hint_system.h"
#include "game/gameplay/item_quests.h"
#include "game/runtime/zoom_scene.h"
#include "platform/action_map.h"
#include "platform/error.h"

namespace hint {

namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Table;
using platform::Value;

constexpr int kArrowZOrder = 1000;
// makeArrow divides this by 1.5, so the fade-out is due after about 3.33, two thirds of the bob
// time.
constexpr double kBobSeconds = 5;

// The pointer leads into the stored content, so it must not be used after a call that may replace
// or clear the chapter.
const ChapterHintContent* currentContent() {
    const ChapterHintContent* content =
        chapterHintContent(game::platform().scenes.currentChapter());
    return content && !content->chapter_map.empty() ? content : nullptr;
}

// Where a walk arrow stands, in the layout's frame, and whether it asks for the open zoom
// to be closed first.
struct ArrowPlace {
    double x = 0, y = 0;
    std::string direction;
    bool close_zoom = true;
};

// A colour that sceneHotspot cannot find raises a ScriptError. guideTo calls this before it pans
// or draws, so such a failure leaves the view as it was.
ArrowPlace placeOf(const ArrowData& at) {
    switch (at.kind) {
        case ArrowData::Kind::Back: {
            const platform::Point back = detail::wayBackPoint();
            return {back.x, back.y, "s", true};
        }
        case ArrowData::Kind::Point:
            return {at.x, at.y, at.direction, true};
        case ArrowData::Kind::Colour:
            break;
    }
    if (std::optional<AmpCoordinates> c = detail::sceneHotspot(at.colour))
        return {c->x, c->y, at.direction, c->should_close_zoom};
    throw platform::ScriptError("failed to get AMP coords for color: " + at.colour);
}

// The arrow image's top-left corner in its container, so that its tip touches the origin.
platform::Point imageOffset(const std::string& direction, double w, double h) {
    // With w 40 and h 60, "n" gives -20, 0: the image hangs below the origin with the middle of
    // its top edge on it. "se" gives -40, -60, which puts the bottom right corner there.
    if (direction == "n") return {-w / 2, 0};
    if (direction == "s") return {-w / 2, -h};
    if (direction == "e") return {-w, -h / 2};
    if (direction == "w") return {0, -h / 2};
    if (direction == "ne") return {-w, 0};
    if (direction == "se") return {-w, -h};
    if (direction == "sw") return {0, -h};
    return {0, 0};  // "nw"
}

// The target goes into slot 1 of the table, beside the named parameters. The table is taken by
// value because attach needs one it can modify, while the callers pass temporaries.
void animator(platform::ObjectRef (*attach)(Table&), Object& target, Table params) {
    params.set(1, Value(target.ref()));
    attach(params);
}

// The first and last letters are tested separately, so a diagonal gets two movers: "ne" matches
// north and east and sways on both axes, while "w" matches west alone.
void bob(Object& container, const std::string& direction) {
    const bool north = direction.starts_with("n"), south = direction.starts_with("s");
    const bool west = direction.ends_with("w"), east = direction.ends_with("e");
    auto axis = [&](platform::ObjectRef (*attach)(Table&), double amplitude) {
        animator(attach, container,
                 {{"func", "sine"}, {"periods", 5}, {"speed", 1}, {"amplitude", amplitude}});
    };
    if (north) axis(attachMoverY, 6.5);
    if (south) axis(attachMoverY, -6.5);
    if (west) axis(attachMoverX, 6.5);
    if (east) axis(attachMoverX, -6.5);
}

// The container stands on the target point and the image hangs from it by imageOffset. Scaling and
// bobbing act on the container, so the tip stays tied to the point while the arrow grows.
ObjectRef makeArrow(Object& parent, double x, double y, const std::string& direction) {
    Table box{{"parent", Value(parent.ref())},
              {"name", kGuidedArrowName},
              {"x", x},
              {"y", y},
              {"w", 1},
              {"h", 1},
              {"hit_test", "disabled_recursive"},
              {"scale_x", 0},
              {"scale_y", 0},
              {"alpha", 0},
              {"z_order", kArrowZOrder}};
    ObjectRef arrow = Container(box);
    Table picture{{"parent", Value(arrow)}, {"image", std::string(GUIDE_ARROW_PREFIX) + direction}};
    ObjectRef image = ImageBox(picture);
    // A 200 by 120 picture becomes 100 by 60. The pivot and the offset below are derived from this
    // reduced size, not from the picture's own.
    const double w = image->w() * GUIDE_ARROW_SCALE, h = image->h() * GUIDE_ARROW_SCALE;
    image->setSize(w, h);
    image->set("pivot_x", w / 2);
    image->set("pivot_y", h / 2);
    const platform::Point at = imageOffset(direction, w, h);
    image->setPosition(at.x, at.y);
    // A quarter of a sine period climbs from 0 to the peak and ends there: the scale grows from 0
    // to 1.6 and, with the next animator, alpha from 0 to 255. This is why the box starts with all
    // three at 0.
    for (auto attach : {attachScalerX, attachScalerY})
        animator(attach, *arrow,
                 {{"func", "sine"},
                  {"periods", 0.25},
                  {"offset", 0},
                  {"amplitude", 1.6},
                  {"speed", 0.5}});
    animator(
        attachAlphaChanger, *arrow,
        {{"func", "sine"}, {"periods", 0.25}, {"offset", 0}, {"amplitude", 255}, {"speed", 0.5}});
    bob(*arrow, direction);
    // Made when due, so that it fades from what shows (the full arrow), not from nothing.
    whenDelayEnds(arrow, kBobSeconds / 1.5, [](Object& shown) { sinFader(shown, 0, 2); });
    return arrow;
}

void showWalkArrow(const ArrowData& at, GuideExtra extra) {
    // The place is worked out before the zoom may close, because closesZoom looks at the open zoom
    // to decide.
    ArrowPlace place = placeOf(at);
    ObjectRef parent = detail::sceneField("secondary_root_object");
    if (place.close_zoom && detail::zoomCloseBound()) {
        detail::hintZoomClose();
        combiner::killCurrentCombiner();
    }
    // When the zoom stays open, the arrow becomes a child of the zoom's background, if there is
    // one, and moves with it. Otherwise the point is in the layout container's frame and the
    // container's own y is added: 1350 in a container panned to -476 gives 874. A sparkle shot
    // takes the point without this addition.
    if (!place.close_zoom && zoom_scene::isZoomActive()) {
        if (ObjectRef background = zoom_scene::getActiveZoomBackground()) parent = background;
    } else if (!extra.shoot_sparkles) {
        place.y += detail::layoutContainerY();
    }
    if (!parent) parent = game::platform().tree.sceneRoot().ref();
    State& s = state();
    if (s.guided_arrow) s.guided_arrow->destroy();
    s.guided_arrow = makeArrow(*parent, place.x, place.y, place.direction);
    const bool in_zoom = !place.close_zoom && zoom_scene::isZoomActive();
    // The recorded point is the final one, after the y adjustment, and is kept with the parent it
    // is relative to. Neither is known before this step.
    recordPointed({.kind = Pointed::Kind::walk_arrow,
                   .colour = at.kind == ArrowData::Kind::Colour ? at.colour : "",
                   .zoom = in_zoom ? zoom_scene::activeZoomScene() : "",
                   .direction = place.direction,
                   .back = at.kind == ArrowData::Kind::Back,
                   .point = {place.x, place.y, parent}});
    // The arrow is still built for a sparkle shot, but hidden: the shot takes its aim from the
    // arrow's position.
    if (extra.shoot_sparkles) {
        s.guided_arrow->set("visible", false);
        shootSparklesTo({.x = s.guided_arrow->x(), .y = s.guided_arrow->y()});
    }
    detail::focusIfZoomed(place.x, place.y);
}

bool onScene(const std::string& target) {
    return getCurrentSceneName() == target;
}

}  // namespace

GuidedResult showGuidedHint() {
    platform::Platform& p = game::platform();
    const ChapterHintContent* content = currentContent();
    if (!content) {
        p.log.info("guided_hints: no definition for this chapter.");
        return {};
    }
    // The fader's click handling runs before the first test, so the tests see the state it leaves
    // behind.
    if (Object* fader = p.tree.find("ui.expandInteractiveItem_fader")) fader->raise("Click");
    // A copy: a test may hand the chapter's content in again while it runs.
    const std::vector<GuidedTest> tests = content->GH_functions;
    const bool developer = p.settings.get("developer_mode") == Value(1);
    for (std::size_t i = 0; i < tests.size(); ++i) {
        devLog("showGuidedHint: checking GH_functions index " + std::to_string(i + 1));
        // An entry without a function is skipped, since calling an empty std::function would
        // throw.
        if (!tests[i].test) continue;
        std::optional<GuidedAnswer> answer = tests[i].test();
        if (!answer) continue;
        const std::string& name = tests[i].name;
        if (developer && !name.starts_with("GH_"))
            functionError("showGuidedHint",
                          "Unable to determine the GH function name, possible cause: it's a "
                          "local function. GH_* functions should not be local.");
        devLog("showGuidedHint -> " + name);
        return {std::move(*answer), name};
    }
    return {};
}

GuidedAnswer guideTo(const std::string& target, GuideExtra extra) {
    // This comes before the check for the current scene, so a map query gets the name even when
    // the player already stands on the target.
    if (isMapQuery()) return target;
    if (onScene(target)) {
        devLog("guideTo(): already in the " + target);
        return HINT_TASK_DEFAULT;
    }
    const ChapterHintContent* content = currentContent();
    if (!content) return HINT_TASK_DEFAULT;
    const std::string here = getCurrentSceneName();
    const std::optional<std::size_t> hop = findNextHop(content->chapter_map, here, target);
    if (!hop) return HINT_TASK_DEFAULT;
    // A copy of the edge's function, not a reference into the content: the callback below may run
    // after the chapter's content has been replaced.
    std::function<ArrowData()> arrow_of;
    // findNextHop gives an index into the exits of the current scene, so that scene's entry has to
    // be found again. A hop of 1 takes its second exit.
    for (const MapScene& scene : content->chapter_map)
        if (scene.scene == here) {
            arrow_of = scene.exits[*hop].arrow;
            break;
        }
    if (!arrow_of) return HINT_TASK_DEFAULT;
    const ArrowData at = arrow_of();
    const ArrowPlace place = placeOf(at);
    ObjectRef root = detail::sceneField("root_object");
    // The place is needed here only to decide on the pan. showWalkArrow works it out again,
    // because a pan moves the hotspots and a point taken before it would be stale.
    const bool panned =
        root && panTallSceneIfNeeded(place.x, place.y, 1, 1, *root, PanTarget::other);
    Object* container = panned ? detail::tallSceneContainer() : nullptr;
    // Without a pan, or without a tall container whose animation could be waited for, the arrow is
    // shown at once.
    if (!container) {
        showWalkArrow(at, extra);
        return HINT_TASK_NODISCHARGE;
    }
    ObjectRef watched = container->ref();
    // arrow_of is called anew once the container's animation ends, so the arrow data matches the
    // panned scene. If the container is gone by then, no arrow appears.
    event::EventPtr wait = event::animationCallback(watched, [watched, arrow_of, extra] {
        if (watched) showWalkArrow(arrow_of(), extra);
    });
    wait->type = event::EventType::scene;
    // The answer is returned while the pan is still running, so the caller must not expect the
    // arrow to exist yet.
    return HINT_TASK_NODISCHARGE;
}

GuidedAnswer guideToObjective(const std::string& target,
                              const std::function<GuidedAnswer()>& action) {
    if (!onScene(target)) return guideTo(target);
    // A map query leaves here before the zoom is closed or the action runs, so asking for the
    // destination changes nothing on screen. Away from the target, guideTo makes the same check
    // itself.
    if (isMapQuery()) return getCurrentSceneName();
    if (detail::zoomCloseBound()) {
        detail::hintZoomClose();
        combiner::killCurrentCombiner();
    }
    return action();
}

GuidedAnswer guideToObjectiveOnZoomScene(const std::string& target, const std::string& zoom_image,
                                         const std::variant<int, std::string>& icon,
                                         const ArrowData& scene_arrow,
                                         const ArrowData& zoom_arrow) {
    // The branch below draws without passing through guideToObjective, so the map query has to be
    // caught here first.
    if (isMapQuery() && onScene(target)) return getCurrentSceneName();
    // The item arrow is called directly because guideToObjective would close the very zoom it
    // should point into. This holds only for the named zoom.
    if (onScene(target) && zoom_scene::isZoomActive() &&
        zoom_scene::activeZoomScene() == zoom_image)
        return hintUseItemOnScene(
            icon, zoom_arrow.kind == ArrowData::Kind::Point
                      ? ItemArrowData::inZoom(zoom_arrow.x, zoom_arrow.y, zoom_arrow.direction)
                      : ItemArrowData::onScene(zoom_arrow));
    // Also reached with a different zoom open: guideToObjective closes that one, and the look
    // arrow then points at the way into the right zoom.
    return guideToObjective(target, [scene_arrow] {
        return hintUseItemOnScene(ICON_LOOK, ItemArrowData::onScene(scene_arrow));
    });
}

GuidedAnswer guideToObjectiveOnZoomSceneByShootingSparkles(
    const std::string& target, const std::string& zoom_image, std::optional<std::string> item,
    const Destination& scene_destination, const Destination& zoom_destination, bool force_on_zoom) {
    if (isMapQuery() && onScene(target)) return getCurrentSceneName();
    SparkleHintParams params{.inv_item = std::move(item), .force_on_zoom = force_on_zoom};
    // Fills in either the colour or the point, whichever the destination holds. Each path below
    // calls it once, so the scene's and the zoom's destinations do not mix.
    auto aimAt = [&params](const Destination& destination) {
        if (const std::string* colour = std::get_if<std::string>(&destination)) {
            params.amp_color = *colour;
        } else {
            const platform::Point& point = std::get<platform::Point>(destination);
            params.x = point.x;
            params.y = point.y;
        }
    };
    if (onScene(target) && zoom_scene::isZoomActive() &&
        zoom_scene::activeZoomScene() == zoom_image) {
        aimAt(zoom_destination);
        return shootSparklesTo(params);
    }
    aimAt(scene_destination);
    // The item belongs to the step inside the zoom. Outside it the sparkles only lead to the
    // zoom's hotspot, so they must not start from the item's slot.
    params.inv_item.reset();
    return guideToObjective(target, [params] { return GuidedAnswer{shootSparklesTo(params)}; });
}

std::string getCurrentSceneName() {
    platform::Scene* scene = game::platform().scenes.current();
    // Without a current scene the name is empty, so onScene is false for every target that has a
    // name.
    return scene ? scene->name() : std::string();
}

bool showQuestArrow(const std::string& quest, const std::optional<std::string>& notification_type) {
    const game::HopaItemQuest* found = game::getHopaItemQuest(quest);
    if (!found || found->icon.empty()) return false;
    if (found->notify) found->notify(notification_type.value_or("hopaHint"));
    return true;
}

platform::Point getInteractiveItemZoomActionMapCenter(const Object&,
                                                      const game::LayoutGetter& getter,
                                                      const std::string& action_map,
                                                      const std::string& colour) {
    const platform::ObjectRef map = getter(action_map, false);
    double cx = 0, cy = 0;
    // The map answers the centre as text such as "40,20", and both numbers must be read. A missing
    // map, an unknown colour or a malformed text ends in the same content error.
    if (!map || std::sscanf(map->text("center:" + colour).c_str(), "%lf,%lf", &cx, &cy) != 2)
        functionError("getInteractiveItemZoomActionMapCenter",
                      "the action map " + action_map + " has no region of colour " + colour);
    double scale_x = 1, scale_y = 1;
    // The scales of the map and all its ancestors are multiplied, but only the map's own position
    // is added. A map at 10, 5 with centre 40, 20 and a total scale of 0.5 gives 25, 12.5.
    for (const Object* o = map.get(); o; o = o->parent()) {
        scale_x *= o->scaleX();
        scale_y *= o->scaleY();
    }
    return {(map->x() + cx) * scale_x, (map->y() + cy) * scale_y};
}

std::optional<platform::Point> getInteractiveItemZoomActionMapCenterOrNil(
    const platform::ObjectRef& zoom_window, const game::LayoutGetter& getter,
    const std::string& action_map, const std::string& colour) {
    if (!zoom_window) return std::nullopt;
    return getInteractiveItemZoomActionMapCenter(*zoom_window, getter, action_map, colour);
}

std::optional<AmpCoordinates> getAmpCoordinates(const Object& parent, const std::string& colour) {
    for (const auto& child : parent.children()) {
        // Alpha must be exactly 255, so a map still fading in at 254 is passed over. Its children,
        // like those of a map without the colour, are searched all the same.
        if (auto* map = dynamic_cast<const platform::ActionMap*>(child.get());
            map && map->visible() && map->alpha() == 255) {
            if (const platform::ActionRegion* region = map->firstRegion(colour)) {
                // A region at x 100 with width 40 has its centre at 120. On a map at x 10 with
                // scale 0.5 that gives (120 + 10) * 0.5 = 65 in the frame of the map's parent.
                const double cx = region->box.x + region->box.w / 2;
                const double cy = region->box.y + region->box.h / 2;
                return AmpCoordinates{(cx + map->x()) * map->scaleX(),
                                      (cy + map->y()) * map->scaleY(),
                                      true,
                                      1,
                                      1,
                                      &parent};
            }
        }
        if (std::optional<AmpCoordinates> below = getAmpCoordinates(*child, colour)) {
            // Each level on the way out overwrites these fields, so the result carries the scale
            // of the topmost child on the path: through a child scaled 0.5 and a grandchild scaled
            // 2 it ends as 0.5. The point and its frame stay those of the map's direct parent.
            below->should_close_zoom = false;
            below->scale_x = child->scaleX();
            below->scale_y = child->scaleY();
            return below;
        }
    }
    return std::nullopt;
}

ObjectRef getGuidedHintArrow() {
    const State& s = state();
    return s.guided_arrow ? s.guided_arrow : getGuidedHintItemArrow();
}

ObjectRef getGuidedHintItemArrow() {
    return state().item_arrow ? state().item_arrow : ObjectRef();
}

void hideAnyHintArrows() {
    // The list holds copies of the two references. Fading leaves the stored ones in the state, so
    // the getters can still return an arrow that is on its way out.
    for (const ObjectRef& arrow : {state().guided_arrow, state().item_arrow})
        if (arrow) sinFader(*arrow, 0, 3);
}

namespace detail {

ObjectRef sceneField(const char* name) {
    platform::Scene* scene = game::platform().scenes.current();
    return scene ? scene->ns().get(name).asObject() : ObjectRef();
}

bool zoomListsColour(const std::string& colour) {
    ObjectRef container = zoom_scene::getActiveZoomContainer();
    return container && getAmpCoordinates(*container, colour).has_value();
}

// While a zoom can be closed, its own maps decide and the flag in found is ignored. Otherwise the
// flag stands as getAmpCoordinates set it, true only for a map directly under the object searched.
bool closesZoom(const AmpCoordinates& found, const std::string& colour) {
    if (zoomCloseBound()) return !zoomListsColour(colour);
    return found.should_close_zoom;
}

bool zoomCloseBound() {
    platform::Scene* scene = game::platform().scenes.current();
    return scene && scene->hotspot(zoom_scene::kCloseColor) != nullptr;
}

void hintZoomClose() {
    // The reset comes before the close handler, so the handler runs with the reset values already
    // in place.
    zoom_scene::resetZoomOutParams();
    platform::Scene* scene = game::platform().scenes.current();
    // Holding the hotspot by shared pointer keeps it alive while its handler runs, even if the
    // handler unbinds it from the scene.
    std::shared_ptr<platform::Hotspot> close =
        scene ? scene->hotspot(zoom_scene::kCloseColor) : nullptr;
    if (close && close->handler) close->handler();
}

void focusIfZoomed(double x, double y) {
    if (sceneParentRoot().scaleX() != 1) forcedFocusPoint(x, y, 2000);
}

double sceneViewHeight() {
    ObjectRef root = detail::sceneField("root_object");
    return root && root->h() > 0 ? root->h() : game::platform().tree.viewport().h();
}

Object* tallSceneContainer() {
    ObjectRef container = detail::sceneField("scene_root_container");
    if (!container) return nullptr;
    // The comparison is strict: with a view of 1024, a container of 1500 counts as tall and one of
    // exactly 1024 does not.
    return container->h() > sceneViewHeight() ? container.get() : nullptr;
}

// Changes x and y but leaves the frame as it was, so it must run once per result: a second call
// would shift the point again.
void intoLayoutFrame(AmpCoordinates& found) {
    ObjectRef container = detail::sceneField("scene_root_container");
    // A point already in the container's frame needs no conversion, and a map outside the
    // container has no path up to it, so both are left alone.
    if (!container || !found.frame || found.frame == container.get() ||
        !container->isAncestorOf(*found.frame))
        return;
    // In a picture moved to y -300 at scale 1, a hotspot at y 500 comes out at 200 in the
    // container.
    const platform::Point at = found.frame->transformPoint({found.x, found.y}, *container);
    found.x = at.x;
    found.y = at.y;
}

std::optional<AmpCoordinates> sceneHotspot(const std::string& colour) {
    if (ObjectRef under = detail::sceneField("parent_root_object"))
        if (std::optional<AmpCoordinates> found = getAmpCoordinates(*under, colour)) {
            intoLayoutFrame(*found);
            // Replaces the flag from the search, which knows only how deep the map lay and not
            // whether the open zoom lists the colour too.
            found->should_close_zoom = closesZoom(*found, colour);
            return found;
        }
    // Tried only when the parent root has no match. The point is not converted here and stays in
    // the frame of the map's parent.
    if (ObjectRef under = detail::sceneField("root_object"))
        if (std::optional<AmpCoordinates> found = getAmpCoordinates(*under, colour)) {
            found->should_close_zoom = false;
            return found;
        }
    return std::nullopt;
}

double layoutContainerY() {
    ObjectRef container = detail::sceneField("scene_root_container");
    return container && container->h() > 1 ? container->y() : 0;
}

platform::Point wayBackPoint() {
    // With the y of 874, a container of 1500 and a view of 1024, the result is 874 + 476 = 1350.
    // Once the container is panned to -476, showWalkArrow brings it back to 874 on screen.
    double y = ui::isMobile() ? BACK_ARROW_Y_MOBILE : BACK_ARROW_Y;
    // The arrow stands over the way back itself, so the view pans down to it.
    if (Object* tall = tallSceneContainer()) y += tall->h() - sceneViewHeight();
    return {game::platform().tree.viewport().w() / 2, y};
}

}  // namespace detail

}  // namespace hint
