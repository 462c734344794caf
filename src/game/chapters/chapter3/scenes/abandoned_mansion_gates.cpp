// The two close-ups of the gates: below them the broken branch pulls the screwdriver within
// reach; the door mechanism opens a half of its door for each clock solved, and once both
// halves are open it takes the gates key, whose turn hands the gates' opening to the
// mansion.
#include <vector>

#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes/abandoned_mansion.h"
#include "game/core/game.h"
#include "game/foundation/util/const.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/kit.h"

namespace chapter3::abandoned_mansion {

namespace {

using platform::ObjectRef;
using Words = scenekit::SceneWords;
using scenekit::number;

constexpr int kFrontOfTheMap = 110;  // above the close-up's action map
constexpr double kDoorFadeSpeed = 4;
constexpr double kHalfOpenHold = 1.5;  // the opened half stays in view before the close
constexpr int kMechanismVideoZ = 21, kMechanismCenterZ = 20;

SceneActionPtr useItemThen(const char* item, scenekit::Var var, const char* noitem) {
    return genItemAction({{item, Words::run([var] { scenekit::finish(var, -1); }, "use")},
                          {"noitem", genSay(noitem)}});
}

void pullScrewdriver(ObjectRef picture) {
    scenekit::Sequence()
        .write(var::zbg_screwdriver_pulled_closer, 1)
        .then([] {
            game::platform().inventory.remove("broken_branch");
            scenekit::sound("wooden_branch", const_::ONE_SECOND);
        })
        .play([picture] {
            return scenekit::clip(
                {.video = "AbandonedMansion/broken_branch_below_gates", .parent = picture.get()});
        })
        .unlockAndReset();
}

struct DoorHalf {
    scenekit::Var solved;
    const char* closed;
    const char* opened;
};
const DoorHalf kHalves[] = {
    {var::abandoned_mansion_minigame_01_solved, "door_left_closed", "door_left_opened"},
    {var::abandoned_mansion_minigame_02_solved, "door_right_closed", "door_right_opened"}};

// The halves of a clock just solved swing open; a moment later the close-up closes.
void openHalves(const std::vector<const DoorHalf*>& halves, const scenekit::ZoomBody& zoom) {
    scenekit::Sequence seq;
    for (const DoorHalf* half : halves) seq.write(half->solved, 1);
    std::vector<std::pair<ObjectRef, ObjectRef>> doors;
    for (const DoorHalf* half : halves)
        doors.emplace_back(zoom.obj(half->closed), zoom.obj(half->opened));
    seq.then([] { scenekit::sound("rwl_elevator_hatch_open", const_::ONE_SECOND); })
        .play([doors] {
            ObjectRef last;
            for (const auto& [closed, opened] : doors) {
                scenekit::fadeOut(closed, kDoorFadeSpeed, const_::ONE_SECOND);
                last = scenekit::fadeIn(opened, kDoorFadeSpeed, const_::ONE_SECOND);
            }
            return last;
        })
        .wait(kHalfOpenHold)
        .unlockInto([] { zoom_scene::close(); });
}

// The key turns; the mechanism's end hands the gates over to the mansion's build, which
// opens them and gives the lock back. Both flags are written in this one locked sequence,
// the second in the frame of its last step.
void turnGatesKey(ObjectRef picture) {
    scenekit::Sequence()
        .write(var::mansion_zdm_gates_unlocked, 1)
        .then([] {
            game::platform().inventory.remove("gates_lock_element");
            scenekit::sound("key_placed", 0.75);
            scenekit::sound("locking_mechanism_turning", const_::ONE_SECOND);
            scenekit::sound("key_placed", 2.1);
        })
        .play([picture] {
            return scenekit::clip({.video = "AbandonedMansion/gates_mechanism_unlock",
                                   .parent = picture.get(),
                                   .z_order = kMechanismVideoZ});
        })
        .then([] { scenekit::sound("cogwheel_mechanism_011"); })
        .write(var::abandoned_mansion_gates_opened, -1)
        .resetLocked();
}

}  // namespace

void zoomBelowGates(scenekit::ZoomBody& zoom) {
    const double pulled = number(var::zbg_screwdriver_pulled_closer);
    scenekit::shown(zoom.obj("screwdriver_far"), pulled == 0);
    if (pulled == 0)
        zoom.on(color::zbg_screwdriver,
                useItemThen("broken_branch", var::zbg_screwdriver_pulled_closer,
                            "NOITEM_MANSION_NEED_BROKEN_BRANCH"));
    else if (pulled == -1)
        pullScrewdriver(zoom.picture().ref());
    else
        scenekit::raise(zoom.find("ho_screwdriver"), kFrontOfTheMap);
}

void zoomDoorMechanism(scenekit::ZoomBody& zoom) {
    std::vector<const DoorHalf*> opening;
    for (const DoorHalf& half : kHalves) {
        const double solved = number(half.solved);
        if (solved == -1) opening.push_back(&half);
        if (solved == 1) {
            scenekit::shown(zoom.obj(half.closed), false);
            scenekit::shown(zoom.obj(half.opened), true);
        }
    }
    if (!opening.empty()) openHalves(opening, zoom);

    const bool both_open = number(kHalves[0].solved) == 1 && number(kHalves[1].solved) == 1;
    if (!both_open) {
        zoom.on(color::zdm_mechanism, zoom.say("COMMENT_MANSION_GATES_MECHANISM_LOCKED"));
        return;
    }
    const double key = number(var::mansion_zdm_gates_unlocked);
    if (key == 0) {
        zoom.on(color::zdm_mechanism,
                useItemThen("gates_lock_element", var::mansion_zdm_gates_unlocked,
                            "NOITEM_MANSION_NEED_GATES_KEY"));
    } else if (key == -1) {
        turnGatesKey(zoom.picture().ref());
    } else {
        // The cogs turn while the close-up closes itself after the key.
        scenekit::shown(zoom.obj("mechanism_cogs_start"), false);
        zoom.obj("mechanism_center")->set("z_order", kMechanismCenterZ);
        scenekit::loop(
            {.video = "AbandonedMansion/gates_mechanism_gears", .parent = &zoom.picture()});
    }
}

}  // namespace chapter3::abandoned_mansion
