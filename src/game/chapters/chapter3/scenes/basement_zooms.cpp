// The basement's close-ups: the bottles with the light switch and the map behind bottle 3,
// the loose brick before the hidden button, and the hatch in the wall that takes the golden
// elephant.
#include <functional>
#include <memory>
#include <string>

#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes/basement.h"
#include "game/core/game.h"
#include "game/foundation/objects/animator_control.h"
#include "game/foundation/util/const.h"
#include "game/gameplay/hopa_ui.h"
#include "game/scenekit/kit.h"

namespace chapter3::basement {

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using scenekit::number;
using Words = scenekit::SceneWords;

// The map lies behind bottle 3, the one a click breaks first.
constexpr int kMapBottle = 3;
// Entry n - 1 belongs to bottle n, so the order here must follow the bottle numbers.
const scenekit::Var kBroken[] = {var::zbb_bottle1_broken, var::zbb_bottle2_broken,
                                 var::zbb_bottle3_broken};

// The number n must be from 1 to 3, since it indexes kBroken without a check.
bool broken(int n) {
    return number(kBroken[n - 1]) == 1;
}

// Attaches a sine rotation of two periods and returns its animator. The shards and the loose brick
// share it and differ only in amplitude and speed. The animator hangs on the object as a child
// while it runs, which shakeBrick relies on.
ObjectRef swing(const ObjectRef& object, double amplitude, double speed) {
    Table t{{1, Value(object)},       {"func", "sine"}, {"periods", 2},
            {"amplitude", amplitude}, {"speed", speed}, {"multiplier", -0.5}};
    return attachRotator(t);
}

// The switch turned: the room's covers fade and its lit picture comes in, as does the
// close-up's, which stays open.
void turnLightsOn(ObjectRef zoom_dark, ObjectRef zoom_light, ObjectRef room_light,
                  ObjectRef switch_on) {
    // The light's flag is written before anything moves, so any later run of zoomBottles takes the
    // lit branch.
    scenekit::Sequence()
        .write(var::basement_light_on, 1)
        .play([=] {
            scenekit::sound("heavy_switch");
            scenekit::shown(switch_on, true);
            // The covers are looked up when this step runs rather than captured with the click, so
            // they are whatever covers() holds at that moment.
            const Covers& c = covers();
            for (const ObjectRef& cover : {c.dark, c.fire, c.light}) {
                if (!cover) continue;
                // Animators already on a cover are removed first, so that none of them goes on
                // changing it during the fade.
                destroyObjectAnimators(*cover);
                scenekit::fadeTo(cover, const_::MIN_ALPHA, const_::ANIM_SPEED_FAST);
            }
            scenekit::fadeOut(zoom_dark, const_::ANIM_SPEED_FAST);
            scenekit::fadeIn(zoom_light, const_::ANIM_SPEED_FAST);
            // The fades start together at one speed, so handing back the room's picture lets the
            // sequence wait for all of them before it unlocks.
            return scenekit::fadeTo(room_light, const_::MAX_ALPHA, const_::ANIM_SPEED_FAST);
        })
        .unlockAndReset();
}

// Breaks bottle n: the flags first, then the sound, the swap of whole for shards and the burst of
// glass, and a short wait before the scene unlocks.
void breakBottle(int n, ObjectRef whole, ObjectRef shards, ObjectRef picture) {
    scenekit::Sequence seq;
    seq.write(kBroken[n - 1], 1);
    // Breaking bottle 3 also marks the map as found, so the next zoomBottles binds the map in
    // place of the bottles.
    if (n == kMapBottle) seq.write(var::zbb_map_found, 1);
    seq.then([=] {
           scenekit::sound("glass_break_short" + std::to_string(n));
           scenekit::shown(whole, false);
           scenekit::shown(shards, true);
           swing(shards, 1, 8);
           // The burst takes its place and width from the whole bottle, which is hidden by now but
           // still gives its geometry, and covers half its height.
           scenekit::emit({.file = "glass_breaks.particle",
                           .parent = picture.get(),
                           .x = whole->x(),
                           .y = whole->y(),
                           .w = whole->w(),
                           .h = whole->h() / 2,
                           .alpha = 235});
       })
        .wait(0.8)
        .unlockAndReset();
}

void shakeBrick(ObjectRef brick) {
    // Any child counts as a running swing, so a second click does not stack another rotator. A
    // brick given children of its own would never shake.
    if (!brick->children().empty()) return;  // still swinging
    scenekit::sound("put_stone");
    swing(brick, 0.3, 6);
}

void removeBrick(ObjectRef brick, ObjectRef hardpoint) {
    scenekit::Sequence()
        .then([] { game::platform().inventory.remove("ice_picker"); })
        .write(var::zbbtn_brick_removed, 1)
        .play([brick, hardpoint] {
            // All the sounds are queued at once with delays in seconds, timed against the clip:
            // four pokes, a pause, three more, then the stone moving at 4.1 and the rubble at 4.6.
            for (double at : {0.4, 0.8, 1.2, 1.6, 3.2, 3.6, 4.0})
                scenekit::sound("screwdriver_poking_stone", at);
            scenekit::sound("stone_plate_moved", 4.1);
            scenekit::sound("stone_rubble2", 4.6);
            // The still brick goes as the clip starts, since the clip shows the brick from here
            // on.
            scenekit::shown(brick, false);
            return scenekit::clip(
                {.video = "Basement/zoomBrickButton/brick_remove", .parent = hardpoint.get()});
        })
        .unlockAndReset();
}

// Half a sine period leads from the current alpha to a peak and back. From 255 with amplitude -255
// it runs 255, 0, 255; from 0 with 255 it runs 0, 255, 0. The picture thus ends as it began.
ObjectRef dip(const ObjectRef& object, double amplitude) {
    Table t{{1, Value(object)},          {"func", "sine"},         {"periods", 0.5},
            {"offset", object->alpha()}, {"amplitude", amplitude}, {"speed", 2}};
    return attachAlphaChanger(t);
}

// The pressed picture flashes up while the other drops out. The stored -1 is neither 0 nor 1:
// zoomBrickButton no longer binds the button, yet zoomWall does not show the door open. The scene
// resets still locked, so unlocking is left to what runs next.
void pushButton(ObjectRef out, ObjectRef in) {
    scenekit::Sequence()
        .then([] { ui::hopaUI::hide(false); })
        .write(var::basement_wall_opened, -1)
        .then([out, in] {
            scenekit::sound("sfx_wire_key");
            dip(out, -255);
            dip(in, 255);
        })
        .wait(0.5)
        .resetLocked();
}

// Runs once: the -1 it writes is no longer 0, so later clicks on the open hatch only bring the
// comment.
void firstLook() {
    scenekit::Sequence()
        .then([] { ui::hopaUI::hide(false); })
        .write(var::basement_needs_elephant, -1)
        .switchLocked("MansionHall", 3);
}

void placeElephant(ObjectRef elephant) {
    scenekit::Sequence()
        .then([] { game::platform().inventory.remove("golden_elephant"); })
        .write(var::basement_elephant_placed, -1)
        .play([elephant] {
            elephant->setScale(1.1, 1.1);
            for (auto attach : {attachScalerX, attachScalerY}) {
                // A quarter period ends at the sine's peak: 1.1 - 0.1 * 1 = 1.0. The elephant
                // starts a tenth too large and settles to its true size, equally on both axes.
                Table t{{1, Value(elephant)}, {"func", "sine"},    {"periods", 0.25},
                        {"offset", 1.1},      {"amplitude", -0.1}, {"speed", 4}};
                attach(t);
            }
            return scenekit::fadeIn(elephant, const_::ANIM_SPEED_VERY_FAST);
        })
        .then([] { scenekit::sound("rwl_screw_placement_metal_click"); })
        .resetLocked();
}

}  // namespace

