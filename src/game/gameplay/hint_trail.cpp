// The hidden-object hint, the sparkle trail every sparkle hint flies, and the pan of tall
// scenes before a hint points below the inventory bar or above the view.
#include <memory>

#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/foundation/objects/ancestor_chains.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/objects/object_tree_helpers.h"
#include "game/foundation/objects/scene_focus.h"
#include "game/foundation/util/device.h"
#include "game/gameplay/combiner.h"
#include "game/gameplay/hint_system.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/minigame_ui.h"
#include "game/runtime/debug_notification.h"
#include "game/runtime/zoom_manager.h"
#include "game/runtime/zoom_scene.h"
#include "platform/animator.h"

namespace hint {

namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Point;
using platform::Table;
using platform::Value;

constexpr int kTrailZOrder = 600;  // in front of all scene content
// Applied alike to the position and the scale in whenViewArrives.
constexpr double kArrivalTolerance = 0.1;
// The budget that whenViewArrives drains by params.k on each update.
constexpr double kArrivalTimeout = 10;

// A trail's end: the object it flies to, or a point in a parent's frame.
struct Target {
    // The showHintAnimation overloads fill one of the two members, and an empty object reference
    // is what marks a point.
    ObjectRef object;
    PointTarget point;
    bool isPoint() const { return !object; }
};

Object& interfaceRoot() {
    return game::platform().tree.root();
}

// Where trails start: the centre of the hint bar's "hintbar_bg", in the interface root.
Point trailSource() {
    // The main hint bar is tried first, then the bar of an active minigame. With neither, the
    // trail starts at the bottom centre: a root of 1000 by 600 gives (500, 600).
    ObjectRef bg = ui::hopaUI::obj("hintbar_bg", true);
    if (!bg && ui::minigameUI::isActive() && ui::minigameUI::state().obj)
        bg = ui::minigameUI::state().obj("hintbar_bg", true);
    if (!bg) return {interfaceRoot().w() / 2, interfaceRoot().h()};
    return bg->transformPoint({bg->w() / 2, bg->h() / 2}, interfaceRoot());
}

// On touch idioms the player's scene zoom is off for 2 s after a trail starts.
void lockPlayerZoom() {
    if (!ui::isMobile() && !ui::isTablet()) return;
    // A second trail replaces the pending restore, so the 2 s count from the latest one. Trails at
    // 0 s and 1.5 s give the zoom back at 3.5 s; the first timer left alive would give it back at
    // 2 s.
    if (event::exists("restoreZoomEvent")) event::destroy("restoreZoomEvent");
    zoomManager::state().forceSceneZoomDisable = true;
    zoomManager::set();
    event::EventPtr restore = event::namedDelayedEvent(
        [] {
            zoomManager::state().forceSceneZoomDisable = false;
            zoomManager::set();
        },
        2, "restoreZoomEvent");
    // A system event outlives resets; an event lost in a reset would leave the zoom disabled.
    restore->type = event::EventType::system;
}

// Gives the trail's end in the interface root's frame. A point without a parent is taken to be in
// that frame already; an object gives the centre of its mapped rectangle, so x 100 and width 40
// give 120.
Point destinationOf(const Target& target) {
    if (target.isPoint()) {
        const Object* parent = target.point.parent.get();
        const Point at{target.point.x, target.point.y};
        return parent ? parent->transformPoint(at, interfaceRoot()) : at;
    }
    const Object& o = *target.object;
    const platform::Rect r = o.transformRect({0, 0, o.w(), o.h()}, interfaceRoot());
    return {r.x + r.w / 2, r.y + r.h / 2};
}

// Every part of a trail hangs on the interface root and takes no pointer input. The kind is
// compared by its text, and a kind not listed becomes a plain Particle.
ObjectRef makeParticle(const char* kind, Table params) {
    params.set("parent", Value(interfaceRoot().ref()));
    params.set("hit_test", "disabled_recursive");
    if (std::string_view(kind) == "ParticleSystem") return ParticleSystem(params);
    if (std::string_view(kind) == "ParticleSpace") return ParticleSpace(params);
    if (std::string_view(kind) == "ParticleEmitter") return ParticleEmitter(params);
    return Particle(params);
}

void dieAtSceneSwitch(Object& object) {
    Table params{{"parent", Value(object.ref())}};
    SceneSwitchDestructor(params);
}

// The additive copy of the target's image that pulses once over it.
void flashImage(Object& target) {
    const std::string image = target.text("image");
    if (image.empty()) return;
    // As a child at (0, 0) with the target's own size, the copy covers the target exactly and
    // moves with it.
    Table params{{"parent", Value(target.ref())},
                 {"image", image},
                 {"x", 0},
                 {"y", 0},
                 {"w", target.w()},
                 {"h", target.h()},
                 {"alpha", 0},
                 {"blend_mode", "add"},
                 {"hit_test", "disabled"}};
    ObjectRef copy = ImageBox(params);
    // The sine swings between 127 - 128 = -1 and 127 + 128 = 255, so the copy goes between
    // invisible and full strength.
    Table pulse{{1, Value(copy)}, {"func", "sine"},   {"periods", 1.75},
                {"offset", 127},  {"amplitude", 128}, {"speed", 1.25}};
    attachAlphaChanger(pulse);
    event::animationDestructor(copy);
}

// The trail ends: its system and emitter go with the next trail, its space at the next scene
// switch.
void retireTrail(State& s) {
    // The references are stored before the fields are cleared, or nothing would be left for
    // runTrail to destroy. An empty trail_emitter is the sign that no trail is in flight, which
    // arrive and cancelHintAnimation both test.
    s.spent_trails.push_back(s.trail_system);
    s.spent_trails.push_back(s.trail_emitter);
    s.trail_system = s.trail_space = s.trail_emitter = {};
}

void arrive(const ObjectRef& emitter, const Target& target, Point destination) {
    platform::Platform& p = game::platform();
    p.sounds.play("ui.pickupItem_default");
    State& s = state();
    if (!s.trail_emitter || s.trail_emitter != emitter) return;  // cancelled or replaced
    s.trail_emitter->set("emitting", false);
    // A particle takes its file and place by position only: named ones would be cleared.
    Table burst{{1, "hogHintHit.particle"},
                {2, destination.x - 0.5},
                {3, destination.y - 0.5},
                {4, 1},
                {5, 1},
                {"name", "hint_hit"},
                {"alpha", 255},
                {"z_order", kTrailZOrder}};
    s.hit_burst = makeParticle("Particle", burst);
    dieAtSceneSwitch(*s.hit_burst);
    if (!target.isPoint() && target.object) flashImage(*target.object);
    retireTrail(s);
}

void runTrail(Point source, const Target& target) {
    // Cancelling moves an earlier trail's system and emitter into spent_trails in time for the
    // loop below to destroy them.
    if (!target.isPoint()) cancelHintAnimation();
    // Worked out once before the flight, so the trail does not follow a target that moves later.
    const Point destination = destinationOf(target);
    State& s = state();
    for (const ObjectRef& spent : s.spent_trails)
        if (spent) spent->destroy();
    s.spent_trails.clear();
    // The order is fixed: the space is given the system's name and the emitter the space's name,
    // so each must exist before the next.
    s.trail_system = makeParticle(
        "ParticleSystem", {{"filename", "hogHintTrail.particle"}, {"name", "hint_trail_system"}});
    s.trail_space = makeParticle("ParticleSpace", {{"system", s.trail_system->name()},
                                                   {"space", "hint_space"},
                                                   {"name", "hint_trail_space"}});
    s.trail_space->set("z_order", kTrailZOrder);
    s.trail_emitter = makeParticle("ParticleEmitter", {{"space", s.trail_space->name()},
                                                       {"emitter", "hint_particle_emitter"},
                                                       {"name", "hint_trail"},
                                                       {"w", 1},
                                                       {"h", 1}});
    // The old burst is only forgotten here, and cancelHintAnimation no longer fades it; its own
    // scene switch destructor stays attached.
    s.hit_burst = {};
    dieAtSceneSwitch(*s.trail_space);
    Object& emitter = *s.trail_emitter;
    // Placed before the moves are attached, so that the flight begins at the source.
    emitter.setPosition(source.x, source.y);
    sinMoveX2(emitter, destination.x, 1);
    sinMoveY2(emitter, destination.y, 1);
    Table spin{{1, Value(emitter.ref())}, {"periods", 10}, {"amplitude", 360}, {"speed", 10}};
    attachRotator(spin);
    // The callback keeps its own reference to this emitter, which arrive compares with the one in
    // State to recognise a trail that is no longer current.
    ObjectRef flying = emitter.ref();
    event::animationCallback(
        flying, [flying, target, destination] { arrive(flying, target, destination); });
    if (!target.isPoint()) event::animationCallback(target.object, [] { cancelHintAnimation(); });
}

// The trail from the hint bar (or the forced source), after a pan of a tall scene.
void startTrail(Target target, const TrailExtra& extra) {
    Point source = trailSource();
    if (!extra.ui_destination) lockPlayerZoom();
    // Each coordinate is forced on its own: with only x given, y stays that of the hint bar.
    if (extra.force_source_x) source.x = *extra.force_source_x;
    if (extra.force_source_y) source.y = *extra.force_source_y;
    bool panned = false;
    if (!extra.ui_destination) {
        // A point counts as a rectangle of 1 by 1. A target without a parent never pans, since
        // there is no frame to map it from.
        if (target.isPoint() && target.point.parent)
            panned = panTallSceneIfNeeded(target.point.x, target.point.y, 1, 1,
                                          *target.point.parent, PanTarget::point);
        else if (!target.isPoint() && target.object->parent())
            panned = panTallSceneIfNeeded(target.object->x(), target.object->y(),
                                          target.object->w(), target.object->h(),
                                          *target.object->parent(), PanTarget::hidden_object);
    }
    Object* container = panned ? detail::tallSceneContainer() : nullptr;
    // Without a pan the trail starts in the same call; otherwise it waits for the container's
    // animation.
    if (!container) return runTrail(source, target);
    const double y_before = container->y();
    ObjectRef watched = container->ref();
    event::EventPtr wait =
        event::animationCallback(watched, [watched, y_before, source, target]() mutable {
            if (!watched) return;
            // A point was given for the old view, so it moves with the container: a pan from 0 to
            // -200 turns y 500 into 300. An object needs no such step, because destinationOf maps
            // it afresh after the pan.
            if (target.isPoint()) target.point.y += watched->y() - y_before;
            runTrail(source, target);
        });
    wait->type = event::EventType::scene;
}

// Waits until the scene's panned root stands at the destination, then calls back.
void whenViewArrives(double x, double y, double scale, std::function<void()> then) {
    // Shared, so that copies of the callback drain the same budget.
    auto left = std::make_shared<double>(kArrivalTimeout);
    event::addUpdateEvent(event::EventRecord{
        .f =
            [x, y, scale, left, then](event::Params& params) {
                // Fetched again on each update, so no reference to the root is held between
                // frames.
                const Object& root = sceneParentRoot();
                *left -= params.k;
                const bool there = std::abs(root.x() - x) <= kArrivalTolerance &&
                                   std::abs(root.y() - y) <= kArrivalTolerance &&
                                   std::abs(root.scaleX() - scale) <= kArrivalTolerance;
                // Position and scale must all be within the tolerance: x 99.95 counts as there for
                // a goal of 100, x 99.5 does not.
                if (!there && *left > 0) return;
                if (!there)
                    game::platform().log.warning(
                        "WARNING: triggerCallbackAfterFocusPointFinishes triggered by fallback "
                        "timeout.");
                // Ends the polling. The callback runs after a timeout as well, because
                // showHiddenObjectHint relies on it to release the scene lock.
                params.last_call = true;
                then();
            },
        .type = event::EventType::scene,
        .pausable = true});
}

}  // namespace

