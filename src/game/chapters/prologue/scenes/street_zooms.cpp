// The street's four close-ups: the garbage can, the inside of the first police car, the
// second police car's exhaust and the tree plot.
#include "game/chapters/common/chapter_helpers.h"
#include "game/chapters/prologue/prologue.h"
#include "game/chapters/prologue/scenes/street_parts.h"
#include "game/core/game.h"
#include "game/gameplay/hopa_ui.h"
#include "game/scenekit/kit.h"

namespace prologue::street {

using platform::ObjectRef;
using platform::Table;
using platform::tbl;
using platform::Value;
using scenekit::Sequence;

// Removes a layer of the garbage with a toss, then writes the next step.
void removeTrash(std::vector<ObjectRef> layers, scenekit::StepOf<step::garbage_can::Machine> next) {
    // The list must not be empty and its first layer must exist, since that is the one the step
    // waits on. Later layers may be empty references and are skipped. The next step is written
    // only after the toss, so the rebuild does not hide a layer still in flight.
    Sequence()
        .then([] { game::platform().sounds.play("remove_trash"); })
        .play([layers] {
            for (const ObjectRef& layer : layers)
                if (layer) removeObjectFromScene(*layer, {.angle = -15});
            return layers.front();
        })
        .write(state::garbage_can, next)
        .unlockAndReset();
}

void zoomGarbageCan(scenekit::ZoomBody& zoom) {
    const int garbage = state::garbage_can.number();
    const bool tuna = scenekit::taken(var::s_ho_tuna_fish_can_taken);
    const bool cloth = scenekit::taken(var::s_ho_old_cloth_taken);
    const int first = number(step::garbage_can::remove_layer_of_trash);
    const int second = number(step::garbage_can::remove_second_layer_of_trash);
    // The top layer shows only at the first step, the bottom one through the second. The `<=`
    // relies on the step numbers rising in the order the layers come off.
    zoom.obj("garbage_top")->setAlpha(garbage == first ? 255 : 0);
    zoom.obj("garbage_bottom")->setAlpha(garbage <= second ? 255 : 0);
    // Uses the same conditions as the click handlers below, so the object is visible only while
    // there is a layer to remove. At the second step that means after the tuna can has been taken.
    zoom.obj("garbage_can_amp")->set("visible", garbage == first || (garbage == second && tuna));
    // A hidden object under a layer of garbage cannot be found yet.
    for (const auto& [hidden, covered] :
         {std::pair{"ho_tuna_fish_can", garbage == first}, {"ho_old_cloth", garbage <= second}})
        if (ObjectRef o = zoom.find(hidden); o && covered) o->set("hit_test", "disabled");
    // Writing the final step before the reset keeps this from repeating: the rebuild sees `done`
    // and falls through. The early return leaves this build without click handlers, as it is about
    // to be replaced.
    if (garbage == number(step::garbage_can::pick_rest_of_ho) && tuna && cloth) {
        state::garbage_can.write(step::garbage_can::done);
        game::platform().scenes.reset();
        return;
    }
    if (garbage == first) {
        ObjectRef top = zoom.obj("garbage_top");
        zoom.on(color::garbage_can_trash, scene_actions::useAction([top] {
                    removeTrash({top}, step::garbage_can::remove_second_layer_of_trash);
                }));
    } else if (garbage == second && tuna) {
        // The scene has a matching piece of its own, which goes with the close-up's layer. It
        // comes second in the list because it may be empty; the close-up's layer is the one waited
        // on.
        ObjectRef bottom = zoom.obj("garbage_bottom"), trash = zoom.sceneFind("trash");
        zoom.on(color::garbage_can_trash, scene_actions::useAction([bottom, trash] {
                    removeTrash({bottom, trash}, step::garbage_can::pick_rest_of_ho);
                }));
    }
}

void zoomPoliceCarInside(scenekit::ZoomBody& zoom) {
    const bool waiting = state::police_car_inside.at(step::police_car_inside::start_the_engine);
    ObjectRef key = zoom.obj("key_initial");
    key->setAlpha(waiting ? 255 : 0);
    zoom.obj("key_final")->setAlpha(waiting ? 0 : 255);
    // Placed ahead of the return below, so the line does not depend on whether the engine has been
    // started.
    sayOnce("COMMENT_S_PLAYER_THANK_GOD_KEYS_HERE_VO");
    // Past this step the close-up is only a picture with the key turned: no handler is bound and
    // the engine cannot be started twice.
    if (!waiting) return;
    ObjectRef picture = zoom.picture().ref();
    zoom.on(color::police_car_key, scene_actions::useAction([key, picture] {
                // Ends by switching scenes, so the lock is released with a plain unlock and no
                // reset of this scene is asked for. The `done` step is written before the switch
                // is started. The interface hidden at the beginning is not shown again here.
                Sequence()
                    .then([key, picture] {
                        ui::hopaUI::hide(false);
                        key->setAlpha(0);
                        game::platform().sounds.play("starting_engine");
                        // The whole close-up trembles with the engine until the switch.
                        Table tremble{{1, Value(picture)}, {"func", "sine"}, {"periods", -1},
                                      {"amplitude", 0.3},  {"speed", 12},    {"delay", 0.5}};
                        attachRotator(tremble);
                    })
                    .play([picture] {
                        return scenekit::clip({.video = "Street/car_key",
                                               .parent = picture.get(),
                                               .x = 200,
                                               .y = 150,
                                               .w = 400,
                                               .h = 300,
                                               .fill_parent = false,
                                               .pause_below_alpha = 1});
                    })
                    .wait(1)
                    .write(state::police_car_inside, step::police_car_inside::done)
                    .then([] { switchSceneEx("prologue.StreetCarDriving", 2); })
                    .unlock();
            }));
}

void zoomSecondPoliceCar(scenekit::ZoomBody& zoom) {
    // Decides both the look and the behaviour: while the exhaust is still to be clogged the cloth
    // is hidden and the exhaust takes clicks; at any other step the cloth shows and nothing is
    // bound.
    const bool open = state::second_police_car.at(step::second_police_car::clog_the_exhaust);
    zoom.obj("old_cloth")->setAlpha(open ? 0 : 255);
    if (!open) return;
    ObjectRef picture = zoom.picture().ref();
    // Only prepared here; it runs when the cloth is used on the exhaust. The cloth leaves the
    // inventory first, and `done` is written after the clip, so the rebuild then shows the cloth
    // in the picture in place of the clip.
    auto exhaust = scenekit::SceneWords::run([picture] {
        Sequence()
            .then([] { game::platform().inventory.remove("old_cloth"); })
            .play([picture] {
                return scenekit::clip({.video = "Street/cloth_into_exhaust",
                                       .parent = picture.get(),
                                       .x = 200,
                                       .y = 150,
                                       .w = 400,
                                       .h = 300,
                                       .fill_parent = false,
                                       .pause_below_alpha = 1});
            })
            .then([] {
                ui::say("COMMENT_S_PLAYER_CAR_SHOULD_BE_DISABLED_VO",
                        tbl({{"sound", "comment_s_player_car_should_be_disabled_vo"}}));
                game::platform().sounds.play("clog_the_exhaust");
            })
            .wait(0.5)
            .write(state::second_police_car, step::second_police_car::done)
            .unlockAndReset();
    });
    // The cloth starts the sequence, while a click without an item gives the hint and leaves the
    // step unchanged.
    zoom.on(color::second_car_exhaust,
            genItemAction(
                {{"old_cloth", exhaust}, {"noitem", zoom.say("COMMENT_S_CLOG_THE_EXHAUST")}}));
}

// Has two phases. Until the pebble is taken, each build only sets whether it can be clicked;
// afterwards the first build to find `pebble_taken` closes the step.
void zoomTreePlot(scenekit::ZoomBody& zoom) {
    if (!scenekit::taken(var::s_ho_pebble_taken)) {
        // Clickable from distract_the_policeman onwards. At feed_kitty_with_tuna, which comes
        // earlier, the pebble is in the picture but does not react.
        const bool findable = !state::street.before(step::street::distract_the_policeman);
        if (ObjectRef pebble = zoom.find("pebble"))
            pebble->set("hit_test", findable ? "enabled" : "disabled");
        return;
    }
    // The exact comparison lets this happen once: after `done` is written, the build that follows
    // the reset no longer matches and does not reset again.
    if (state::tree_plot.at(step::tree_plot::pebble_taken)) {
        state::tree_plot.write(step::tree_plot::done);
        game::platform().scenes.reset();
    }
}

}  // namespace prologue::street