// Each build binds at most one hotspot, by progress: the switch in the dark, then the bottles,
// then the map, and nothing once the map is taken.
void zoomBottles(scenekit::ZoomBody& zoom) {
    const ObjectRef dark = zoom.obj("container_dark"), light = zoom.obj("container_light");
    const ObjectRef map = zoom.obj("diary_ho_map");
    const bool on = number(var::basement_light_on) == 1;
    const bool found = number(var::zbb_map_found) == 1;
    const bool taken = number(var::zbb_map_taken) == 1;
    if (on) {
        scenekit::shown(dark, false);
        scenekit::shown(light, true);
        for (int n = 1; n <= 3; ++n)
            if (broken(n)) {
                scenekit::shown(zoom.obj("bottle" + std::to_string(n)), false);
                scenekit::shown(zoom.obj("bottle" + std::to_string(n) + "_broken"), true);
            }
    }
    if (found) zoom.obj("amp_zoomBottles")->set("visible", false);
    if (taken) {
        scenekit::shown(map, false);
        zoom.obj("amp_zoomBottles_map")->set("visible", false);
    }

    if (!on) {
        zoom.on(color::zbb_switch, Words::run(
                                       [dark, light, room = zoom.sceneObj("container_light"),
                                        switch_on = zoom.sceneObj("switch_on_dark")] {
                                           turnLightsOn(dark, light, room, switch_on);
                                       },
                                       "use"));
    } else if (!found) {
        // Bottle 3 is chosen while it is whole; with 3 broken and 2 whole, n becomes 2. The loop
        // stops at 1 without testing that bottle.
        int n = 3;
        while (n > 1 && broken(n)) --n;  // the highest whole bottle
        const std::string bottle = "bottle" + std::to_string(n);
        zoom.on(
            color::zbb_bottles,
            Words::run([n, whole = zoom.obj(bottle), shards = zoom.obj(bottle + "_broken"),
                        picture = zoom.picture().ref()] { breakBottle(n, whole, shards, picture); },
                       "use"));
    } else if (!taken) {
        zoom.on(color::zbb_map,
                Words::run([map, pickup = zoom.obj("message_from_the_man_pickupimage")] {
                    // The map flies as its pickup picture, drawn apart from the wall's.
                    scenekit::collectDiaryPage(map, var::zbb_map_taken, "diary_wall_map", pickup)
                        .unlockAndReset();
                }));
    }
}