ObjectRef showHiddenObjectHint(const ObjectRef& object) {
    platform::Platform& p = game::platform();
    bool behind_zoom = false;
    if (zoom_scene::isZoomActive()) {
        ObjectRef background = zoom_scene::getActiveZoomBackground();
        // If the nearest ancestor shared with the zoom's background is the scene's root, the
        // object is outside the zoom and hidden behind it. An object in the zoom meets the
        // background at a deeper ancestor.
        Object* common = background ? findCommonParent(*object, *background) : nullptr;
        behind_zoom = common && common->name().ends_with("_sceneRootObject");
    }
    if (behind_zoom) {
        // The combiner and the zoom are closed before the trail starts, so the target is no longer
        // covered.
        combiner::killCurrentCombiner();
        detail::hintZoomClose();
        showHintAnimation(object);
        return object;
    }
    if (zoom_scene::isZoomActive()) {
        event::safeLock(1.5);
        showHintAnimation(object);
        return object;
    }
    Object& root = sceneParentRoot();
    if (root.scaleX() == 1) {
        showHintAnimation(object);
        return object;
    }
    // A zoomed-in view: bring the object to the centre first, the clicks held meanwhile.
    const platform::Rect r = object->transformRect({0, 0, object->w(), object->h()}, root);
    // Remembered so that the callback releases only a lock taken here and leaves an earlier one in
    // place.
    const bool was_locked = p.scenes.isLocked();
    // Aims at the object's centre in the root's frame and passes the current scale along.
    const FocusDestination to = forcedFocusPoint(r.x + r.w / 2, r.y + r.h / 2, 4, root.scaleX());
    p.scenes.lock();
    whenViewArrives(to.x, to.y, to.scale, [object, was_locked] {
        // The object may be gone by the time the view arrives; the trail is then dropped, but the
        // unlock below must still happen.
        if (object) showHintAnimation(object);
        if (!was_locked) game::platform().scenes.unlock();
    });
    return object;
}

