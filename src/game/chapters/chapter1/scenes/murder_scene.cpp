#include "game/chapters/chapter1/scenes/murder_scene.h"

#include "game/chapters/chapter1/scenes.h"
#include "game/core/game.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/objects/video_objects.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/rate_me.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/scene_actions.h"

namespace chapter1 {

using namespace murder_scene;
using platform::Table;
using platform::Value;
using scenekit::number;

namespace {

// Where each zoom flies out of the scene.
constexpr double kMotorboatX = 1350, kMotorboatY = 600;
constexpr double kPoliceBagX = 1165, kPoliceBagY = 745;
constexpr double kDogCageX = 550, kDogCageY = 690;

Value walkWith(const char* cursor) {
    return platform::tbl({{"cursor", cursor}, {"sound", "ui.steps_concrete"}});
}

// A looping clip with alpha, kept across the scene's resets so that it plays on.
void loopingClip(platform::Object& parent, const char* clip, const char* name, double x, double y,
                 int z_order) {
    Table params{
        {"parent", Value(parent.ref())}, {"name", name}, {"video", clip}, {"looping", 1},
        {"video_clip_use_alpha", 1},     {"x", x},       {"y", y},        {"z_order", z_order},
        {"hit_test", "disabled"}};
    smartVideoObject(params);
}

// The repaired boat leaves the chapter: the bar goes and the getaway film takes over.
SceneActionPtr switchToGetawayCinematic() {
    return genExecute(
        [](const Value&) -> Value {
            ui::hopaUI::hide(false);
            game::platform().scenes.switchTo("MurderSceneGetawayCinematic", "fade", 2);
            return {};
        },
        {}, platform::tbl({{"cursor", "walk_ne"}}));
}

}  // namespace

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
    if (!state::girl.at(step::girl::done)) obj("girl")->setAlpha(255);

    const int cage = state::zoom_dog_cage.number();
    hide(obj(cage <= number(step::zoom_dog_cage::open_dog_cage) ? "dog_cage_opened"
                                                                : "dog_cage_closed"));
    if (taken(var::ho_bone_taken)) hide(obj("dog_cage_bone"));
    if (cage >= number(step::zoom_dog_cage::take_the_bone)) hide(obj("dog_cage_lock"));

    const bool purse_closed =
        state::murder_scene_dead_body.at(step::murder_scene_dead_body::check_the_purse);
    hide(obj(purse_closed ? "purse_opened" : "purse_closed"));
    const bool lunch_closed =
        state::zoom_police_bag_lunch_box.at(step::zoom_police_bag_lunch_box::open_the_lunch_box);
    hide(obj(lunch_closed ? "lunch_box_opened" : "lunch_box_closed"));
    const bool bag_closed = state::zoom_police_bag.at(step::zoom_police_bag::open_police_bag);
    hide(obj(bag_closed ? "bag_opened" : "bag_closed"));

    const int boat = state::zoom_motorboat.number();
    const bool fuel_side = boat >= number(step::zoom_motorboat::place_fuel_canister) &&
                           boat <= number(step::zoom_motorboat::turn_engine_handle);
    hide(obj(fuel_side ? "boat_hose_1" : "boat_hose_2"));
    if (boat >= number(step::zoom_motorboat::connect_regular_hose_to_motor) &&
        boat <= number(step::zoom_motorboat::turn_engine_handle))
        hide(obj("boat_lid"));
    if (boat <= number(step::zoom_motorboat::place_fuel_canister) ||
        boat == number(step::zoom_motorboat::done))
        hide(obj("boat_canister"));
}

void MurderScene::createMedia() {
    platform::Object& root = *container();
    loopingClip(root, "MurderScene/police_man_left", "ms_police_man_left__retain", 200, 300, 3);
    loopingClip(root, "MurderScene/police_man_right", "ms_police_man_right__retain", 1560, 320, 4);
    loopingClip(root, "MurderScene/murder_scene_water", "ms_water__retain", 0, 620, 1);
    createRain(root, "ms");
}

void MurderScene::bindHotspots() {
    const bool body_done = state::murder_scene_dead_body.at(step::murder_scene_dead_body::done);
    on(color::ms_to_riverside, genSwitch("Riverside", walkWith("walk_s")));
    on(color::ms_officer_with_dog, genSay("COMMENT_MS_POLICE_OFFICER_WITH_DOG"));
    if (!body_done) {
        on(color::ms_way_north, genSay("COMMENT_MS_LITTLE_GIRL_LOOKING"));
        // The rate-me box stands on the body for one build only: the query answers false
        // to the scene's next one. The click builds the scene again at once, so that the
        // body leads on even where no box shows (a build whose settings name no kind).
        const bool rate_me =
            number(var::murder_scene_inital_animation_done) == 1 && ui::canShowRateMeBox();
        on(color::ms_dead_body,
           rate_me ? genMultiple({ui::ratemeboxAction(), genExecute([](const Value&) -> Value {
                                      game::platform().scenes.reset();
                                      return {};
                                  })})
                   : genSwitch("MurderSceneDeadBody", walkWith("look")));
    } else {
        on(color::ms_way_north, genSwitch("Underbridge", walkWith("walk_n")));
        on(color::ms_dead_body, genSay("COMMENT_MS_PLAYER_DEAD_BODY"));
        // The zoom is generated even once the boat runs, so that a zoom still open closes.
        const bool boat_done = state::zoom_motorboat.at(step::zoom_motorboat::done);
        on(color::ms_motorboat,
           zoom_scene::genZoomSceneOpen(
               {.image = "zoommotorboat/zoom_motorboat", .condition = !boat_done},
               zoom("zoomMotorboat", zoomMotorboat), kMotorboatX, kMotorboatY));
        if (boat_done)
            on(color::ms_motorboat, taken(var::rszlb_ho_dog_leash_noose_taken)
                                        ? switchToGetawayCinematic()
                                        : genSay("COMMENT_MS_CANT_TRAVEL_WITHOUT_LEASH"));
        on(color::ms_dog_cage,
           zoom_scene::genZoomSceneOpen(
               {.image = "zoomdogcage/zoom_dog_cage",
                .condition = !state::zoom_dog_cage.at(step::zoom_dog_cage::done)},
               zoom("zoomDogCage", zoomDogCage), kDogCageX, kDogCageY));
    }
    const bool girl_waits_for_sandwich =
        number(var::girl_scene_states) >= number(step::girl::give_sandwich_to_girl);
    if (!girl_waits_for_sandwich) {
        on(color::ms_police_bag, genSay("COMMENT_MS_JUST_A_POLICE_BAG"));
        return;
    }
    const bool bag_open =
        !state::zoom_police_bag.at(step::zoom_police_bag::done) ||
        !state::zoom_police_bag_lunch_box.at(step::zoom_police_bag_lunch_box::done);
    on(color::ms_police_bag, zoom_scene::genZoomSceneOpen(
                                 {.image = "zoompolicebag/zoom_police_bag", .condition = bag_open},
                                 zoom("zoomPoliceBag", zoomPoliceBag), kPoliceBagX, kPoliceBagY));
}

}  // namespace chapter1
