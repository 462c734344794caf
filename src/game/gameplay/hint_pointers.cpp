/*
 * Points the player to an objective with sparkle trails or with an arrow and an icon. A shot runs
 * from shootSparklesTo through shootWhenZoomSettled to runShot, which settles the destination and
 * its parent, then hands over to itemLeg or plainShot. An arrow runs from hintUseItemOnScene
 * through placeItemArrow, which reduces the request to a parent, a point and a direction, to
 * showItemArrow, after a pan if one is needed. Both look up a hotspot before closing a zoom, and
 * both record what they point at. The current arrow is kept in state().item_arrow so that the next
 * call can remove it.
 */
#include "game/gameplay/hint_pointers.h"

#include <algorithm>
#include <map>

#include "game/core/event_helpers.h"
#include "game/core/function_error.h"
#include "game/core/game.h"
#include "game/foundation/objects/alignment.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/gameplay/combiner.h"
#include "game/gameplay/hint_system.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/zoom_scene.h"
#include "platform/animator.h"
#include "platform/error.h"

namespace hint {

namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Table;
using platform::Value;

constexpr int kItemArrowZOrder = 1000;
constexpr int kIconZOrder = 40;
constexpr double kSparkleHalfSize = 16;

// The inventory pane's object for the item, turned to the item's page; null without a slot.
ObjectRef slotOf(const std::string& item) {
    // This lookup has side effects: besides finding the slot it can stop the pane's scrolling and
    // turn its page, so even a call made only to test for a slot changes what the bar shows.
    platform::Platform& p = game::platform();
    Object* pane = p.tree.find("ui.invpane");
    if (!pane) return {};
    const std::string slot_name = pane->text("itemObject:" + item);
    Object* slot = slot_name.empty() ? nullptr : p.tree.find(slot_name);
    if (!slot) return {};
    const Value page = pane->get("itemPage:" + item);
    // Without a page number the slot is still usable, so it is returned and the pane keeps its
    // present page.
    if (!page.isNumber()) return slot->ref();
    // A pane still scrolling by a drag is stopped at its first place before the page turns.
    if (Object* scroll = ui::hopaUI::getInvPaneScrollArea();
        scroll && platform::isAnimating(*scroll)) {
        platform::destroyAnimators(*scroll);
        scroll->setPosition(0, scroll->y());
    }
    pane->set("page", page);
    return slot->ref();
}

// The table is taken by value, so callers can pass a braced list and the target is written into
// this copy under key 1, where the attach functions expect it.
void animate(platform::ObjectRef (*attach)(Table&), Object& target, Table params) {
    params.set(1, Value(target.ref()));
    attach(params);
}

// The slot's wobble that shows which item to take.
void wobble(Object& slot, double periods, double delay) {
    // A slot that is already moving is left alone, so repeated hints do not pile animators on it.
    // One press can reach the same slot more than once.
    if (platform::isAnimating(slot)) return;
    // Periods divided by speed give the length: 2 periods at speed 2 turn the slot for 1 s, while
    // the scaling below runs 0.5 periods at speed 1, so 0.5 s. Both wait for the same delay and
    // start together.
    animate(attachRotator, slot,
            {{"func", "sine"},
             {"periods", periods},
             {"amplitude", -10},
             {"speed", 2},
             {"delay", delay}});
    for (auto attach : {attachScalerX, attachScalerY})
        animate(attach, slot,
                {{"func", "sine"},
                 {"periods", 0.5},
                 {"amplitude", -0.25},
                 {"speed", 1},
                 {"delay", delay}});
}

// A hotspot colour's centre under the scene's parent root, else its root, and whether the
// open zoom is to close first; raises when no visible, opaque action map lists it.
AmpCoordinates hotspotCentre(const std::string& colour) {
    if (std::optional<AmpCoordinates> found = detail::sceneHotspot(colour)) return *found;
    throw platform::ScriptError("Action map color \"" + colour + "\" not found on this scene!");
}

// Whether the open combiner still misses the item: the player is to put it in there.
bool combinerMisses(const std::string* item) {
    if (!item || !combiner::isCombinerOpened()) return false;
    const std::vector<std::string>& missing = combiner::getCurrentCombinerMissingItems();
    return std::ranges::find(missing, *item) != missing.end();
}

// A pointer on the scene closes the open zoom and kills its combiner first, unless it shows
// an item that combiner still misses: then both stay open for the item to go in.
void closeZoomForPointer(const std::string* item) {
    // The combiner has to be asked before it is killed, since its list of missing items decides
    // whether anything closes at all. A null item, as for a plain point or an icon code, never
    // keeps the zoom open.
    if (!detail::zoomCloseBound() || combinerMisses(item)) return;
    combiner::killCurrentCombiner();
    detail::hintZoomClose();
}

// Over the open combiner's ring while there is one, else over the whole scene.
int itemArrowZOrder() {
    const platform::ObjectRef& ring = combiner::state().combiner_container;
    // The ring can be null even while the combiner counts as open; the fixed order is used then.
    // With a ring at order 50 the arrow gets 51.
    return combiner::isCombinerOpened() && ring ? ring->zOrder() + 1 : kItemArrowZOrder;
}

void warnNoSlot(const std::string& item) {
    platform::Platform& p = game::platform();
    // An item missing from the inventory gets both warnings; one that is held but has no slot
    // object gets just the second, which tells the two cases apart in the log.
    if (p.inventory.count(item) == 0)
        p.log.warning("shootSparklesTo failure: required inv item not present in the inventory: " +
                      item);
    p.log.warning("invalid inv_item_obj in shootSparklesTo()");
}

void itemLeg(const SparkleHintParams& params, const PointTarget& destination,
             bool has_destination) {
    platform::Platform& p = game::platform();
    // The earlier lock state is remembered so that release undoes just the lock taken here: scenes
    // that were locked on entry stay locked. Each way out, early or delayed, has to go through
    // release, or input to the scenes would stay blocked.
    const bool was_locked = p.scenes.isLocked();
    auto release = [was_locked] {
        if (!was_locked) game::platform().scenes.unlock();
    };
    p.scenes.lock();
    // The slot is looked up again although shootSparklesTo has checked it, because the shot may
    // have waited for a zoom to close and the bar can have changed since.
    ObjectRef slot = slotOf(*params.inv_item);
    if (!slot) {
        warnNoSlot(*params.inv_item);
        return release();
    }
    wobble(*slot, 2, 1);
    Object* slot_parent = slot->parent();
    // The slot's centre is given in the frame of the slot's parent, so that parent goes along as
    // the frame of the point.
    showHintAnimation(PointTarget{slot->x() + slot->w() / 2, slot->y() + slot->h() / 2,
                                  slot_parent ? slot_parent->ref() : ObjectRef()},
                      {.ui_destination = true});
    if (!has_destination) return release();
    // The view is moved now, not when the second leg starts, which gives it the 1 s delay to get
    // there.
    if (!params.ui_destination) detail::focusIfZoomed(destination.x, destination.y);
    // Copied out because params is a reference that may be gone when the delayed call runs.
    const bool ui_destination = params.ui_destination;
    p.scenes.delayedCall(1, [slot, destination, ui_destination, release] {
        platform::Platform& p = game::platform();
        // The slot may have been destroyed during the delay. The second trail is then left out,
        // but the release below is still scheduled, so the lock ends in either case.
        if (slot) {
            // The forced source is given in the root's frame and moved by half a sparkle to centre
            // it on the slot: a slot centre at (400, 700) gives a source of (384, 684).
            const platform::Point centre =
                slot->transformPoint({slot->w() / 2, slot->h() / 2}, p.tree.root());
            showHintAnimation(destination, {.force_source_x = centre.x - kSparkleHalfSize,
                                            .force_source_y = centre.y - kSparkleHalfSize,
                                            .ui_destination = ui_destination});
        }
        p.scenes.delayedCall(1.5, release, platform::SceneManager::CallKind::Program);
    });
}

void plainShot(const SparkleHintParams& params, const PointTarget& destination) {
    const TrailExtra extra{params.force_source_x, params.force_source_y, params.ui_destination};
    platform::Scene* scene = game::platform().scenes.current();
    // The scene's flag works once: it is cleared as it is read, and this shot leaves the view
    // where it is. With no view to wait for, the trail starts at once. A shot into the interface
    // does not use the flag up.
    if (!params.ui_destination && scene && scene->ns().get("_gh_no_focus").truthy()) {
        scene->ns().set("_gh_no_focus", Value());
        return showHintAnimation(destination, extra);
    }
    if (!params.ui_destination) detail::focusIfZoomed(destination.x, destination.y);
    // One frame for the view to arrive, so the trail aims at where the point is shown.
    game::platform().scenes.delayedCall(
        0, [destination, extra] { showHintAnimation(destination, extra); });
}

// The zoom a pointer lies in: the open one, when the pointer stays in it.
std::string zoomPointedIn(bool stays_in_zoom) {
    return stays_in_zoom && zoom_scene::isZoomActive() ? zoom_scene::activeZoomScene() : "";
}

void recordShot(const SparkleHintParams& params, const PointTarget& destination,
                bool stays_in_zoom) {
    recordPointed({.kind = Pointed::Kind::sparkles,
                   .colour = params.amp_color.value_or(""),
                   .item = params.inv_item.value_or(""),
                   .zoom = zoomPointedIn(stays_in_zoom),
                   .point = destination});
}

void runShot(const SparkleHintParams& params) {
    // Checked again although shootSparklesTo did so, since this may run from a delayed call and
    // the mode may have changed in between.
    if (isMapQuery() || isAutoGuidingCheck()) return;
    std::optional<double> x = params.x, y = params.y;
    // A pointer closes the zoom by default. A hotspot's own answer replaces that, and the two
    // flags below overrule both, so their check has to come after the hotspot lookup.
    bool close_zoom = true;
    if (params.amp_color) {
        const AmpCoordinates found = hotspotCentre(*params.amp_color);
        x = found.x;
        y = found.y;
        close_zoom = found.should_close_zoom;
    }
    if (params.force_on_zoom || params.ui_destination) close_zoom = false;
    ObjectRef parent = detail::sceneField("secondary_root_object");
    if (close_zoom) closeZoomForPointer(params.inv_item ? &*params.inv_item : nullptr);
    // Both coordinates are needed; an x without a y counts as no destination.
    const bool has_destination = x && y;
    double dx = x.value_or(0), dy = y.value_or(0);
    // A point inside the zoom is counted from the zoom's background, so the background's place is
    // added to bring it into the container's frame: (100, 50) over a background at (30, 20)
    // becomes (130, 70).
    if (!close_zoom && zoom_scene::isZoomActive() && !params.ui_destination) {
        if (ObjectRef container = zoom_scene::getActiveZoomContainer()) parent = container;
        if (ObjectRef background = zoom_scene::getActiveZoomBackground()) {
            dx += background->x();
            dy += background->y();
        }
    }
    dx += params.target_correction_offset_x;
    dy += params.target_correction_offset_y;
    // Points outside the zoom container are in the layout's frame and need the layout's vertical
    // offset. Points in the container already got the background's offset instead and must not get
    // both.
    if (!parent || parent != zoom_scene::getActiveZoomContainer()) dy += detail::layoutContainerY();
    if (!parent) parent = game::platform().tree.sceneRoot().ref();
    const PointTarget destination{dx, dy, parent};
    recordShot(params, has_destination ? destination : PointTarget{},
               !close_zoom && !params.ui_destination);
    // An item shot may go without a destination: itemLeg then ends the trail at the slot. A plain
    // shot has nothing else to aim at, so there it is an error.
    if (params.inv_item) return itemLeg(params, destination, has_destination);
    if (!has_destination) functionError("shootSparklesTo", "got malformed parameters.");
    plainShot(params, destination);
}

// Runs the shot once no zoom close is pending.
void shootWhenZoomSettled(const SparkleHintParams& params) {
    if (!zoom_scene::isCloseSuspended()) return runShot(params);
    // Tries again every 0.1 s until the close is over. The parameters are captured by value, as
    // shootSparklesTo has long since returned its answer to the caller.
    game::platform().scenes.delayedCall(0.1, [params] { shootWhenZoomSettled(params); });
}

std::string iconImage(const HintIcon& icon) {
    if (const std::string* item = std::get_if<std::string>(&icon)) return "ui.items/" + *item;
    static constexpr const char* kSuffixes[] = {"_look", "_use", "_talk", "_minigame", "_walk"};
    const int code = std::get<int>(icon);
    // Codes count from 1 and the table from 0, so ICON_TALK, 3, takes entry 2, "_talk". A code
    // outside 1 to 5 falls back to "_use" and never reaches the table.
    const char* suffix = code >= ICON_LOOK && code <= ICON_WALK ? kSuffixes[code - 1] : "_use";
    return std::string(HINT_ICON_PREFIX) + suffix;
}

// The icon beside the arrow image, overlapping it.
void placeIcon(Object& icon, const Object& image, const std::string& direction) {
    if (direction == "n") return alignObjectToOther(icon, image, "down", -15);
    if (direction == "s") return alignObjectToOther(icon, image, "up", -15);
    if (direction == "w") return alignObjectToOther(icon, image, "right", -15);
    if (direction == "e") return alignObjectToOther(icon, image, "left", -15);
    // A diagonal takes two alignments, one for each axis: "ne" is aligned down and then left,
    // which puts the icon on the side away from the tip.
    alignObjectToOther(icon, image, direction.starts_with("n") ? "down_modify" : "up_modify", -30);
    alignObjectToOther(icon, image, direction.ends_with("e") ? "left_modify" : "right_modify", -30);
}

// The result of placeItemArrow, in the frame of parent. It is filled by position there, so
// changing the order of the fields would silently change their meaning.
struct ItemArrowPlace {
    ObjectRef parent;
    double x = 0, y = 0;
    std::string direction;
    // False for an arrow hung in an object; showItemArrow then leaves the view where it is.
    bool focus = true;
    // Over the scene with no zoom open, x y in the layout's frame: as a walk arrow, the arrow
    // follows the layout as a tall scene pans, and the view pans to it first.
    bool over_layout = false;
};

// Works out parent, point and direction for each kind of request, and on the way may close the
// open zoom. An empty direction is passed on as it is; hintUseItemOnScene checks for it.
ItemArrowPlace placeItemArrow(const HintIcon& icon, const ItemArrowData& arrow) {
    if (arrow.kind == ItemArrowData::Kind::Attached) {
        if (!arrow.object) throw platform::ScriptError("hintUseItemOnObject: the object is gone");
        // An attached arrow returns before any zoom handling: nothing is closed, and its point is
        // the object's pivot plus the offset, in the object's own frame.
        return {arrow.object, arrow.object->pivotX() + arrow.dx, arrow.object->pivotY() + arrow.dy,
                arrow.at.direction, false};
    }
    ItemArrowPlace place{detail::sceneField("secondary_root_object"), arrow.at.x, arrow.at.y,
                         arrow.at.direction, true};
    // InZoom never closes the zoom and a scene arrow does by default, but a hotspot decides for
    // itself, since it may lie inside the zoom. That is why the lookup has to come before the
    // close.
    bool close_zoom = arrow.kind != ItemArrowData::Kind::InZoom;
    if (arrow.kind == ItemArrowData::Kind::Scene && arrow.at.kind == ArrowData::Kind::Back) {
        const platform::Point back = detail::wayBackPoint();
        place.x = back.x;
        place.y = back.y;
        place.direction = "s";
    } else if (arrow.kind == ItemArrowData::Kind::Scene &&
               arrow.at.kind == ArrowData::Kind::Colour) {
        const AmpCoordinates found = hotspotCentre(arrow.at.colour);
        place.x = found.x;
        place.y = found.y;
        close_zoom = found.should_close_zoom;
    }
    if (close_zoom) closeZoomForPointer(std::get_if<std::string>(&icon));
    if (!close_zoom && zoom_scene::isZoomActive()) {
        if (ObjectRef container = zoom_scene::getActiveZoomContainer()) place.parent = container;
        if (ObjectRef background = zoom_scene::getActiveZoomBackground()) {
            place.x += background->x();
            place.y += background->y();
        }
    }
    // With a combiner open in the zoom the arrow hangs one level above the chosen parent, its
    // coordinates unchanged. This also covers a zoom that closeZoomForPointer left open for a
    // missing item.
    if (combiner::isCombinerOpened() && zoom_scene::isZoomActive() && place.parent &&
        place.parent->parent())
        place.parent = place.parent->parent()->ref();
    // The comparison with the scene's own root comes after the step above on purpose: an arrow
    // lifted to a higher parent no longer counts as lying over the layout, so it neither pans the
    // view nor gets the layout's offset.
    place.over_layout = arrow.kind == ItemArrowData::Kind::Scene && close_zoom && place.parent &&
                        place.parent == detail::sceneField("secondary_root_object");
    if (!place.parent) place.parent = game::platform().tree.sceneRoot().ref();
    return place;
}

// The arrow's three parts bob together for 10 s: the container and the icon along the
// direction's axes, the arrow's picture in scale.
struct ItemArrowParts {
    ObjectRef container, image, icon;
};

// The direction is read letter by letter, so a diagonal moves on both axes: "ne" bobs the
// container by 6.5 in y and by -6.5 in x. The icon is a child of the container, so its own bob
// adds to the container's.
void bobItemArrow(const ItemArrowParts& parts, const std::string& direction) {
    auto bob = [](Object& target, platform::ObjectRef (*attach)(Table&), double amplitude) {
        animate(attach, target,
                {{"func", "sine"},
                 {"periods", 5},
                 {"speed", 0.5},
                 {"timer", 0.35},
                 {"amplitude", amplitude}});
    };
    Object& container = *parts.container;
    if (direction.starts_with("n")) bob(container, attachMoverY, 6.5);
    if (direction.starts_with("s")) bob(container, attachMoverY, -6.5);
    if (direction.ends_with("w")) bob(container, attachMoverX, 5);
    if (direction.ends_with("e")) bob(container, attachMoverX, -6.5);
    if (Object* image = parts.image.get()) {
        bob(*image, attachScalerX, 0.1);
        bob(*image, attachScalerY, 0.1);
    }
    if (Object* icon = parts.icon.get()) {
        if (direction.starts_with("n")) bob(*icon, attachMoverY, 5);
        if (direction.starts_with("s")) bob(*icon, attachMoverY, -5);
        if (direction.ends_with("w")) bob(*icon, attachMoverX, 5);
        if (direction.ends_with("e")) bob(*icon, attachMoverX, -5);
    }
}

ItemArrowParts makeItemArrow(const HintIcon& icon, const ItemArrowPlace& place) {
    // The container is a 1 by 1 box at the target point. The picture and the icon are placed
    // around it, so moving, scaling or fading the container acts on the whole arrow.
    Table box{{"parent", Value(place.parent)},
              {"name", kItemArrowName},
              {"x", place.x},
              {"y", place.y},
              {"w", 1},
              {"h", 1},
              {"hit_test", "disabled_recursive"},
              {"z_order", itemArrowZOrder()}};
    ObjectRef arrow = Container(box);
    Table picture{{"parent", Value(arrow)},
                  {"image", std::string(GUIDE_ARROW_PREFIX) + place.direction}};
    ObjectRef image = ImageBox(picture);
    const double w = image->w() * GUIDE_ARROW_SCALE, h = image->h() * GUIDE_ARROW_SCALE;
    image->setSize(w, h);
    // The pivot is computed from the scaled size, so it has to follow the resize; it keeps the
    // picture's scale bob centred.
    image->set("pivot_x", w / 2);
    image->set("pivot_y", h / 2);
    // Shares of the picture's size that bring its tip to the container's origin. An 80 by 100
    // picture pointing "s" goes to (-40, -100), which puts the middle of its lower edge on the
    // target.
    static const std::map<std::string, platform::Point> kTip = {
        {"n", {-0.5, 0}}, {"s", {-0.5, -1}}, {"e", {-1, -0.5}}, {"w", {0, -0.5}},
        {"ne", {-1, 0}},  {"nw", {0, 0}},    {"se", {-1, -1}},  {"sw", {0, -1}}};
    auto tip = kTip.find(place.direction);
    if (tip != kTip.end()) image->setPosition(tip->second.x * w, tip->second.y * h);
    Table icon_box{{"parent", Value(arrow)}, {"image", iconImage(icon)}, {"z_order", kIconZOrder}};
    ObjectRef icon_image = ImageBox(icon_box);
    placeIcon(*icon_image, *image, place.direction);
    return {arrow, image, icon_image};
}

void pointOutItemSlot(const HintIcon& icon) {
    const std::string* item = std::get_if<std::string>(&icon);
    // An icon code names no item, so there is no slot to show.
    if (!item) return;
    if (ObjectRef slot = slotOf(*item)) return wobble(*slot, 1, 0);
    if (game::platform().log.debug())
        functionError("hintUseItemOnScene", "required item " + *item + " is not in inventory!");
}

// Makes the arrow at its place, the place in the frame of its parent.
void showItemArrow(const HintIcon& icon, const ItemArrowData& arrow, const ItemArrowPlace& place) {
    State& s = state();
    const ItemArrowParts parts = makeItemArrow(icon, place);
    const std::string* item = std::get_if<std::string>(&icon);
    const bool by_colour =
        arrow.kind == ItemArrowData::Kind::Scene && arrow.at.kind == ArrowData::Kind::Colour;
    recordPointed(
        {.kind = Pointed::Kind::item_arrow,
         .colour = by_colour ? arrow.at.colour : "",
         .item = item ? *item : "",
         .zoom = zoomPointedIn(place.parent == zoom_scene::getActiveZoomContainer()),
         .direction = place.direction,
         .back = arrow.kind == ItemArrowData::Kind::Scene && arrow.at.kind == ArrowData::Kind::Back,
         .point = {place.x, place.y, place.parent}});
    ObjectRef container = parts.container;
    // Stored so that the next hintUseItemOnScene finds this arrow and removes it.
    s.item_arrow = container;
    pointOutItemSlot(icon);
    // Starts from nothing, then a quarter of a sine carries each value from 0 to its crest: the
    // scale to 1.6 in 0.25 s, the alpha to 255 in 0.5 s, as it runs at half the speed.
    container->setScale(0, 0);
    container->setAlpha(0);
    for (auto attach : {attachScalerX, attachScalerY})
        animate(
            attach, *container,
            {{"func", "sine"}, {"periods", 0.25}, {"offset", 0}, {"amplitude", 1.6}, {"speed", 1}});
    animate(
        attachAlphaChanger, *container,
        {{"func", "sine"}, {"periods", 0.25}, {"offset", 0}, {"amplitude", 255}, {"speed", 0.5}});
    // Made when due, so that it fades from what shows (the full arrow), not from nothing.
    whenDelayEnds(container, 4, [](Object& shown) { sinFader(shown, 0, 2); });
    bobItemArrow(parts, place.direction);
    event::animationDestructor(container);
    if (place.focus) detail::focusIfZoomed(place.x, place.y);
}

}  // namespace

