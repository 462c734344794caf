/*
 * Walks the scene's object tree for action maps and decorates their regions according to the
 * action behind each colour. The sparkles part, called on scene changes and resets, puts an
 * invisible image on each fitting "look" region and then plays it in a chain of delayed calls that
 * finds the image by name. The walk hint part puts icons over the walk regions and keeps them in
 * its shared state, so that destroyWalkHints can remove them and a new createWalkHints can replace
 * them.
 */
#include "game/gameplay/sparkles.h"

#include <functional>
#include <memory>
#include <utility>

#include "game/core/game.h"
#include "game/core/module_manager.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/delayed_destroy.h"
#include "game/foundation/objects/derived_constructors.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/objects/scene_action.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/debug_notification.h"
#include "game/runtime/dialogue_runner.h"
#include "platform/action_map.h"

namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Table;
using platform::Value;

// Must give the same name the tree knows the object by, since updateSparkleSystem looks for
// existing sparkles with it: namespace "a" and name "b" give "a.b", an empty namespace gives "b".
std::string fullNameOf(const Object& parent, const std::string& name) {
    const std::string& ns = parent.treeNamespace();
    return ns.empty() ? name : ns + "." + name;
}

// Every action map under `start`, depth first.
void collectMaps(Object& start, std::vector<platform::ActionMap*>& maps) {
    if (auto* map = dynamic_cast<platform::ActionMap*>(&start)) maps.push_back(map);
    for (const auto& child : start.children()) collectMaps(*child, maps);
}

// The centre of the colour's first region in the map's own space.
bool centreOf(const platform::ActionMap& map, const std::string& color, platform::Point& out) {
    const platform::ActionRegion* region = map.firstRegion(color);
    if (!region) return false;
    out = region->box.center();
    return true;
}

// Scenes whose names start with "menu" or end with "HOG" get no new sparkles, nor does any scene
// while the bar is inactive.
bool sceneAllowsSparkles(const std::string& scene) {
    return !scene.starts_with("menu") && !scene.ends_with("HOG") && ui::hopaUI::isActive();
}

}  // namespace

