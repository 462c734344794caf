// The road before the abandoned mansion's gates: the far view of what its close-ups have
// done (the clocks' lids, the mailbox, the statue's plate and the compartment's hatches),
// the gates' opening, the close-ups a return from elsewhere opens by itself, and at the
// game's end Alan's short walk here on the way back to the Cell.
#include "game/chapters/chapter3/scenes/abandoned_mansion.h"

#include <memory>

#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes.h"
#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/foundation/util/const.h"
#include "game/frontend/rate_me.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/kit.h"

namespace chapter3 {

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using scenekit::number;
using scenekit::taken;

constexpr const char* kBelowGatesZoom = "zoombelowgates/zoom_below_gates";
constexpr const char* kDoorMechanismZoom = "zoomdoormechanism/zoom_door_mechanism";
constexpr const char* kMailboxZoom = "zoommailbox/zoom_mailbox";
constexpr const char* kPlateZoom = "zoomplate/zoom_plate";
// Where the close-ups made here fly out from: the gates' lock, the mailbox, the plate.
constexpr double kGatesX = 905, kGatesY = 560;
constexpr double kMailboxX = 1570, kMailboxY = 610;
constexpr double kPlateX = 300, kPlateY = 800;
// How long a return from a solved clock holds the scene before the lock's close-up opens,
// and how long the plate's fall plays before its close-up opens.
constexpr double kClockReturnSeconds = 1.6, kPlateZoomDelay = 1.5;

bool endCinematic() {
    return number(var::chapter3_endcinematic_mode) == 1;
}

bool gatesOpen() {
    return number(var::abandoned_mansion_gates_opened) == 1;
}

// The plate on the statue's base slides off and tips over as it falls.
void dropPlate(const ObjectRef& plate) {
    if (!plate) return;
    scenekit::fadeTo(plate, const_::MIN_ALPHA, 3, 2.7);
    Table fall{{1, Value(plate)}, {"func", "linear"},  {"amplitude", 200},
               {"speed", 0.13},   {"acceleration", 2}, {"delay", 2.5}};
    attachMoverY(fall);
    Table tilt{{1, Value(plate)}, {"func", "sine"}, {"periods", 0.25},
               {"amplitude", 40}, {"speed", 0.2},   {"delay", 2.5}};
    attachRotator(tilt);
}

// A hatch of the compartment shakes loose, then falls away tipping over.
void dropHatch(const ObjectRef& hatch) {
    if (!hatch) return;
    Table shake{{1, Value(hatch)}, {"func", "sine"}, {"periods", 4},
                {"amplitude", 1},  {"speed", 6},     {"delay", 0.5}};
    attachRotator(shake);
    Table fall{{1, Value(hatch)}, {"func", "linear"},  {"amplitude", 500},
               {"speed", 0.13},   {"acceleration", 2}, {"delay", 1}};
    attachMoverY(fall);
    Table tilt{{1, Value(hatch)}, {"func", "sine"}, {"periods", 0.25},
               {"amplitude", 40}, {"speed", 0.2},   {"delay", 1}};
    attachRotator(tilt);
    scenekit::fadeTo(hatch, const_::MIN_ALPHA, 2, 1);
}

// The gates swing open; the step is written first, so a rebuild within shows them open.
void openGates(ObjectRef mechanism, ObjectRef mechanism_closed, ObjectRef opened,
               ObjectRef left_closed, ObjectRef right_closed) {
    scenekit::Sequence()
        .then([] { ui::hopaUI::hide(false); })
        .write(var::abandoned_mansion_gates_opened, 1)
        .then([=] {
            scenekit::sound("metal_door_open", const_::TWO_SECONDS);
            scenekit::fadeOut(mechanism, 5, const_::TWO_SECONDS);
            scenekit::fadeOut(mechanism_closed, 5, const_::TWO_SECONDS);
            scenekit::fadeIn(opened, 4, const_::TWO_SECONDS);
            scenekit::fadeOut(left_closed, 4, const_::TWO_SECONDS);
            scenekit::fadeOut(right_closed, 4, const_::TWO_SECONDS);
        })
        .wait(const_::THREE_SECONDS)
        .unlockAndReset();
}

// The key's turn and the tusk each write their flag and then its follow-up in one locked
// sequence; a game that holds the first without the second (saved by an older build) would
// find neither close-up open to it and the road stopped, so the follow-up is written here.
void repairHalfWrittenSteps() {
    if (number(var::mansion_zdm_gates_unlocked) == 1 &&
        number(var::abandoned_mansion_gates_opened) == 0)
        scenekit::write(var::abandoned_mansion_gates_opened, -1);
    if (number(var::mansion_elephant_tusk_placed) == 1 &&
        number(var::mansion_secret_compartment_opened) == 0)
        scenekit::write(var::mansion_secret_compartment_opened, -1);
}

}  // namespace