void zoomBrickButton(scenekit::ZoomBody& zoom) {
    const ObjectRef brick = zoom.obj("brick");
    const bool out = number(var::zbbtn_brick_removed) == 1;
    if (out) {
        scenekit::shown(brick, false);
        scenekit::shown(zoom.obj("amp_zoomBrickButton_wall"), false);
        scenekit::shown(zoom.obj("amp_zoomBrickButton_button"), true);
        // Once pressed, the button stays in view but takes no more clicks.
        if (number(var::basement_wall_opened) == 0)
            zoom.on(color::zbbtn_button,
                    Words::run([o = zoom.obj("button_out"),
                                i = zoom.obj("button_in")] { pushButton(o, i); },
                               "use"));
        return;
    }
    zoom.on(
        color::zbbtn_brick,
        genItemAction({{"noitem", Words::run([brick] {
                            // The comment is spoken even when shakeBrick returns early because the
                            // brick still swings.
                            shakeBrick(brick);
                            ui::say("LOOK_WALL_BRICK_NOITEM");
                        })},
                       {"ice_picker", Words::run(
                                          [brick, hardpoint = zoom.obj("video_brick_hardpoint")] {
                                              removeBrick(brick, hardpoint);
                                          },
                                          "use")}}));
}

void zoomWall(scenekit::ZoomBody& zoom) {
    const double opened = number(var::basement_wall_opened);
    const double placed = number(var::basement_elephant_placed);
    const ObjectRef elephant = zoom.obj("elephant_placed");
    if (opened == 1) {
        scenekit::shown(zoom.obj("door_closed"), false);
        scenekit::shown(zoom.obj("door_opened"), true);
    }
    if (placed == 1) scenekit::shown(elephant, true);
    // Only 0 counts as closed. At -1 the hatch already takes the elephant, though the opened door
    // is drawn only at 1.
    if (opened == 0) {
        zoom.on(color::zbw_hatch, Words::say("COMMENT_WALL_HATCH_CLOSED"));
    } else if (placed == 0) {
        // The flag is read at the click, not at the build, so the choice follows its latest value.
        auto look = [] {
            if (number(var::basement_needs_elephant) == 0)
                firstLook();
            else
                ui::say("LOOK_WALL_HATCH_OPENED_NOITEM");
        };
        zoom.on(color::zbw_hatch,
                genItemAction({{"noitem", Words::run(look)},
                               {"golden_elephant",
                                Words::run([elephant] { placeElephant(elephant); }, "use")}}));
    }
}

}  // namespace chapter3::basement