int shootSparklesTo(const SparkleHintParams& params) {
    if (isMapQuery() || isAutoGuidingCheck()) return HINT_TASK_DISCHARGE;
    // The answer has to be given now although the shot may start later, so a missing slot is found
    // here, before anything is scheduled.
    if (params.inv_item && !slotOf(*params.inv_item)) {
        warnNoSlot(*params.inv_item);
        return HINT_TASK_DEFAULT;
    }
    shootWhenZoomSettled(params);
    return HINT_TASK_DISCHARGE;
}

GuidedAnswer hintUseItemOnScene(const HintIcon& icon, const ItemArrowData& arrow,
                                bool do_not_destroy_previous) {
    // Map query is tested before auto-guiding, so it wins when both are on, and both return before
    // the earlier arrow is touched.
    if (isMapQuery()) return getCurrentSceneName();
    if (isAutoGuidingCheck()) return HINT_TASK_DISCHARGE;
    State& s = state();
    if (ObjectRef previous = s.item_arrow) {
        if (do_not_destroy_previous)
            game::platform().scenes.delayedCall(5, [previous] {
                // The earlier arrow may be gone by the end of the 5 s, so the captured reference
                // is tested before use.
                if (previous) previous->destroy();
            });
        else
            previous->destroy();
    }
    ItemArrowPlace place = placeItemArrow(icon, arrow);
    if (place.direction.empty())
        functionError("hintUseItemOnScene",
                      "arrow_data 3 is nil, did you forget to pass arrow_data parameter *as "
                      "table*?");
    // An arrow in a zoom, on an object or under a lifted parent already has its final coordinates
    // and needs no pan.
    if (!place.over_layout) {
        showItemArrow(icon, arrow, place);
        return HINT_TASK_DISCHARGE;
    }
    ObjectRef root = detail::sceneField("root_object");
    // The pan is asked with the point in the layout's frame, so the layout's offset must not be
    // added before this call.
    const bool panned =
        root && panTallSceneIfNeeded(place.x, place.y, 1, 1, *root, PanTarget::other);
    Object* container = panned ? detail::tallSceneContainer() : nullptr;
    if (!container) {
        // Without a pan the offset is final and can be added now: y 900 with the layout at -200
        // gives 700.
        place.y += detail::layoutContainerY();
        showItemArrow(icon, arrow, place);
        return HINT_TASK_DISCHARGE;
    }
    ObjectRef watched = container->ref();
    // After a pan the offset is read in the callback, once the container has stopped, because the
    // value from before the pan would put the arrow in the wrong place. The lambda is mutable
    // since it corrects its own copy of the place. If the container is gone by then, no arrow is
    // made.
    event::EventPtr wait =
        event::animationCallback(watched, [watched, icon, arrow, place]() mutable {
            if (!watched) return;
            place.y += detail::layoutContainerY();
            showItemArrow(icon, arrow, place);
        });
    wait->type = event::EventType::scene;
    return HINT_TASK_DISCHARGE;
}