void showHintAnimation(const ObjectRef& target, const TrailExtra& extra) {
    // An empty reference must stop here, because startTrail would read it as a point.
    if (target) startTrail({target, {}}, extra);
}

void showHintAnimation(const PointTarget& target, const TrailExtra& extra) {
    startTrail({{}, target}, extra);
}

void cancelHintAnimation() {
    platform::Platform& p = game::platform();
    State& s = state();
    if (s.trail_emitter) {
        s.trail_emitter->set("emitting", false);
        // Copied because retireTrail clears the field before the delayed call runs. The 2 s let
        // sparkles already emitted fade out before their space is destroyed.
        ObjectRef space = s.trail_space;
        p.scenes.delayedCall(
            2,
            [space] {
                if (space) space->destroy();
            },
            platform::SceneManager::CallKind::Program);
        retireTrail(s);
    }
    // Outside the test above, because after an arrival the emitter is already retired and only the
    // burst is left to fade.
    if (s.hit_burst) sinFader(*s.hit_burst, 0, 4);
}

bool panTallSceneIfNeeded(double x, double y, double w, double h, const Object& parent,
                          PanTarget kind) {
    Object* container = detail::tallSceneContainer();
    if (!container) return false;
    platform::Rect r{x, y, w, h};
    // Takes off the container's offset that the point's y includes. With the container at -100, y
    // 500 becomes 600, and the sum in the test below gives 500 again.
    if (kind == PanTarget::point)
        r.y -= container->y();
    else if (kind == PanTarget::hidden_object)
        r = parent.transformRect({x, y, w, h}, *container);
    else
        r = parent.transformRect({x, y, w, h}, interfaceRoot());
    platform::Scene* scene = game::platform().scenes.current();
    // The vertical layout counts no pane, so the whole view height is usable there.
    ObjectRef pane_image = ui::isVertical() ? ObjectRef() : ui::hopaUI::obj("paneImage", true);
    const double pane_h = pane_image ? pane_image->h() : 0;
    const double root_h = detail::sceneViewHeight();
    // With a view of 600 and a pane of 100 the limit is 500: a top at 750 with the container at
    // -200 stands at 550, so the scene must move down.
    const bool down = r.y + container->y() > root_h - pane_h;
    // With the container at -200, a bottom edge at 150 is above the first visible row at 200, so
    // the scene must move up; an edge at 250 needs no pan.
    if (!down && r.y + r.h >= -container->y()) return false;
    Value fn = scene ? scene->ns().get(down ? "moveSceneDown" : "moveSceneUp") : Value();
    if (!fn.isFunction()) {
        ui::debugNotification(std::string("Hint: should move scene ") + (down ? "down" : "up") +
                              ", but no callback is defined.");
        // Returning false makes startTrail fly at once instead of waiting for a pan that never
        // begins.
        return false;
    }
    fn.call({});
    return true;
}

}  // namespace hint
