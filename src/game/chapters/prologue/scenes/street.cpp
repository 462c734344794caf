#include "game/chapters/prologue/prologue.h"
#include "game/chapters/prologue/scenes.h"
#include "game/chapters/prologue/scenes/street_kit.h"
#include "game/chapters/prologue/scenes/street_parts.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/scene_actions.h"

namespace prologue {

using namespace street_kit;
using platform::tbl;
using street::StreetObjects;

namespace {

// The strip of the pan: one shown for the view the street stands at.
SceneActionPtr panStrip(const StreetObjects& objects, bool to_top) {
    ActionList pan{runAction([objects, to_top] {
        street::panBy(objects, to_top ? street::kPan : -street::kPan, to_top);
    })};
    SceneActionPtr action = genMultiple(pan, tbl({{"cursor", to_top ? "walk_n" : "walk_s"}}));
    action->no_walk = true;
    return action;
}

// The pebble on the policeman: locked at the click, thrown half a second later.
std::shared_ptr<platform::Hotspot> pebbleOn(const StreetObjects& objects) {
    return runAction([objects] { street::throwThePebble(objects); });
}

}  // namespace

void Street::build() {
    ui::hopaUI::create();
    addDust(*container(), "street_dust_particle__retain");
    const int street_step = state::street.number();
    const bool top = state::pan_scene.at(step::pan_scene::top);

    platform::ObjectRef main = obj("main_container");
    main->setPosition(main->x(), -main->h() + kViewportH + (top ? street::kPan : 0));

    obj("tuna_fish_can")
        ->setAlpha(street_step <= number(step::street::feed_kitty_with_tuna) ? 0 : 255);
    obj("trash")->setAlpha(
        !state::garbage_can.past(step::garbage_can::remove_second_layer_of_trash) ? 255 : 0);
    show("cat_amp", street_step != number(step::street::feed_kitty_with_tuna));
    const bool cat_waits = street_step <= number(step::street::feed_kitty_with_tuna);
    obj("cat_idle")->setAlpha(cat_waits ? 255 : 0);
    obj("cat_eating")->setAlpha(cat_waits ? 0 : 255);
    policeman_idle_ = {};
    if (street_step < number(step::street::clog_the_second_car_exhaust))
        policeman_idle_ = playClip(*obj("videos_hardpoint"), {.video = "Street/policeman_idle",
                                                              .x = 829,
                                                              .y = 628,
                                                              .w = 160,
                                                              .h = 320,
                                                              .looping = true,
                                                              .name = "policeman_idle__retain"});
    bindHotspots(street_step, top);
}

void Street::bindHotspots(int street_step, bool top) {
    const StreetObjects objects{obj("main_container"),   obj("tuna_fish_can"), obj("cat_idle"),
                                obj("cat_eating"),       obj("cat_hissing"),   obj("vignette"),
                                obj("videos_hardpoint"), policeman_idle_};
    const int feed = number(step::street::feed_kitty_with_tuna);
    const int distract = number(step::street::distract_the_policeman);
    if (street_step == feed) {
        ActionList feeding{runAction([objects] { street::feedTheCat(objects); })};
        on(color::street_cat_to_feed,
           genItemAction({{"tuna_fish_can", genMultiple(feeding)},
                          {"noitem", genSay("COMMENT_S_CAT_PLEASE_STAHP")}}));
    } else {
        on(color::street_cat, genSay("COMMENT_S_CAT_EATING_THE_CAN"));
    }

    show("amp_pan_down", top);
    show("amp_pan_up", !top);
    if (top)
        on(color::street_pan_down, panStrip(objects, false));
    else
        on(color::street_pan_up, panStrip(objects, true));

    if (street_step < distract) {
        on(color::street_second_police_car, genSay("COMMENT_S_POLICEMAN_WILL_SEE_ME"));
    } else if (street_step == distract) {
        on(color::street_second_police_car,
           genItemAction({{"pebble", pebbleOn(objects)},
                          {"noitem", genSay("COMMENT_S_POLICEMAN_WILL_SEE_ME")}}));
        obj("amp_policeman")->set("hit_test", "enabled");
        on(color::street_policeman, genItemAction({{"pebble", pebbleOn(objects)}}, "game"));
    }
    const bool second_car_done = state::second_police_car.at(step::second_police_car::done);
    if (!second_car_done && top)
        on(color::street_first_police_car, genSay("COMMENT_S_CANT_DRIVE_YET"));

    if (street_step == number(step::street::play_the_intro)) street::introSequence();
    bindOpeners(street_step, top, objects);
}

// The close-ups and the tree plot, bound after the rest: a later binding of a colour
// replaces an earlier one.
void Street::bindOpeners(int street_step, bool top, const StreetObjects& objects) {
    const int distract = number(step::street::distract_the_policeman);
    const bool second_car_done = state::second_police_car.at(step::second_police_car::done);
    on(color::street_garbage_can,
       zoom_scene::genZoomSceneOpen({.image = "zoomgarbagecan/zoom_garbage_can",
                                     .condition = !state::garbage_can.at(step::garbage_can::done)},
                                    zoom("zoomGarbageCan", street::zoomGarbageCan), 1570, 470));
    if (second_car_done)
        on(color::street_first_police_car,
           zoom_scene::genZoomSceneOpen(
               {.image = "zoompolicecarinside/zoom_police_car_inside",
                .condition = !state::police_car_inside.at(step::police_car_inside::done) && top},
               zoom("zoomPoliceCarInside", street::zoomPoliceCarInside), 1080, 560));
    if (street_step == number(step::street::clog_the_second_car_exhaust))
        on(color::street_second_police_car,
           zoom_scene::genZoomSceneOpen(
               {.image = "zoomsecondpolicecar/zoom_second_police_car",
                .condition = !state::second_police_car.at(step::second_police_car::done)},
               zoom("zoomSecondPoliceCar", street::zoomSecondPoliceCar), 900, 260));
    if (!top && street_step >= distract)
        on(color::street_tree_plot,
           zoom_scene::genZoomSceneOpen({.image = "zoomtreeplot/zoom_tree_plot",
                                         .condition = !state::tree_plot.at(step::tree_plot::done)},
                                        zoom("zoomTreePlot", street::zoomTreePlot), 450, 120));
    if (!top && street_step < distract) {
        ActionList hiss{runAction([objects] { street::catHisses(objects); })};
        on(color::street_tree_plot, genMultiple(hiss, tbl({{"cursor", "look"}})));
    }
}

}  // namespace prologue