GuidedAnswer hintUseItemOnObject(const HintIcon& icon, const ObjectRef& object, double dx,
                                 double dy, const std::string& direction,
                                 bool do_not_destroy_previous) {
    return hintUseItemOnScene(icon, ItemArrowData::attached(object, dx, dy, direction),
                              do_not_destroy_previous);
}

std::optional<GuidedAnswer> pointToItemInInventory(const std::string& item) {
    platform::Platform& p = game::platform();
    Object* pane = p.tree.find("ui.invpane");
    ObjectRef slot = slotOf(item);
    if (!pane || !slot) return std::nullopt;
    const double page = pane->number("itemPage:" + item, 1);
    // Pages lie side by side in the pane's item container, counted from 1.
    const double arrow_x = slot->x() - pane->w() * (page - 1);
    // Done here because the arrow gets ICON_USE, not the item's name, so pointOutItemSlot will not
    // wobble the slot.
    wobble(*slot, 1, 0);
    // The offset counts from the pane's pivot, so half the pane's width is taken off and half the
    // slot's added: 200 - 400 + 50 = -150 for a slot 100 wide. With the pivot in the pane's
    // middle, that is the slot's centre.
    return hintUseItemOnObject(ICON_USE, pane->ref(), arrow_x - pane->w() / 2 + slot->w() / 2, -40,
                               "s");
}

}  // namespace hint
