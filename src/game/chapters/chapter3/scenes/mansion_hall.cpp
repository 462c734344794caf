// The mansion's hall, two levels high: its layers by the story's state, the way between
// the levels, the doors to the living room and the basement, the bedroom door above and
// the close-ups, which are fixed zooms of the layout but for the bedroom door's two.
#include "game/chapters/chapter3/scenes/mansion_hall.h"

#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes.h"
#include "game/chapters/chapter3/scenes/mansion_hall_zooms.h"
#include "game/core/game.h"
#include "game/foundation/util/const.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/journal_diary.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/kit.h"

namespace chapter3 {

namespace {

using mansion_hall::Levels;
using platform::ObjectRef;
using platform::Value;
using scene_actions::plainAction;
using scenekit::number;
using scenekit::taken;

constexpr const char* kKnockZoom = "zoombedroomdoor/zoom_bedroom_room";
constexpr const char* kBeneathZoom = "zoombedroomdoorbeneath/zoom_bedroom_door_beneath";
constexpr double kBedroomDoorX = 910, kBedroomDoorY = 590;
constexpr const char* kDustFlag = "retain_chandelier_particle";
constexpr int kFrontOfTheMap = 200;

platform::Table& chapterNs() {
    return game::platform().scenes.chapterNamespace("chapter3");
}

// A level region's click: the view to the other level, the clicks given back once there.
SceneActionPtr levelAction(const Levels& levels, bool down) {
    auto action = plainAction(
        [levels, down] {
            scenekit::Sequence().play([levels, down] { return levels.pan(down); }).unlock();
            return false;
        },
        down ? "walk_s" : "walk_n");
    action->no_walk = true;
    return action;
}

// The hint system's pans, asked without an argument; a cut scene's pan keeps the lock.
void offerPanHooks(platform::Table& ns, const Levels& levels) {
    for (bool down : {false, true})
        ns.set(down ? "moveSceneDown" : "moveSceneUp",
               Value([levels, down](const platform::Args& args) {
                   if (!args.empty() && args[0].truthy()) {
                       game::platform().scenes.lock();
                       levels.pan(down);
                   } else {
                       levelAction(levels, down)->handler();
                   }
                   return Value();
               }));
}

}  // namespace

void MansionHall::build() {
    ui::hopaUI::create();
    const Levels levels{container(), obj("background"), obj("amp_move_up"), obj("amp_move_down")};
    offerPanHooks(ns(), levels);
    levels.place(number(var::mansionhall_down) == 1);
    // Both bedroom-door close-ups are made on every build: the cut scenes run them.
    SceneActionPtr knock = zoom_scene::genZoomSceneOpen(
        {.image = kKnockZoom}, zoom("zoomBedroomDoor", hall_zooms::zoomBedroomDoor), kBedroomDoorX,
        kBedroomDoorY);
    SceneActionPtr beneath = zoom_scene::genZoomSceneOpen(
        {.image = kBeneathZoom, .condition = !taken(var::mhzbdb_ho_weapon_key_taken)},
        zoom("zoomBedroomDoorBeneath", hall_zooms::zoomBedroomDoorBeneath), kBedroomDoorX,
        kBedroomDoorY);
    SceneActionPtr bedroom_door = bedroomDoor(knock, beneath);

    const double intro = number(var::mansionhall_intro_done);
    if (number(var::lrzwc_cabinet_seen) == -1) {
        levels.place(true);
        mansion_hall::cabinetKeyCutscene(levels, bedroom_door);
    } else if (intro == 0) {
        levels.place(true);
        mansion_hall::startIntro(levels);
    } else if (intro == -1) {
        levels.place(false);
        mansion_hall::endIntro(obj("upper_door_man"), obj("upper_door_light"),
                               obj("video_man_hardpoint"));
    }
    setLayers();
    if (intro == 1 && !ui::journal::isDiaryEntryUnlocked("mansion_hall"))
        game::platform().scenes.delayedCall(
            const_::ONE_SECOND, [] { ui::journal::addDiaryEntry("mansion_hall", false); },
            platform::SceneManager::CallKind::Program);
    openDoors();
    if (number(var::mansionhall_basement_unlocked) == 1 &&
        number(var::mansionhall_livingroom_unlocked) == 1 &&
        game::platform().inventory.has("set_of_keys"))
        game::platform().inventory.remove("set_of_keys");
    keepDust();
    if (number(var::basement_needs_elephant) == -1)
        mansion_hall::showBedroomDoorGotUnlocked(levels, knock);
    bindHotspots(levels, bedroom_door);
}

void MansionHall::setLayers() {
    for (auto [flag, closed, opened] :
         {std::tuple{var::mansionhall_basement_unlocked, "basement_door_closed",
                     "basement_door_opened"},
          std::tuple{var::mansionhall_livingroom_unlocked, "living_room_door_closed",
                     "living_room_door_opened"}})
        if (number(flag) == 1) {
            obj(opened)->setAlpha(255);
            obj(closed)->setAlpha(0);
        }
    if (number(var::mansionhall_intro_done) == 1) obj("upper_door_man")->setAlpha(0);
    if (taken(var::diary_item_dumpster_taken)) show("addition_dumpster_far", false);
    if (number(var::mansionhall_chandelier_down) == 1) {
        obj("chandelier_floor")->setAlpha(255);
        obj("chandelier_left")->setAlpha(0);
        show("add_top", false);
        // The hammer lay under the hanging chandelier and is seen once it has come down.
        scenekit::raise(find("ho_hammer"), kFrontOfTheMap);
    }
    if (number(var::mhzps_curtains_opened) == 1) obj("mini_stage_curtains")->setAlpha(255);
}

// A door whose key has turned (-1) opens a second after the build.
void MansionHall::openDoors() {
    if (number(var::mansionhall_basement_unlocked) == -1)
        mansion_hall::openDoor(true, obj("basement_door_closed"), obj("basement_door_opened"));
    if (number(var::mansionhall_livingroom_unlocked) == -1)
        mansion_hall::openDoor(false, obj("living_room_door_closed"),
                               obj("living_room_door_opened"));
}

// The fallen chandelier's dust stays while the hall is only rebuilt; any other way in
// forgets it.
void MansionHall::keepDust() {
    platform::Table& ns = chapterNs();
    if (!ns.get(kDustFlag).truthy()) return;
    const bool rebuilt = game::platform().variables.getText("prev_scene") == fullName();
    if (rebuilt && number(var::mansionhall_chandelier_down) != 0)
        mansion_hall::attachChandelierDustCloudParticle(
            [this](const char* name) { return obj(name); });
    else
        ns.set(kDustFlag, Value());
}

// The bedroom door: knocked on until the weapon cabinet has been tried, then the key
// beneath it while not taken, then knocked on again until the basement has unlocked it.
SceneActionPtr MansionHall::bedroomDoor(SceneActionPtr knock, SceneActionPtr beneath) {
    if (number(var::lrzwc_cabinet_seen) == 0) return knock;
    if (!taken(var::mhzbdb_ho_weapon_key_taken)) return beneath;
    if (number(var::basement_needs_elephant) == 0) return knock;
    obj("upper_door_opened")->setAlpha(255);
    return walk("MasterBedroom", "walk_n", "ui.steps_wooden_floor");
}

void MansionHall::bindHotspots(const Levels& levels, SceneActionPtr bedroom_door) {
    const double basement = number(var::mansionhall_basement_unlocked);
    finished(color::mh_basement_door, basement != 0);
    if (basement == 1)
        on(color::mh_basement_door, walk("Basement", "walk_ne", "ui.steps_wood_to_concrete"));
    const double living_room = number(var::mansionhall_livingroom_unlocked);
    finished(color::mh_living_room_door, living_room != 0);
    if (living_room == 1)
        on(color::mh_living_room_door, walk("LivingRoom", "walk_nw", "ui.steps_wooden_floor"));

    const bool chandelier_down = number(var::mansionhall_chandelier_down) != 0;
    if (!chandelier_down) on(color::mh_chandelier, say("LOOK_CHANDELIER_LEFT_HIGH"));
    finished(color::mh_chandelier_mechanism, chandelier_down);
    on(color::mh_bedroom_door, std::move(bedroom_door));
    finished(color::mh_puppet_stage,
             taken(var::diary_item_dumpster_taken) && taken(var::mhzps_ho_poison_bottle_taken));
    on(color::mh_move_up, levelAction(levels, false));
    on(color::mh_move_down, levelAction(levels, true));
}

scenekit::ZoomBodies MansionHall::zoomBodies() const {
    return {{"zoomChandelierMechanism", hall_zooms::zoomChandelierMechanism},
            {"zoomPuppetStage", hall_zooms::zoomPuppetStage},
            {"zoomBasementDoor", hall_zooms::zoomBasementDoor},
            {"zoomLivingRoomDoor", hall_zooms::zoomLivingRoomDoor}};
}

}  // namespace chapter3
