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
    if (at(var::murder_scene_motorboat_states, step::boat_done)) {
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
    if (!at(elsewhere::girl_scene_states, elsewhere::girl_done)) obj("girl")->setAlpha(255);

    const int cage = stepOf(var::murder_scene_dog_cage_states);
    hide(obj(cage <= number(step::cage_open_dog_cage) ? "dog_cage_opened" : "dog_cage_closed"));
    if (taken(var::ho_bone_taken)) hide(obj("dog_cage_bone"));
    if (cage >= number(step::cage_take_the_bone)) hide(obj("dog_cage_lock"));

    const bool purse_closed = at(var::murder_scene_dead_body_states, step::body_check_the_purse);
    hide(obj(purse_closed ? "purse_opened" : "purse_closed"));
    const bool lunch_closed =
        at(var::murder_scene_police_bag_lunch_states, step::lunch_open_the_lunch_box);
    hide(obj(lunch_closed ? "lunch_box_opened" : "lunch_box_closed"));
    const bool bag_closed = at(var::murder_scene_police_bag_states, step::bag_open_police_bag);
    hide(obj(bag_closed ? "bag_opened" : "bag_closed"));

    const int boat = stepOf(var::murder_scene_motorboat_states);
    const bool fuel_side = boat >= number(step::boat_place_fuel_canister) &&
                           boat <= number(step::boat_turn_engine_handle);
    hide(obj(fuel_side ? "boat_hose_1" : "boat_hose_2"));
    if (boat >= number(step::boat_connect_regular_hose) &&
        boat <= number(step::boat_turn_engine_handle))
        hide(obj("boat_lid"));
    if (boat <= number(step::boat_place_fuel_canister) || boat == number(step::boat_done))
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
    const bool body_done = at(var::murder_scene_dead_body_states, step::body_done);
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
        const bool boat_done = at(var::murder_scene_motorboat_states, step::boat_done);
        on(color::ms_motorboat,
           zoom_scene::genZoomSceneOpen(
               {.image = "zoommotorboat/zoom_motorboat", .condition = !boat_done},
               zoom("zoomMotorboat", zoomMotorboat), kMotorboatX, kMotorboatY));
        if (boat_done)
            on(color::ms_motorboat, taken(elsewhere::rszlb_ho_dog_leash_noose_taken)
                                        ? switchToGetawayCinematic()
                                        : genSay("COMMENT_MS_CANT_TRAVEL_WITHOUT_LEASH"));
        on(color::ms_dog_cage,
           zoom_scene::genZoomSceneOpen(
               {.image = "zoomdogcage/zoom_dog_cage",
                .condition = !at(var::murder_scene_dog_cage_states, step::cage_done)},
               zoom("zoomDogCage", zoomDogCage), kDogCageX, kDogCageY));
    }
    const bool girl_waits_for_sandwich =
        number(elsewhere::girl_scene_states) >= number(elsewhere::girl_give_sandwich_to_girl);
    if (!girl_waits_for_sandwich) {
        on(color::ms_police_bag, genSay("COMMENT_MS_JUST_A_POLICE_BAG"));
        return;
    }
    const bool bag_open = !at(var::murder_scene_police_bag_states, step::bag_done) ||
                          !at(var::murder_scene_police_bag_lunch_states, step::lunch_done);
    on(color::ms_police_bag, zoom_scene::genZoomSceneOpen(
                                 {.image = "zoompolicebag/zoom_police_bag", .condition = bag_open},
                                 zoom("zoomPoliceBag", zoomPoliceBag), kPoliceBagX, kPoliceBagY));
}

}  // namespace chapter1
