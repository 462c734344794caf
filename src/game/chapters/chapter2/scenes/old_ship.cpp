// The old ship's deck: dark until the fuse box is repaired, then lit for good. The dark
// deck lies under a darkness the flashlight turns into a light window that follows the
// pointer; its planks, its door to the bridge and the power's return are its steps. The lit
// deck mirrors the locker, the captain's door and the valve door of its close-ups
// (scenes/old_ship_*.cpp). One scene builds either, chosen anew on every build.
#include "game/chapters/chapter2/scenes/old_ship.h"

#include <memory>
#include <string>

#include "game/chapters/chapter2/scenes.h"
#include "game/chapters/common/flashlight_overlay.h"
#include "game/core/game.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/kit.h"

namespace chapter2 {

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using scenekit::number;
namespace dark = step::old_ship_dark;
namespace fuse = step::zoom_fuse_box;
namespace cabin = step::zoom_cabin_door;
namespace locker = step::zoom_locker;
namespace valve = step::zoom_valve;

constexpr const char* kFuseBoxZoom = "zoomfusebox/zoom_fuse_box";
constexpr const char* kCaptainDoorZoom = "zoomcaptaindoor/door_dark";
constexpr int kInFrontOfAll = 600;

bool isDark() {
    return number(var::old_ship_scene_dark_done) == 0;
}

const scenekit::LayerState<dark::Machine> kDarkLayers[] = {
    {"planks", {{dark::open_door_to_bridge, dark::done}}},
    {"cabin_door_closed", {{dark::fix_fuse_and_turn_light_on, dark::done}}},
    {.obj = "cabin_door_opened", .visible = {{dark::fix_fuse_and_turn_light_on, dark::done}}},
    {.obj = "add_cabin_glow", .visible = {{dark::fix_fuse_and_turn_light_on, dark::done}}}};
const scenekit::LayerState<fuse::Machine> kDarkFuseBoxLayers[] = {
    {"lock", {{fuse::open_latch, fuse::done}}},
    {"fuse_box_door", {{fuse::place_fuse, fuse::done}}}};

void pulse(const ObjectRef& object, const char* name) {
    if (!object) return;
    Table glow{{1, Value(object)}, {"name", name},  {"func", "sine"}, {"offset", 155},
               {"amplitude", 100}, {"speed", 0.75}, {"periods", -1}};
    attachAlphaChanger(glow);
}

// The first entry: a remark on the dark, then the flashlight's step.
void arrive() {
    scenekit::Sequence()
        .wait(1)
        .then([] {
            ui::say("COMMENT_OS_DARK_PLAYER_COMMENT_INITIAL_VO",
                    platform::tbl({{"sound", "voice_comment_os_dark_player_comment_initial_vo"}}));
        })
        .wait(1)
        .write(state::old_ship_dark, dark::turn_flashlight_on)
        .unlockAndReset();
}

// The flashlight used anywhere: the darkness gives way to the light window.
void switchOnFlashlight() {
    game::platform().sounds.play("light_switch");
    game::platform().inventory.remove("flashlight");
    state::old_ship_dark.finish(dark::remove_planks_with_crowbar);
}

void removePlanks(ObjectRef planks, ObjectRef container) {
    scenekit::Sequence()
        .then([planks] {
            game::platform().inventory.remove("crowbar");
            scenekit::shown(planks, false);
            scenekit::sound("sfx_crowbar_pry", 1.2);
        })
        .play([container] {
            return scenekit::clip({.video = "OldShip/crowbar_remove_planks",
                                   .parent = container.get(),
                                   .z_order = 300});
        })
        .write(state::old_ship_dark, dark::open_door_to_bridge)
        .unlockAndReset();
}

void openDoorToBridge(ObjectRef closed, ObjectRef opened, ObjectRef glow) {
    scenekit::Sequence()
        .then([=] {
            game::platform().sounds.play("door_squeek");
            scenekit::fadeIn(opened, 3);
            scenekit::fadeTo(glow, 155, 3, 0.1);
        })
        .play([closed] { return scenekit::fadeOut(closed, 3, 0.1); })
        .write(state::old_ship_dark, dark::fix_fuse_and_turn_light_on)
        .unlockAndReset();
}

// The power's return under way: a rebuild while it runs (the fuse box closing) does not
// start it again; a restart before its write does.
std::weak_ptr<int>& powerReturning() {
    static std::weak_ptr<int> token;
    return token;
}

// The fuse box is done: its door swings shut on the far view, a spark, and the lit deck
// fades in over the dark one as the light window fades away. The write comes once it
// stands, and the rebuild is lit.
void restorePower(ObjectRef fuse_box_door, ObjectRef lit_deck, ObjectRef light) {
    if (!powerReturning().expired()) return;
    auto token = std::make_shared<int>(0);
    powerReturning() = token;
    scenekit::Sequence()
        .then([fuse_box_door] {
            scenekit::fadeTo(fuse_box_door, 255, 3, 0.5);
            scenekit::sound("close_medicine_cabinet", 0.5);
        })
        .wait(1)
        .play([lit_deck, light] {
            game::platform().sounds.play("electric_spark2");
            scenekit::fadeOut(light, 1);
            return scenekit::fadeIn(lit_deck, 1);
        })
        .write(var::old_ship_scene_dark_done, 1)
        .then([token] {})  // the sequence holds the token to its end
        .unlockAndReset();
}

// The inventory bar lays its way back along the bottom after the build; a frame later it is
// lifted in front of the darkness, so the way back to the pier stays clickable.
void liftWayBack() {
    game::platform().scenes.delayedCall(0, [] {
        if (platform::Object* strip =
                game::platform().tree.find(std::string("chapter2.") + ui::hopaUI::kWayBackStrip))
            strip->set("z_order", kInFrontOfAll + 2);
    });
}

}  // namespace

