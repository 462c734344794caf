// The deck's other close-ups: the captain's door (locked in the dark; the master key, then a
// click opens it, and the lit deck swings it open), the locker (its key, a click, the oil)
// and the valve door (the valve, then a click opens the way to the chamber).
#include <memory>

#include "game/chapters/chapter2/scenes/old_ship.h"
#include "game/core/game.h"
#include "game/scenekit/kit.h"

namespace chapter2::old_ship {

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using scenekit::number;
using Words = scenekit::SceneWords;
namespace cabin = step::zoom_cabin_door;
namespace locker = step::zoom_locker;
namespace valve = step::zoom_valve;

constexpr double kFast = 3;

void play(const char* sound) {
    game::platform().sounds.play(sound);
}

// A clip of the close-up played once under its picture, then the step.
template <class Machine>
void unlockWith(const char* item, const char* video, ObjectRef picture,
                std::function<void()> sounds, const scenekit::StepVar<Machine>& state,
                scenekit::StepOf<Machine> next) {
    // The steps run after this function has returned, so `item` and `video`, captured as bare
    // pointers, must outlive the sequence; both callers pass string literals.
    auto clip = std::make_shared<ObjectRef>();
    scenekit::Sequence()
        .then([=] {
            game::platform().inventory.remove(item);
            // Called as the clip is made, so delays given inside `sounds` count from about the
            // clip's start.
            sounds();
            *clip = scenekit::clip({.video = video, .parent = picture.get(), .z_order = 0});
        })
        .play([clip] { return *clip; })
        .write(state, next)
        .unlockAndReset();
}

// Nothing fades in the close-up itself: at done the lit deck no longer keeps it open, and the
// door's swing is shown there.
void openCabinDoor() {
    scenekit::Sequence()
        .then([] {
            play("door_squeek");
            // Set before the write, because the rebuild that follows reads and clears the flag;
            // set any later, the deck would show the door already open, without the swing.
            setAnimateCabinDoor(true);
        })
        .write(state::zoom_cabin_door, cabin::done)
        .unlockAndReset();
}

// The closed door starts to fade at once and the opened one 0.1 later at the same speed, so
// waiting for the opened one covers both. The step written then lets the next build make the oil
// clickable.
void openLocker(ObjectRef closed, ObjectRef opened) {
    scenekit::Sequence()
        .then([closed] {
            play("open_locker");
            scenekit::fadeOut(closed, kFast);
        })
        .play([opened] { return scenekit::fadeIn(opened, kFast, 0.1); })
        .write(state::zoom_locker, locker::take_item_oil)
        .unlockAndReset();
}

// The valve has to be fully in before the step is written; from open_the_door on, the build shows
// it by itself.
void placeValve(ObjectRef valve_layer) {
    scenekit::Sequence()
        .then([] {
            game::platform().inventory.remove("valve");
            play("metallic_open");
        })
        .play([valve_layer] { return scenekit::fadeIn(valve_layer, kFast); })
        .write(state::zoom_valve, valve::open_the_door)
        .unlockAndReset();
}

// Of the four fades only the closed door's is waited for; it has the same speed and the longest
// delay used here, so none of the others ends after it. The end picture is the one zoomValve
// builds at done: the valve, its middle and the closed door are gone.
void openValveDoor(ObjectRef opened, ObjectRef closed, ObjectRef valve_layer, ObjectRef middle) {
    scenekit::Sequence()
        .then([=] {
            play("metal_door2");
            scenekit::fadeIn(opened, kFast);
            scenekit::fadeOut(valve_layer, kFast, 0.1);
            scenekit::fadeOut(middle, kFast, 0.1);
        })
        .play([closed] { return scenekit::fadeOut(closed, kFast, 0.1); })
        .write(state::zoom_valve, valve::done)
        .unlockAndReset();
}

}  // namespace

