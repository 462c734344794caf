// The motorboat zoom: the engine will not start until its lid is off, the regular hose is
// connected, the fuel canister is plugged in and the pump handle has turned three times;
// then the boat puts itself back together and runs.
#include <memory>

#include "game/chapters/chapter1/scenes/murder_scene.h"
#include "game/core/game.h"
#include "game/scenekit/kit.h"

namespace chapter1::murder_scene {

using platform::ObjectRef;
using scenekit::fadeIn;
using scenekit::fadeOut;
using scenekit::number;
using Words = scenekit::SceneWords;

namespace {

// The clips over the boat keep the size 0 they were always made with.
constexpr const char* kHandleClip = "MurderScene/motorboat_handle_turning";
// Shared by the turn without fuel and the real turns, so both look alike.
constexpr double kHandleClipSpeed = 1.2;
// Has to be at least 1. The clip of the turn with this number is the one that is not destroyed.
constexpr int kHandleTurns = 3;

// The layers hidden at each step of the repair.
namespace boat = step::zoom_motorboat;

// Each pair is the first and last step of a range in which the layer is hidden, both ends
// included; a single step is written twice. For example, hose4 is hidden up to
// connect_regular_hose_to_motor, shown from place_fuel_canister to turn_engine_handle and hidden
// again at done. The ranges have to agree with what the actions below leave on screen, or a layer
// jumps when the close-up is built again.
const scenekit::LayerState<boat::Machine> kLayerStates[] = {
    {"hose4",
     {{boat::open_the_motor_with_screwdriver, boat::connect_regular_hose_to_motor},
      {boat::done, boat::done}}},
    {"hose2", {{boat::place_fuel_canister, boat::turn_engine_handle}}},
    {"canister",
     {{boat::open_the_motor_with_screwdriver, boat::place_fuel_canister},
      {boat::done, boat::done}}},
    {"canister_lid",
     {{boat::open_the_motor_with_screwdriver, boat::place_fuel_canister},
      {boat::turn_engine_handle, boat::done}}},
    {"screws", {{boat::remove_the_lid, boat::turn_engine_handle}}},
    {"lid", {{boat::connect_regular_hose_to_motor, boat::turn_engine_handle}}},
    {"hose1", {{boat::turn_engine_handle, boat::turn_engine_handle}}},
    {"hose3",
     {{boat::open_the_motor_with_screwdriver, boat::plug_fuel_hose_to_canister},
      {boat::done, boat::done}}},
};

void sound(const char* name) {
    game::platform().sounds.play(name);
}

// Fades one layer in and another out at speed 4, and gives the one going out.
ObjectRef swapLayers(const ObjectRef& in, const ObjectRef& out, double out_delay = 0) {
    // The fade in starts at once and is not waited for; the caller gets the outgoing layer, or an
    // empty ref when there was nothing to fade out.
    fadeIn(in, 4);
    return fadeOut(out, 4, out_delay) ? out : ObjectRef();
}

// Moves the object 50 px up while it fades, as y grows downwards. The same ref comes back even
// when it is empty.
ObjectRef liftAway(const ObjectRef& object) {
    scenekit::easeBy("MoverY", object, -50, 1);
    fadeOut(object, 4);
    return object;
}

// The repair step stays as it is; this records the failed try in ms_motorboat_try_start_engine.
// bindHotspots reads that variable on the next build and puts the screwdriver action on the engine
// in place of this one.
SceneActionPtr tryStartEngine() {
    return Words::run(
        [] {
            scenekit::Sequence()
                .then([] { sound("start_boat_try"); })
                .wait(3)
                .then([] {
                    sound("ui.realized");
                    ui::say("COMMENT_MSZMB_ENGINE_WONT_START");
                    scenekit::write(var::ms_motorboat_try_start_engine, 1);
                })
                .unlockAndReset();
        },
        "use");
}

// Writes no state, so the player can repeat it. The sequence does not show the handle again after
// the clip; that is left to the reset at its end.
SceneActionPtr rotateHandleNoFuel(ObjectRef handle, ObjectRef boat) {
    return Words::run(
        [handle, boat] {
            scenekit::Sequence()
                .then([handle] {
                    scenekit::shown(handle, false);
                    sound("turn_engine_handle");
                })
                .play([boat] {
                    return scenekit::clip({.video = kHandleClip,
                                           .parent = boat.get(),
                                           .z_order = 3,
                                           .speed = kHandleClipSpeed,
                                           .fill_parent = false});
                })
                .then([] { ui::say("COMMENT_MSZMB_TURNING_PUMP_NOTHING_HAPPENS"); })
                .unlockAndReset();
        },
        "use");
}

// The still screws are hidden as the clip that removes them begins, and the layer table keeps them
// hidden from remove_the_lid on. The three delays space the screwing sounds along the clip.
SceneActionPtr openTheMotorWithScrewdriver(ObjectRef screws, ObjectRef boat) {
    return Words::run(
        [screws, boat] {
            scenekit::Sequence()
                .then([screws] {
                    game::platform().inventory.remove("screwdriver_1");
                    delayedSound("screwing", {0.5, 2.8, 5.2});
                    scenekit::shown(screws, false);
                })
                .play([boat] {
                    return scenekit::clip({.video = "MurderScene/screwdriver_remove_bolts",
                                           .parent = boat.get(),
                                           .z_order = 4,
                                           .fill_parent = false});
                })
                .then([] { state::zoom_motorboat.write(step::zoom_motorboat::remove_the_lid); })
                .unlockAndReset();
        },
        "use");
}

// The step is written after the lid has lifted away. The table hides the lid from
// connect_regular_hose_to_motor on, so the next build agrees with what the player last saw.
SceneActionPtr removeTheLid(ObjectRef lid) {
    return Words::run(
        [lid] {
            scenekit::Sequence()
                .then([] { sound("remove_the_lid"); })
                .play([lid] { return liftAway(lid); })
                .then([] {
                    state::zoom_motorboat.write(
                        step::zoom_motorboat::connect_regular_hose_to_motor);
                })
                .unlockAndReset();
        },
        "use");
}

// The parameters are hose4 and hose2 in that order: the first fades in as the second fades out.
// Swapping them would contradict the table, which shows hose4 and hides hose2 from the next step.
SceneActionPtr connectRegularHoseToMotor(ObjectRef connected, ObjectRef loose) {
    return Words::run(
        [connected, loose] {
            scenekit::Sequence()
                .then([] { sound("connect_regular_hose_to_motor"); })
                .play([connected, loose] { return swapLayers(connected, loose); })
                .then(
                    [] { state::zoom_motorboat.write(step::zoom_motorboat::place_fuel_canister); })
                .unlockAndReset();
        },
        "use");
}

// The canister and its cap appear together, but the sequence is given just the canister to follow.
// If its fade cannot start, play gets an empty ref.
SceneActionPtr placeFuelCanister(ObjectRef canister, ObjectRef cap) {
    return Words::run(
        [canister, cap] {
            scenekit::Sequence()
                .then([cap] {
                    game::platform().inventory.remove("fuel_canister");
                    sound("place_fuel_canister");
                    fadeIn(cap, 4);
                })
                .play([canister] { return fadeIn(canister, 4) ? canister : ObjectRef(); })
                .then([] {
                    state::zoom_motorboat.write(step::zoom_motorboat::plug_fuel_hose_to_canister);
                })
                .unlockAndReset();
        },
        "use");
}

SceneActionPtr plugFuelHoseToCanister(scenekit::ZoomBody& zoom) {
    // The layers are looked up now and captured as refs. The click comes later, so the action must
    // not hold on to the zoom reference.
    return Words::run(
        [cap = zoom.obj("canister_lid"), loose = zoom.obj("hose1"), plugged = zoom.obj("hose3")] {
            scenekit::Sequence()
                .then([] { sound("plug_fuel_hose_to_canister"); })
                .play([cap] { return liftAway(cap); })
                .play([loose, plugged] {
                    // Here the incoming hose is returned, unlike in swapLayers, so the step to
                    // turn_engine_handle follows the plugged hose's fade. The cap has its own play
                    // before this one because it must be off before the hose goes in.
                    fadeOut(loose, 4);
                    return fadeIn(plugged, 4) ? plugged : ObjectRef();
                })
                .then([] { state::zoom_motorboat.write(step::zoom_motorboat::turn_engine_handle); })
                .unlockAndReset();
        },
        "use");
}

// One turn of the pump handle; the turns before the last destroy their clip so that the
// next one plays fresh.
ObjectRef turnHandle(const ObjectRef& handle, platform::Object& boat) {
    sound("turn_engine_handle");
    // Changes something on the first turn only, as nothing shows the handle again between turns.
    scenekit::shown(handle, false);
    return scenekit::clip({.video = kHandleClip,
                           .parent = &boat,
                           .z_order = 3,
                           .speed = kHandleClipSpeed,
                           .fill_parent = false});
}

// The lid comes down from 50 px above into its place while it fades in.
ObjectRef closeTheEngineLid(const ObjectRef& lid) {
    sound("close_the_hatch");
    // The order matters: the lid is first raised by 50, then eased down by 50, and so ends where
    // it began, for example 200 to 150 and back to 200. The lid is used unchecked and must exist.
    lid->setPosition(lid->x(), lid->y() - 50);
    scenekit::easeBy("MoverY", lid, 50, 1);
    fadeIn(lid, 4);
    return lid;
}

// Plays the turns, then undoes the repair in reverse order: fuel hose, canister, regular hose,
// lid, bolts. The result has to match the layer table at done, where hose1, hose2, the lid and the
// screws are shown, and hose3, hose4, the canister and its cap are hidden.
SceneActionPtr turnEngineHandle(scenekit::ZoomBody& zoom) {
    return Words::run(
        [handle = zoom.obj("handle"), boat = zoom.obj("motorboat_main"), hose1 = zoom.obj("hose1"),
         hose2 = zoom.obj("hose2"), hose3 = zoom.obj("hose3"), hose4 = zoom.obj("hose4"),
         canister = zoom.obj("canister"), cap = zoom.obj("canister_lid"), lid = zoom.obj("lid")] {
            scenekit::Sequence sequence;
            // The loop only queues steps. With three turns it adds play, destroy, play, destroy,
            // play, so the last clip stays over the boat while the parts go back.
            for (int turn = 1; turn <= kHandleTurns; ++turn) {
                // Each turn needs a holder of its own: the steps run after the loop has ended, and
                // the destroy step must find the clip that its own play step stored. One shared by
                // value would still be empty.
                auto clip = std::make_shared<ObjectRef>();
                // The boat is dereferenced here, so motorboat_main must exist when a turn plays.
                sequence.play([handle, boat, clip] { return *clip = turnHandle(handle, *boat); });
                if (turn < kHandleTurns)
                    sequence.then([clip] {
                        if (*clip) (*clip)->destroy();
                    });
            }
            // In both hose swaps the outgoing layer starts 0.1 later than the incoming one, so the
            // two overlap.
            sequence.wait(0.25)
                .play([hose1, hose3] { return swapLayers(hose1, hose3, 0.1); })
                .play([canister, cap] {
                    liftAway(cap);
                    return liftAway(canister);
                })
                .play([hose2, hose4] { return swapLayers(hose2, hose4, 0.1); })
                .play([lid] { return closeTheEngineLid(lid); })
                .play([boat] {
                    // The screws layer is still hidden under this clip; it shows again once the
                    // step is done.
                    return scenekit::clip({.video = "MurderScene/scredriwer_put_bolts_back",
                                           .parent = boat.get(),
                                           .z_order = 4,
                                           .fill_parent = false});
                })
                .then([] { state::zoom_motorboat.write(step::zoom_motorboat::done); })
                .unlockAndReset();
        },
        "use");
}

// The spot for an item at a step: the item's action, and a comment without one.
SceneActionPtr needs(const char* item, SceneActionPtr use, const char* comment) {
    // The item's action is built by the caller whether or not the player holds the item, so
    // building it must have no side effects.
    return genItemAction({{item, std::move(use)}, {"noitem", genSay(comment)}});
}

// Binds the spots for the step it is given; a step written later takes effect when the close-up is
// built again. At done no branch matches and neither spot is bound.
void bindHotspots(scenekit::ZoomBody& zoom, int boat) {
    const ObjectRef handle = zoom.obj("handle"), main = zoom.obj("motorboat_main");
    if (boat == number(step::zoom_motorboat::open_the_motor_with_screwdriver)) {
        // Any value but 1 keeps the failing start on the engine, so the screwdriver cannot be used
        // before the engine has been tried.
        const bool tried = number(var::ms_motorboat_try_start_engine) == 1;
        zoom.on(color::motorboat_engine,
                tried
                    ? needs("screwdriver_1", openTheMotorWithScrewdriver(zoom.obj("screws"), main),
                            "COMMENT_MSZMB_NEED_SCREWDRIVER")
                    : tryStartEngine());
        // Bound whether or not the engine has been tried.
        zoom.on(color::motorboat_handle, rotateHandleNoFuel(handle, main));
    } else if (boat == number(step::zoom_motorboat::remove_the_lid)) {
        zoom.on(color::motorboat_engine, removeTheLid(zoom.obj("lid")));
    } else if (boat == number(step::zoom_motorboat::connect_regular_hose_to_motor)) {
        // One action serves both spots, so a click on the engine or on the handle connects the
        // hose.
        SceneActionPtr connect = connectRegularHoseToMotor(zoom.obj("hose4"), zoom.obj("hose2"));
        zoom.on(color::motorboat_engine, connect);
        zoom.on(color::motorboat_handle, connect);
    } else if (boat == number(step::zoom_motorboat::place_fuel_canister)) {
        SceneActionPtr place = needs(
            "fuel_canister", placeFuelCanister(zoom.obj("canister"), zoom.obj("canister_lid")),
            "COMMENT_MSZMB_NEED_FUEL_CANISTER");
        zoom.on(color::motorboat_engine, place);
        zoom.on(color::motorboat_handle, place);
    } else if (boat == number(step::zoom_motorboat::plug_fuel_hose_to_canister)) {
        // From here on just the handle is bound; the engine spot gets no action in the last two
        // steps.
        zoom.on(color::motorboat_handle, plugFuelHoseToCanister(zoom));
    } else if (boat == number(step::zoom_motorboat::turn_engine_handle)) {
        zoom.on(color::motorboat_handle, turnEngineHandle(zoom));
    }
}

}  // namespace

void zoomMotorboat(scenekit::ZoomBody& zoom) {
    scenekit::loop({.video = "MurderScene/motorboat_water_animation",
                    .parent = &zoom.picture(),
                    .name = "mszmb_water_animation__retain",
                    .w = 752,
                    .h = 544});
    rainOverCloseUp(zoom);
    // The layers are set before the spots are bound, and both read the same step. A new step needs
    // its ranges in kLayerStates as well as a branch in bindHotspots.
    scenekit::setLayerStates(state::zoom_motorboat, kLayerStates,
                             [&zoom](std::string_view name) { return zoom.find(name); });
    bindHotspots(zoom, state::zoom_motorboat.number());
}

}  // namespace chapter1::murder_scene