std::string OldShip::layoutFile() const {
    return isDark() ? "OldShip/OldShipDark" : "OldShip/OldShip";
}

std::string OldShip::frontLayoutFile() const {
    return isDark() ? "OldShip/OldShip" : "";
}

void OldShip::build() {
    ui::hopaUI::create();
    dark_ = isDark();
    if (dark_)
        buildDark();
    else
        buildLit();
}

void OldShip::buildDark() {
    ObjectRef lit_deck = frontContainer();
    ns().set("scene_root_container_light", Value(lit_deck));
    lit_deck->setAlpha(0);
    const auto lookup = [this](std::string_view n) { return obj(n); };
    scenekit::setLayerStates(state::old_ship_dark, kDarkLayers, lookup);
    scenekit::setLayerStates(state::zoom_fuse_box, kDarkFuseBoxLayers, lookup);
    if (state::old_ship_dark.past(dark::open_door_to_bridge))
        pulse(obj("add_cabin_glow"), "os_cabin_glow__retain");
    showDarkness();
    bindDarkDeck();
    if (state::old_ship_dark.at(dark::initial_player_comment)) arrive();
    if (state::zoom_fuse_box.at(fuse::done)) restorePower(obj("fuse_box_door"), lit_deck, light_);
    liftWayBack();
}

// Before the flashlight the deck lies under a darkness that takes the clicks; from then on
// the light window follows the pointer and the clicks pass through to the deck.
void OldShip::showDarkness() {
    const bool unlit = state::old_ship_dark.before(dark::remove_planks_with_crowbar);
    Table cover{{"name", "darkness_overlay"},
                {"parent", Value(container())},
                {"x", 0},
                {"y", 0},
                {"w", 1820},
                {"h", 1024},
                {"image", "chapter2.oldshipdark/darkness"},
                {"alpha", unlit ? 200 : 0},
                {"z_order", kInFrontOfAll},
                {"hit_test", unlit ? "enabled" : "disabled"}};
    ObjectRef darkness = ImageBox(cover);
    if (state::old_ship_dark.at(dark::turn_flashlight_on))
        darkness->bind("Click", [](platform::Object&, const platform::Args&) {
            if (!game::platform().scenes.isLocked()) ui::say("COMMENT_OS_DARK_NEED_FLASHLIGHT");
        });
    if (ObjectRef handle = find("ho_locker_handle"); handle && unlit)
        handle->set("hit_test", "disabled_recursive");

    platform::Object* secondary = ns().get("secondary_root_object").asObject().get();
    Table window{{"name", "old_ship_light"},
                 {"parent", Value(secondary ? secondary->ref() : container())},
                 {"z_order", kInFrontOfAll},
                 {"hit_test", "disabled_recursive"}};
    light_ = Container(window);
    if (!unlit) createDynamicFlashlightOverlay(*light_, "chapter2.oldshipdark/flashlight_vision");
}