// Both decks open this close-up, so its light depends on whether the power is back, while the
// door's action depends only on the door's own step.
void zoomCaptainDoor(scenekit::ZoomBody& zoom) {
    if (number(var::old_ship_scene_dark_done) == 0) {
        scenekit::shown(zoom.obj("door_light"), false);
        scenekit::shown(zoom.obj("add_light_scaleme"), false);
    } else {
        // The alpha swings around 155 by 100, between 55 and 255, so the glow never goes out
        // fully; -1 periods keeps it going without end.
        Table glow{{1, Value(zoom.obj("add_light_scaleme"))},
                   {"name", "os_zcd_light_glow__retain"},
                   {"func", "sine"},
                   {"offset", 155},
                   {"amplitude", 100},
                   {"speed", 0.75},
                   {"periods", -1}};
        attachAlphaChanger(glow);
    }
    const auto& door = color::oszcd_door;
    if (state::zoom_cabin_door.at(cabin::unlock_with_master_key)) {
        // A click without the key only brings the remark and leaves the step as it is; the key
        // moves it on to open_cabin_door, and opening takes a second click.
        zoom.on(door, genItemAction(
                          {{"noitem", Words::say("COMMENT_OLD_SHIP_ZCD_DOOR_LOCKED")},
                           {"ship_master_key", Words::run([picture = zoom.picture().ref()] {
                                unlockWith(
                                    "ship_master_key", "OldShip/captain_cabin_door_unlock", picture,
                                    [] {
                                        // The key is heard first, at 0.25; the three sounds of the
                                        // lock then start together at 1.
                                        scenekit::sound("use_key_to_unlock_locker", 0.25);
                                        for (const char* s :
                                             {"safe_unlocked", "unlock_sorta", "chamber_unlock"})
                                            scenekit::sound(s, 1);
                                    },
                                    state::zoom_cabin_door, cabin::open_cabin_door);
                            })}}));
    } else if (state::zoom_cabin_door.at(cabin::open_cabin_door)) {
        zoom.on(door, Words::run(openCabinDoor, "use"));
    } else {
        zoom.on(door, nullptr);
    }
}

void zoomLocker(scenekit::ZoomBody& zoom) {
    // False at both use_key_to_unlock_locker and open_locker: an unlocked locker still looks
    // closed until it is clicked.
    const bool open = state::zoom_locker.past(locker::open_locker);
    scenekit::shown(zoom.obj("locker_door_closed"), !open);
    scenekit::shown(zoom.obj("locker_door_opened"), open);
    if (state::zoom_locker.at(locker::take_item_oil)) {
        // Taking the oil does not write the locker's step; the build that finds it taken does. It
        // returns at once, so this pass binds no action to the spot.
        if (scenekit::taken(var::os_zl_ho_oil_taken)) {
            state::zoom_locker.finish(locker::done);  // the oil is out: the locker is done
            return;
        }
        // The oil becomes clickable only at this step, with the door open, and is lifted to 110 in
        // the picture; find may give nothing, so it is tested first.
        if (ObjectRef oil = zoom.find("ho_oil")) {
            oil->set("hit_test", "enabled");
            oil->set("z_order", 110);
        }
    }
    // The spot has an action for the key and for the opening only. From take_item_oil on it gets
    // none, and the click belongs to the oil.
    const auto& spot = color::oszl_locker;
    if (state::zoom_locker.at(locker::use_key_to_unlock_locker))
        zoom.on(spot,
                genItemAction({{"noitem", Words::say("COMMENT_OLD_SHIP_ZL_LOCKED")},
                               {"ship_locker_key", Words::run([picture = zoom.picture().ref()] {
                                    unlockWith(
                                        "ship_locker_key", "OldShip/unlock_locker", picture,
                                        [] { play("use_key_to_unlock_locker"); },
                                        state::zoom_locker, locker::open_locker);
                                })}}));
    else if (state::zoom_locker.at(locker::open_locker))
        zoom.on(spot, Words::run([closed = zoom.obj("locker_door_closed"),
                                  opened = zoom.obj("locker_door_opened")] {
                    openLocker(closed, opened);
                }));
    else
        zoom.on(spot, nullptr);
}

// Two flags give three states: no valve yet, valve in place, door open. done lies past
// place_valve_on_door, so `open` implies `placed`, and the order of the tests at the end relies on
// that.
void zoomValve(scenekit::ZoomBody& zoom) {
    const bool placed = state::zoom_valve.past(valve::place_valve_on_door);
    const bool open = state::zoom_valve.at(valve::done);
    // The valve is seen only between its placing and the opening; it goes away with the closed
    // door.
    scenekit::shown(zoom.obj("valve"), placed && !open);
    // At done the opened door is not touched here and stays as the layout has it.
    if (!open) scenekit::shown(zoom.obj("door_opened"), false);
    if (open) {
        scenekit::shown(zoom.obj("door_closed"), false);
        scenekit::shown(zoom.obj("valve_middle"), false);
    }
    const auto& door = color::oszv_door;
    if (!placed)
        zoom.on(door, genItemAction({{"noitem", Words::say("COMMENT_OLD_SHIP_ZV_NEED_VALVE")},
                                     {"valve", Words::run([valve_layer = zoom.obj("valve")] {
                                          placeValve(valve_layer);
                                      })}}));
    else if (!open)
        zoom.on(door,
                Words::run([opened = zoom.obj("door_opened"), closed = zoom.obj("door_closed"),
                            valve_layer = zoom.obj("valve"), middle = zoom.obj("valve_middle")] {
                    // All four arguments have the same type, so a swapped pair would compile and
                    // fade the wrong layers; the order is opened, closed, valve, middle.
                    openValveDoor(opened, closed, valve_layer, middle);
                }));
    else
        zoom.on(door, nullptr);
}

}  // namespace chapter2::old_ship
