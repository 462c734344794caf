// The living room's table box, opened in two clicks for the curtain rope inside, and its
// weapon cabinet: the first try shows where its key lies (the hall's sight beneath the
// bedroom door), the weapon key opens it and the antique gun lies within.
#include <memory>

#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes/living_room.h"
#include "game/core/game.h"
#include "game/foundation/util/const.h"
#include "game/gameplay/hopa_ui.h"
#include "game/scenekit/kit.h"

namespace chapter3::living_room {

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using scenekit::number;
using Words = scenekit::SceneWords;
namespace box = step::box;

// One click, one step of the box: the clasp up, then the lid open.
void stepBox(ObjectRef going, ObjectRef coming, const char* sound,
             scenekit::StepOf<step::box::Machine> next) {
    // The new state is written before the fades, and the closing reset runs tableBoxBody again,
    // which reads that state and binds the click for the next step.
    scenekit::Sequence()
        .write(state::box, next)
        .play([=] {
            scenekit::sound(sound);
            scenekit::fadeIn(coming, const_::ANIM_SPEED_NORMAL);
            // Both fades run at the same speed, so waiting on this one covers the other as well.
            return scenekit::fadeOut(going, const_::ANIM_SPEED_NORMAL);
        })
        .unlockAndReset();
}

// The locked door rattles on its hinges; the scaler is what a sequence waits for.
ObjectRef shakeDoor(const ObjectRef& door) {
    scenekit::sound("drawer_locked");
    // The scale swings about an offset of 1 with an amplitude of 0.0025, a quarter of a percent,
    // so the door trembles without visibly changing width.
    Table shake{{1, Value(door)},      {"func", "sine"}, {"periods", 2},      {"offset", 1},
                {"amplitude", 0.0025}, {"speed", 5},     {"multiplier", -0.5}};
    return attachScalerX(shake);
}

// The flag must be -1 before the switch, because the hall's build reads it to start the key's cut
// scene. The lock is not released here: switchLocked carries it into the hall, whose beneath-door
// close-up writes -2 and switches back.
void firstTry(ObjectRef door) {
    scenekit::Sequence()
        .then([door] {
            ui::hopaUI::hide(false);
            shakeDoor(door);
        })
        .wait(1)
        .write(var::lrzwc_cabinet_seen, -1)
        .switchLocked("MansionHall", 2);
}

// Nothing is written, so a plain unlock is enough: the same click stays bound and the door can be
// tried again.
void lockedTry(ObjectRef door) {
    scenekit::Sequence()
        .play([door] { return shakeDoor(door); })
        .then([] { ui::say("COMMENT_WEAPON_CABINET_LOCKED"); })
        .unlock();
}

// The first four belong to the close-up, while closed_far and opened_far are the room's own
// objects, changed along with it so that both views agree.
struct Cabinet {
    ObjectRef door, side, handle_opened, handle_closed, closed_far, opened_far;
};

void openCabinet(Cabinet c) {
    scenekit::Sequence()
        .then([] { game::platform().inventory.remove("weapon_key"); })
        .write(var::lrzwc_cabinet_opened, 1)
        .then([c] {
            scenekit::sound("unlock_sorta");
            // The delay of 1 matches the wait below, so the creak starts as the door gives way to
            // its open side.
            scenekit::sound("closet_open", 1);
            scenekit::fadeOut(c.handle_opened, const_::ANIM_SPEED_NORMAL);
            scenekit::fadeIn(c.handle_closed, const_::ANIM_SPEED_NORMAL);
        })
        .wait(1)
        .play([c] {
            scenekit::fadeOut(c.door, const_::ANIM_SPEED_NORMAL);
            scenekit::fadeOut(c.closed_far, const_::ANIM_SPEED_NORMAL);
            scenekit::fadeIn(c.opened_far, const_::ANIM_SPEED_NORMAL);
            return scenekit::fadeIn(c.side, const_::ANIM_SPEED_NORMAL);
        })
        .unlockAndReset();
}

}  // namespace

void tableBoxBody(scenekit::ZoomBody& zoom) {
    const ObjectRef lid_closed = zoom.obj("lid_closed"), lid_opened = zoom.obj("lid_opened");
    const ObjectRef clasp_down = zoom.obj("clasp_down"), clasp_up = zoom.obj("clasp_up");
    // This branch returns before the rope's hit test is disabled, which leaves the rope free to be
    // taken.
    if (state::box.at(box::opened)) {
        scenekit::shown(lid_opened, true);
        scenekit::shown(lid_closed, false);
        scenekit::shown(clasp_down, false);
        zoom.obj("amp_zoomTableBox")->set("visible", false);
        return;
    }
    // The rope inside takes no click, and so draws no hint, until the lid is up.
    if (ObjectRef rope = zoom.find("ho_curtain_rope")) rope->set("hit_test", "disabled");
    if (state::box.at(box::clasp_up)) {
        scenekit::shown(clasp_down, false);
        scenekit::shown(clasp_up, true);
        zoom.on(color::lrzt_box, Words::run(
                                     [=] {
                                         stepBox(lid_closed, lid_opened, "wood_creak", box::opened);
                                         // stepBox swaps just one pair, so the raised clasp fades
                                         // beside it, outside the sequence; the opened state has
                                         // no place for it.
                                         scenekit::fadeOut(clasp_up, const_::ANIM_SPEED_NORMAL);
                                     },
                                     "use"));
    } else {
        zoom.on(color::lrzt_box,
                Words::run([=] { stepBox(clasp_down, clasp_up, "metal_twist", box::clasp_up); },
                           "use"));
    }
}

void weaponCabinetBody(scenekit::ZoomBody& zoom) {
    const ObjectRef door = zoom.obj("cabinet_door");
    const Cabinet cabinet{door,
                          zoom.obj("door_side_opened"),
                          zoom.obj("door_handle_opened"),
                          zoom.obj("door_handle_closed"),
                          zoom.sceneObj("weapon_cabinet_closed_light"),
                          zoom.sceneObj("weapon_cabinet_opened_light")};
    // Tested before the seen flag, since an opened cabinet has also been tried and would otherwise
    // get the locked door's actions again.
    if (number(var::lrzwc_cabinet_opened) == 1) {
        scenekit::shown(door, false);
        scenekit::shown(cabinet.side, true);
        scenekit::shown(cabinet.handle_opened, false);
        zoom.obj("amp_zoomWeaponCabinet")->set("visible", false);
        if (ObjectRef gun = zoom.find("ho_antique_gun")) gun->set("hit_test", "enabled");
        return;
    }
    // Just 0 means untried. After the first try the flag goes from 0 to -1 and, once the key has
    // dropped, to -2, so on the return this test fails and the item action below is bound.
    if (number(var::lrzwc_cabinet_seen) == 0) {
        zoom.on(color::lrzwc_cabinet, Words::run([door] { firstTry(door); }, "use"));
        return;
    }
    zoom.on(
        color::lrzwc_cabinet,
        genItemAction({{"noitem", Words::run([door] { lockedTry(door); })},
                       {"weapon_key", Words::run([cabinet] { openCabinet(cabinet); }, "use")}}));
}

}  // namespace chapter3::living_room