void OldShip::bindDarkDeck() {
    if (state::old_ship_dark.at(dark::turn_flashlight_on) &&
        game::platform().inventory.has("flashlight")) {
        createFullSceneItemUseDetector(*container(), "flashlight", color::kOldShipFlashlight);
        bindColorHotspot(color::kOldShipFlashlight,
                         genItemAction({{"flashlight", run(switchOnFlashlight)}}));
    }
    if (state::old_ship_dark.at(dark::remove_planks_with_crowbar)) {
        on(color::osd_bridge_door,
           genItemAction({{"noitem", say("COMMENT_OS_DARK_NEED_CROWBAR")},
                          {"crowbar", run([planks = obj("planks"), deck = container()] {
                               removePlanks(planks, deck);
                           })}}));
    } else if (state::old_ship_dark.at(dark::open_door_to_bridge)) {
        on(color::osd_bridge_door,
           run([closed = obj("cabin_door_closed"), opened = obj("cabin_door_opened"),
                glow = obj("add_cabin_glow")] { openDoorToBridge(closed, opened, glow); },
               "use"));
    } else if (state::old_ship_dark.past(dark::open_door_to_bridge)) {
        on(color::osd_bridge_door, walk("Bridge", "walk_n", "ui.steps_concrete_to_wood"));
    } else {
        on(color::osd_bridge_door, nullptr);
    }
    on(color::osd_fuse_box,
       zoom_scene::genZoomSceneOpen({.image = kFuseBoxZoom,
                                     .condition = !state::zoom_fuse_box.at(fuse::done),
                                     .close_delay_override = 0},
                                    zoom("zoomFuseBox", old_ship::zoomFuseBox), 1440, 460));
    on(color::osd_captain_door,
       zoom_scene::genZoomSceneOpen({.image = kCaptainDoorZoom, .close_delay_override = 0},
                                    zoom("zoomCaptainDoor", old_ship::zoomCaptainDoor), 420, 460));
}

void OldShip::buildLit() {
    scenekit::dust({.parent = container().get(),
                    .name = "old_ship_dust_particle__retain",
                    .alpha = 155,
                    .z_order = 600});
    const bool cabin_open = state::zoom_cabin_door.at(cabin::done);
    if (cabin_open) {
        ObjectRef closed = obj("door_left_closed"), opened = obj("door_left_opened");
        if (old_ship::takeAnimateCabinDoor()) {
            scenekit::fadeTo(opened, 255, 3, 0.25);
            scenekit::fadeTo(closed, 0, 3, 0.25);
        } else {
            scenekit::shown(opened, true);
            scenekit::shown(closed, false);
        }
    }
    if (state::zoom_locker.past(locker::open_locker)) {
        scenekit::shown(obj("locker_door_closed"), false);
        scenekit::shown(obj("locker_door_opened"), true);
    }
    if (state::zoom_valve.past(valve::place_valve_on_door))
        scenekit::shown(obj("door_right_closed_valve_far"), true);
    const bool valve_open = state::zoom_valve.at(valve::done);
    if (valve_open) {
        scenekit::shown(obj("door_right_closed"), false);
        scenekit::shown(obj("door_right_opened"), true);
    }

    finished(color::os_locker, state::zoom_locker.at(locker::done));
    // The captain's door: its close-up is made before the walk that replaces it, so the
    // build where the door turns open closes an open one.
    SceneActionPtr door = zoom_scene::genZoomSceneOpen(
        {.image = kCaptainDoorZoom, .condition = !cabin_open, .close_delay_override = 0},
        zoom("zoomCaptainDoor", old_ship::zoomCaptainDoor), 420, 460);
    on(color::os_captain_door,
       cabin_open ? walk("CaptainsCabin", "walk_nw", "ui.steps_concrete_to_wood") : door);
    finished(color::os_valve_door, valve_open);
    if (valve_open) on(color::os_valve_door, walk("Chamber", "walk_ne", "ui.steps_concrete"));
}

scenekit::ZoomBodies OldShip::zoomBodies() const {
    if (dark_) return {};
    return {{"zoomLocker", old_ship::zoomLocker}, {"zoomValve", old_ship::zoomValve}};
}

namespace old_ship {

void setAnimateCabinDoor(bool animate) {
    game::platform().scenes.chapterNamespace("chapter2").set("animate_cabin_door", animate);
}

bool takeAnimateCabinDoor() {
    platform::Table& chapter = game::platform().scenes.chapterNamespace("chapter2");
    const bool animate = chapter.get("animate_cabin_door").truthy();
    if (animate) chapter.set("animate_cabin_door", false);
    return animate;
}

}  // namespace old_ship

}  // namespace chapter2
