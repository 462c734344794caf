#include "game/chapters/chapter1/scenes/murder_scene.h"

#include "game/chapters/chapter1/scenes.h"
#include "game/core/game.h"
#include "game/frontend/rate_me.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/kit.h"

namespace chapter1 {

using namespace murder_scene;
using platform::Table;
using platform::Value;
using scenekit::number;

namespace {

// Where the motorboat's zoom flies out of the scene.

// The scene's layers hidden at the steps of the zooms' and the close-up's machines.
namespace cage = step::zoom_dog_cage;
const scenekit::LayerState<cage::Machine> kCageLayers[] = {
    {"dog_cage_opened", {{cage::use_key_to_unlock, cage::open_dog_cage}}},
    {"dog_cage_closed", {{cage::take_the_bone, cage::done}}},
    {"dog_cage_lock", {{cage::take_the_bone, cage::done}}},
};
namespace body = step::murder_scene_dead_body;
const scenekit::LayerState<body::Machine> kPurseLayers[] = {
    {"purse_opened", {{body::check_the_purse, body::check_the_purse}}},
    {"purse_closed", {{body::take_the_earring, body::done}}},
};
namespace bag = step::zoom_police_bag;
const scenekit::LayerState<bag::Machine> kBagLayers[] = {
    {"bag_opened", {{bag::open_police_bag, bag::open_police_bag}}},
    {"bag_closed", {{bag::take_items, bag::done}}},
};
namespace boat = step::zoom_motorboat;
const scenekit::LayerState<boat::Machine> kBoatLayers[] = {
    {"boat_hose_1", {{boat::place_fuel_canister, boat::turn_engine_handle}}},
    {"boat_hose_2",
     {{boat::open_the_motor_with_screwdriver, boat::connect_regular_hose_to_motor},
      {boat::done, boat::done}}},
    {"boat_lid", {{boat::connect_regular_hose_to_motor, boat::turn_engine_handle}}},
    {"boat_canister",
     {{boat::open_the_motor_with_screwdriver, boat::place_fuel_canister},
      {boat::done, boat::done}}},
};

}  // namespace

// The walk back and the officer's comment stand in the layout, and so do the dog cage's
// and the police bag's zooms; the build binds what follows the close-up of the body.
void MurderScene::build() {
    ui::hopaUI::create();
    if (state::zoom_motorboat.at(step::zoom_motorboat::done)) {
        Table engine{
            {"name", "ms_boat_engine_running"}, {"sound", "boat_engine_running"}, {"loopDelay", 0}};
        engine.set("parent", Value(container()));
        LoopSound(engine);
    }
    setLayers();
    createMedia();
    if (number(var::murder_scene_inital_animation_done) == 0) startEntryAnimation();
    bindHotspots();
}

void MurderScene::setLayers() {
    if (!state::girl.at(step::girl::done)) scenekit::shown(obj("girl"), true);
    const auto lookup = [this](std::string_view name) { return obj(name); };
    scenekit::setLayerStates(state::zoom_dog_cage, kCageLayers, lookup);
    if (scenekit::taken(var::ho_bone_taken)) scenekit::shown(obj("dog_cage_bone"), false);
    scenekit::setLayerStates(state::murder_scene_dead_body, kPurseLayers, lookup);
    setLunchBoxLayers(lookup);
    scenekit::setLayerStates(state::zoom_police_bag, kBagLayers, lookup);
    scenekit::setLayerStates(state::zoom_motorboat, kBoatLayers, lookup);
}

// The officers and the water loop on over the scene's resets; the clips keep the size 0
// they were always made with.
void MurderScene::createMedia() {
    platform::Object* root = container().get();
    const struct {
        const char* video;
        const char* name;
        double x, y;
        int z_order;
    } kLoops[] = {
        {"MurderScene/police_man_left", "ms_police_man_left__retain", 200, 300, 3},
        {"MurderScene/police_man_right", "ms_police_man_right__retain", 1560, 320, 4},
        {"MurderScene/murder_scene_water", "ms_water__retain", 0, 620, 1},
    };
    for (const auto& l : kLoops)
        scenekit::loop({.video = l.video,
                        .parent = root,
                        .name = l.name,
                        .x = l.x,
                        .y = l.y,
                        .z_order = l.z_order,
                        .fill_parent = false});
    const platform::Object& view = game::platform().tree.viewport();
    scenekit::rain(
        {.parent = root, .name = "ms_rain__retain", .w = view.w(), .h = 1, .z_order = 0});
    scenekit::rainOnGround({.parent = root,
                            .name = "ms_rain_ground__retain",
                            .w = view.w(),
                            .h = view.h(),
                            .z_order = 0});
}

void MurderScene::bindHotspots() {
    const bool body_done = state::murder_scene_dead_body.at(step::murder_scene_dead_body::done);
    if (!body_done) {
        on(color::ms_way_north, say("COMMENT_MS_LITTLE_GIRL_LOOKING"));
        // The rate-me box stands on the body for one build only: the query answers false
        // to the scene's next one. The click builds the scene again at once, so that the
        // body leads on even where no box shows (a build whose settings name no kind).
        const bool rate_me =
            number(var::murder_scene_inital_animation_done) == 1 && ui::canShowRateMeBox();
        on(color::ms_dead_body,
           rate_me ? genMultiple({ui::ratemeboxAction(),
                                  run([] { game::platform().scenes.reset(); }, "use")})
                   : walk("MurderSceneDeadBody", "look"));
        on(color::ms_dog_cage, nullptr);  // no zooms before the body is examined
        on(color::ms_motorboat, nullptr);
    } else {
        on(color::ms_way_north, walk("Underbridge", "walk_n"));
        on(color::ms_dead_body, say("COMMENT_MS_PLAYER_DEAD_BODY"));
        bindMotorboat();
        finished(color::ms_dog_cage, state::zoom_dog_cage.at(step::zoom_dog_cage::done));
    }
    const bool girl_waits_for_sandwich =
        number(var::girl_scene_states) >= number(step::girl::give_sandwich_to_girl);
    if (!girl_waits_for_sandwich) {
        on(color::ms_police_bag, say("COMMENT_MS_JUST_A_POLICE_BAG"));
        return;
    }
    const bool bag_open =
        !state::zoom_police_bag.at(step::zoom_police_bag::done) ||
        !state::zoom_police_bag_lunch_box.at(step::zoom_police_bag_lunch_box::done);
    finished(color::ms_police_bag, !bag_open);
}

// Once the boat runs its close-up is finished, and the colour leads away by boat.
void MurderScene::bindMotorboat() {
    const bool boat_done = state::zoom_motorboat.at(step::zoom_motorboat::done);
    finished(color::ms_motorboat, boat_done);
    if (!boat_done) return;
    // The repaired boat leaves the chapter: the bar goes and the getaway film takes over.
    on(color::ms_motorboat, scenekit::taken(var::rszlb_ho_dog_leash_noose_taken)
                                ? run(
                                      [] {
                                          ui::hopaUI::hide(false);
                                          game::platform().scenes.switchTo(
                                              "MurderSceneGetawayCinematic", "fade", 2);
                                      },
                                      "walk_ne")
                                : say("COMMENT_MS_CANT_TRAVEL_WITHOUT_LEASH"));
}

void murder_scene::rainOverCloseUp(scenekit::ZoomBody& zoom) {
    const platform::Object& view = game::platform().tree.viewport();
    scenekit::rain({.parent = &zoom.picture(),
                    .name = "mszmb_rain__retain",
                    .x = -750,
                    .y = -570,
                    .w = view.w(),
                    .h = 1,
                    .z_order = 300});
    scenekit::rainOnGround({.parent = &zoom.picture(),
                            .name = "mszmb_rain_ground__retain",
                            .x = -750,
                            .y = -570,
                            .w = view.w(),
                            .h = view.h(),
                            .z_order = 300});
}

scenekit::ZoomBodies MurderScene::zoomBodies() const {
    return {{"zoomDogCage", zoomDogCage},
            {"zoomMotorboat", zoomMotorboat},
            {"zoomPoliceBag", zoomPoliceBag}};
}

}  // namespace chapter1