namespace sparkles {

// Besides picking a delay of 4 to 5.5 seconds, this makes a hidden sparkle visible again each time
// a round is scheduled.
double getSparkleDelay(Object& sparkle) {
    if (!sparkle.visible()) sparkle.set("visible", true);
    return game::platform().random.real(4, 5.5);
}

// Can be called again on the same scene: regions that already have their sparkle are passed over,
// and only missing ones are made.
void updateSparkleSystem() {
    if (!SPARKLES_ENABLED || game::platform().variables.getNumber("sparkles_enabled") != 1) return;
    platform::Scene* scene = game::platform().scenes.current();
    if (!scene) return;
    ObjectRef start = scene->ns().get("parent_root_object").asObject();
    if (!start) start = scene->ns().get("root_object").asObject();
    if (!start) return;
    std::vector<platform::ActionMap*> maps;
    collectMaps(*start, maps);
    platform::ObjectTree& tree = game::platform().tree;
    for (platform::ActionMap* map : maps) {
        for (const std::string& color : map->colors()) {
            std::string name = map->name() + "_sparkle_" + color;
            // An existing sparkle keeps its own chain of rounds; a second object and chain for the
            // same region would double it.
            if (tree.find(fullNameOf(*map, name))) continue;
            std::shared_ptr<SceneAction> action = sceneActionOf(color);
            if (!action || action->cursor != "look" || action->no_sparkle == 1) continue;
            platform::Point c;
            if (!centreOf(*map, color, c)) continue;
            // The sparkle is a child of the map, so the region's centre needs no conversion. Half
            // the size is taken off to turn the centre into the top left corner.
            Table params{{"parent", Value(map->ref())},
                         {"name", name},
                         {"image", sparkle_image},
                         {"x", c.x - SPARKLE_SIZE / 2},
                         {"y", c.y - SPARKLE_SIZE / 2},
                         {"w", SPARKLE_SIZE},
                         {"h", SPARKLE_SIZE},
                         {"hit_test", "disabled_recursive"},
                         {"alpha", 0},
                         {"visible", true}};
            ObjectRef sparkle = ImageBox(params);
            // The delayed call keeps the name and not a pointer, as the sparkle may be destroyed
            // before the call comes.
            std::string full = sparkle->fullName();
            game::platform().scenes.delayedCall(getSparkleDelay(*sparkle), [full] {
                if (!game::platform().scenes.isLocked()) animateSparkle(full);
            });
        }
    }
}

// Plays one round and schedules the next by name; the chain ends when the object is no longer
// found. During a scene lock or a dialogue the round is left out but the chain goes on. With force
// the round plays regardless, though the rounds after it follow the usual tests.
void animateSparkle(const std::string& obj_name, bool force) {
    platform::Platform& p = game::platform();
    Object* sparkle = p.tree.find(obj_name);
    if (!sparkle) return;
    if (force || (!p.scenes.isLocked() && !dlg::isActive() && SPARKLES_ENABLED)) {
        // Children left from the round before go first, so the new round starts on a bare sparkle.
        sparkle->destroyChildren();
        sinFader(*sparkle, 255, 1);
        // After 1.5 seconds a quarter sine period takes alpha from 255 down to 0, following the
        // fade-in started above.
        Table out{{1, Value(sparkle->ref())}, {"func", "sine"}, {"periods", 0.25}, {"offset", 255},
                  {"amplitude", -255},        {"speed", 0.25},  {"delay", 1.5}};
        attachAlphaChanger(out);
        // Each round turns from the same angle, with the direction picked at random.
        sparkle->setAngle(0);
        sinRotate(*sparkle, p.random.integer(0, 1) ? 1800 : -1800, 0.1);
        sparkle->setScale(1.5, 1.5);
    }
    if (SPARKLES_ENABLED)
        p.scenes.delayedCall(getSparkleDelay(*sparkle), [obj_name] { animateSparkle(obj_name); });
}

void onSceneChangedSparkles(const std::string& new_scene, const std::string&) {
    if (sceneAllowsSparkles(new_scene)) updateSparkleSystem();
}

void onSceneResetSparkles() {
    if (sceneAllowsSparkles(game::platform().scenes.currentName())) updateSparkleSystem();
}

void init() {
    auto module = std::make_shared<mmng::ModuleRecord>();
    module->name = "sparkles_modul";
    module->onSceneChanged = onSceneChangedSparkles;
    module->onSceneReset = onSceneResetSparkles;
    mmng::register_(std::move(module));
}

}  // namespace sparkles