void AbandonedMansion::build() {
    ui::hopaUI::create();
    if (!endCinematic()) repairHalfWrittenSteps();
    if (!endCinematic())
        sayOnce("COMMENT_ABANDONED_MANSION_ARRIVAL_VO",
                Value("voice_comment_abandoned_mansion_arrival_vo"));
    setFarView();
    scenekit::dust({.parent = container().get(),
                    .name = "abandonedmansion_dust_particle__retain",
                    .z_order = static_cast<int>(const_::ZORDER_INFRONT_ALL)});
    if (gatesOpen()) {
        ui::hopaUI::show();
        scenekit::shown(obj("fence_left_opened"), true);
        scenekit::shown(obj("fence_left_closed"), false);
        scenekit::shown(obj("fence_right_closed"), false);
        scenekit::shown(obj("door_mechanism"), false);
        scenekit::shown(obj("door_mechanism_closed"), false);
        sayOnce("COMMENT_MANSION_GATES_SOLVED_VO", Value("voice_comment_mansion_gates_solved_vo"));
    }
    if (endCinematic())
        playEndCinematic();
    else
        bindHotspots();
}

// What the close-ups have done, seen from the road; a step still at -1 plays its motion
// here under the close-up that plays it near.
void AbandonedMansion::setFarView() {
    if (number(var::zlc_opened_hatch) == 1) {
        scenekit::shown(obj("clock_door_left_opened"), true);
        scenekit::shown(obj("clock_door_left_closed"), false);
    }
    if (number(var::zrc_opened_hatch) == 1) {
        scenekit::shown(obj("clock_door_right_opened"), true);
        scenekit::shown(obj("clock_door_right_closed"), false);
    }

    const ObjectRef flag_up = obj("mailbox_flag_up"), flag_down = obj("mailbox_flag_down");
    const ObjectRef door_closed = obj("mailbox_door_closed"),
                    door_opened = obj("mailbox_door_opened");
    const double mailbox = number(var::mansion_mailbox_opened);
    if (mailbox == -1) {
        scenekit::fadeTo(flag_up, const_::MIN_ALPHA, 5);
        scenekit::fadeTo(flag_down, const_::MAX_ALPHA, 5);
        scenekit::fadeTo(door_closed, const_::MIN_ALPHA, 5, 0.2);
        scenekit::fadeTo(door_opened, const_::MAX_ALPHA, 5, 0.2);
    } else if (mailbox == 1) {
        scenekit::shown(flag_down, true);
        scenekit::shown(door_opened, true);
        scenekit::shown(flag_up, false);
        scenekit::shown(door_closed, false);
    }

    const double plate = number(var::mansion_secret_compartment_opened);
    if (plate == -1) dropPlate(obj("statue_plate"));
    if (plate == 1) scenekit::shown(obj("statue_plate"), false);

    const struct {
        const char* hatch;
        scenekit::Var placed;
    } kHatches[] = {{"brick_01", var::mansion_plate_hatch01_swan_placed},
                    {"brick_02", var::mansion_plate_hatch02_bluebird_placed},
                    {"brick_03", var::mansion_plate_hatch03_owl_placed}};
    for (const auto& [hatch, placed] : kHatches) {
        if (number(placed) == -1) dropHatch(obj(hatch));
        if (number(placed) == 1) scenekit::shown(obj(hatch), false);
    }
}

// Alan passes the shut gates on his way back; every entry in this mode plays it again. The
// ending holds the lock from the cell door's click on, so the Cell's stage takes it over.
void AbandonedMansion::playEndCinematic() {
    ui::hopaUI::hide(true);
    scenekit::shown(obj("fence_left_opened"), false);
    for (const char* shut :
         {"fence_left_closed", "fence_right_closed", "door_mechanism", "door_mechanism_opened"})
        scenekit::shown(obj(shut), true);
    for (scenekit::Color color :
         {color::am_elephant_statue, color::am_gates, color::am_tree, color::am_mailbox,
          color::am_left_clock, color::am_right_clock, color::am_plate, color::am_to_sewer})
        on(color, nullptr);
    ObjectRef hardpoint = obj("alan_video_hardpoint");
    scenekit::Sequence()
        .play([hardpoint] {
            scenekit::sound("outro_cinematic_steps1", 5.2);
            return scenekit::clip({.video = "AbandonedMansion/alan_abandoned_mansion",
                                   .parent = hardpoint.get(),
                                   .pause_below_alpha = 1});
        })
        .switchLocked("Cell", const_::TWO_SECONDS);
}