namespace whint {

namespace {

// Holds a plain pointer to the map, so a spot is good only while that map stands; createWalkHints
// uses the list at once and does not keep it.
struct WalkSpot {
    platform::ActionMap* map;
    std::string color;
};

std::vector<WalkSpot> walkSpots(Object& container) {
    std::vector<platform::ActionMap*> maps;
    collectMaps(container, maps);
    std::vector<WalkSpot> spots;
    for (platform::ActionMap* map : maps) {
        // Only visible, fully opaque maps count: one at alpha 254, in the middle of a fade, gives
        // no spots.
        if (!map->visible() || map->alpha() != 255 || map->text("shape") == "ellipse") continue;
        for (const std::string& color : map->colors()) {
            std::shared_ptr<SceneAction> action = sceneActionOf(color);
            // "walk" may stand anywhere in the cursor's name, so directional variants match as
            // well.
            if (action && !action->no_walk && action->cursor.find("walk") != std::string::npos)
                spots.push_back({map, color});
        }
    }
    return spots;
}

ObjectRef makeIcon(Object& container, platform::Point at, bool immediate) {
    std::string image = ui::hopaUI::getHopaUiTexturePrefix() + "walk";
    Table params{{"parent", Value(container.ref())},
                 {"image", image},
                 {"hit_test", "disabled_recursive"},
                 {"z_order", 600}};
    ObjectRef icon = ImageBox(params);
    double w = icon->w(), h = icon->h();
    // The pivot goes to the middle so that scaling keeps the icon centred on its spot. An icon 100
    // wide for x = 500 is placed at 450 with its pivot at 50, and its centre stays at 500 at any
    // scale.
    icon->set("pivot_x", w / 2);
    icon->set("pivot_y", h / 2);
    icon->setPosition(at.x - w / 2, at.y - h / 2);
    icon->setScale(HINT_ICON_SCALE, HINT_ICON_SCALE);
    icon->setAlpha(HINT_ICON_ALPHA);
    // An additive copy as a child of the icon, so it moves and scales with it. It stays
    // transparent unless the glow below is attached.
    Table flash{{"parent", Value(icon)},
                {"image", image},
                {"w", w},
                {"h", h},
                {"blend_mode", "add"},
                {"alpha", 0},
                {"hit_test", "disabled_recursive"}};
    ObjectRef copy = ImageBox(flash);
    // An immediate icon stands at its final alpha with no animation; the others start again from 0
    // and fade in.
    if (immediate) return icon;
    icon->setAlpha(0);
    sinFader(*icon, HINT_ICON_ALPHA, 10);
    Table pulse{{1, Value(icon)},     {"func", "sine"}, {"periods", 1},
                {"amplitude", 0.125}, {"speed", 4},     {"multiplier", -0.5}};
    attachScalerXY(pulse);
    // The flash starts at full strength and fades to 0 over a quarter sine period while the icon
    // appears.
    Table glow{{1, Value(copy)}, {"func", "sine"},    {"periods", 0.25},
               {"offset", 255},  {"amplitude", -255}, {"speed", 1}};
    attachAlphaChanger(glow);
    return icon;
}

}  // namespace

void createWalkHints(bool immediate) {
    platform::Scene* scene = game::platform().scenes.current();
    ObjectRef container = scene ? scene->ns().get("scene_root_container").asObject() : ObjectRef();
    if (!container) {
        ui::debugCritical("createWalkHints: failed at checkpoint 1!");
        return;
    }
    // Old icons go at once, so repeated calls do not stack them, and before the tree is walked for
    // new spots.
    destroyWalkHints(true);
    State& state = whint::state();
    for (const WalkSpot& spot : walkSpots(*container)) {
        platform::Point c;
        if (!centreOf(*spot.map, spot.color, c)) continue;
        const platform::ActionMap& map = *spot.map;
        // The centre is in the map's own space, so the map's scale and position are applied before
        // its parent converts the point to the container. With c.x = 200, a scale of 0.5 and x =
        // 30 this gives 130.
        platform::Point in_parent{c.x * map.scaleX() + map.x(), c.y * map.scaleY() + map.y()};
        platform::Point at = map.parent()->transformPoint(in_parent, *container);
        state.icons.push_back(makeIcon(*container, at, immediate));
    }
}

// The list is emptied in both modes. Icons still fading out are held by their own end handler and
// no longer count as hints, so new ones can be made meanwhile.
void destroyWalkHints(bool immediate) {
    State& state = whint::state();
    for (const ObjectRef& icon : state.icons) {
        if (!icon) continue;
        if (immediate) {
            icon->destroy();
            continue;
        }
        sinFader(*icon, 0, 10);
        Table shrink{{1, Value(icon)},
                     {"func", "sine"},
                     {"periods", 0.25},
                     {"amplitude", -0.5},
                     {"speed", 2}};
        auto scalers = attachScalerXY(shrink);
        // Width and height have a scaler each; only the second one is bound, so the icon is handed
        // over for destruction once.
        scalers.second->bind("AnimationEnded", [icon](Object&, const platform::Args&) {
            // The handler runs in an event of the icon's own animator, so the removal is left to
            // delayedDestroy and not done on the spot.
            if (icon) delayedDestroy(*icon, 0);
        });
    }
    state.icons.clear();
}

}  // namespace whint

namespace whint {

State& state() {
    return game::current().state<State>();
}

}  // namespace whint