void AbandonedMansion::bindHotspots() {
    finished(color::am_elephant_statue, number(var::mansion_elephant_tusk_placed) == 1);
    finished(color::am_tree, number(var::zt_symbol_shot_down) == 1);
    finished(color::am_left_clock, taken(var::zlc_ho_swan_symbol_taken) &&
                                       number(var::abandoned_mansion_minigame_01_solved) != 0);
    finished(color::am_right_clock, number(var::abandoned_mansion_minigame_02_solved) != 0);

    // The gates' lock: what lies below the gates until the screwdriver is out, then the
    // door mechanism. Both close-ups are made on every build, so that one left open closes
    // at the build that takes its colour away.
    const bool screwdriver = taken(var::zbg_ho_screwdriver_taken);
    SceneActionPtr below = zoom_scene::genZoomSceneOpen(
        {.image = kBelowGatesZoom, .condition = !screwdriver},
        zoom("zoomBelowGates", abandoned_mansion::zoomBelowGates), kGatesX, kGatesY);
    SceneActionPtr mechanism = zoom_scene::genZoomSceneOpen(
        {.image = kDoorMechanismZoom, .condition = number(var::mansion_zdm_gates_unlocked) != 1},
        zoom("zoomDoorMechanism", abandoned_mansion::zoomDoorMechanism), kGatesX, kGatesY);
    SceneActionPtr lock = screwdriver ? mechanism : below;
    on(color::am_gates, lock);

    // The rate-me box stands on the mailbox for the first build after the chapter loaded.
    SceneActionPtr mailbox = zoom_scene::genZoomSceneOpen(
        {.image = kMailboxZoom, .condition = !taken(var::zmb_ho_tusk_taken)},
        zoom("zoomMailbox", abandoned_mansion::zoomMailbox), kMailboxX, kMailboxY);
    on(color::am_mailbox, ui::canShowRateMeBox() ? ui::ratemeboxAction() : mailbox);

    SceneActionPtr plate = zoom_scene::genZoomSceneOpen(
        {.image = kPlateZoom,
         .condition = !taken(var::zp_ho_gates_key_taken) ||
                      !taken(var::zp_ho_triangle_shape_taken) || !taken(var::zp_ho_figurine_taken)},
        zoom("zoomPlate", abandoned_mansion::zoomPlate), kPlateX, kPlateY);
    on(color::am_plate, plate);

    startReturns(lock, plate);
    if (gatesOpen()) on(color::am_gates, walk("Garden", "walk_n", "ui.steps_mud_to_concrete"));
}

// The steps another scene or a close-up left at -1 for this build to lead on: a solved
// clock opens the lock's close-up to show its half of the door opening, the plate's fall
// opens the plate's close-up, and an unlocked lock swings the gates open.
void AbandonedMansion::startReturns(const SceneActionPtr& lock, const SceneActionPtr& plate) {
    platform::SceneManager& scenes = game::platform().scenes;
    if (number(var::abandoned_mansion_minigame_01_solved) == -1 ||
        number(var::abandoned_mansion_minigame_02_solved) == -1) {
        event::safeLock(kClockReturnSeconds);
        scenes.delayedCall(kClockReturnSeconds, [lock] {
            if (lock && lock->handler) lock->handler();
        });
    }
    if (number(var::mansion_secret_compartment_opened) == -1)
        scenes.delayedCall(kPlateZoomDelay, [plate] {
            if (plate && plate->handler) plate->handler();
        });
    if (number(var::abandoned_mansion_gates_opened) == -1)
        openGates(obj("door_mechanism"), obj("door_mechanism_closed"), obj("fence_left_opened"),
                  obj("fence_left_closed"), obj("fence_right_closed"));
}

scenekit::ZoomBodies AbandonedMansion::zoomBodies() const {
    return {{"zoomElephantStatue", abandoned_mansion::zoomElephantStatue},
            {"zoomTree", abandoned_mansion::zoomTree},
            {"zoomLeftClock", abandoned_mansion::zoomLeftClock},
            {"zoomRightClock", abandoned_mansion::zoomRightClock}};
}

}  // namespace chapter3
