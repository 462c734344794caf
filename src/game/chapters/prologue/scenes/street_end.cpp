#include "game/chapters/prologue/prologue.h"
#include "game/chapters/prologue/scenes.h"
#include "game/chapters/prologue/scenes/street_end_parts.h"
#include "game/chapters/prologue/scenes/street_kit.h"
#include "game/core/game.h"
#include "game/foundation/objects/scene_switch.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/scene_actions.h"
#include "game/scenekit/sequence.h"

namespace prologue {

using namespace street_kit;
using platform::ObjectRef;
using platform::tbl;

void StreetEnd::build() {
    ui::hopaUI::create();
    const int phone = state::zoom_phone.number();
    const int street = state::street_end.number();
    const ObjectRef opened = obj("phone_door_opened"), closed = obj("phone_door_closed");
    if (phone == number(step::zoom_phone::open_phonebooth_door)) {
        opened->setAlpha(0);
    } else if (phone != number(step::zoom_phone::done)) {
        opened->setAlpha(255);
        closed->setAlpha(0);
    }
    if (street >= number(step::street_end::invite_player_inside_car)) {
        obj("car")->setAlpha(255);
        obj("add_car_lights")->setAlpha(255);
    }
    if (!state::zoom_bakery.past(step::zoom_bakery::check_if_door_is_locked))
        obj("bell")->setAlpha(0);
    playClip(*container(), {.video = "StreetEnd/scene_trashcan_fire",
                            .x = 560,
                            .y = 700,
                            .w = 120,
                            .h = 160,
                            .looping = true,
                            .name = "scene_trashcan_fire"});

    if (street == number(step::street_end::initial_comment)) street_end::openingRemark();
    if (number(var::street_end_homeless_guy_calls_you) == -1)
        street_end::homelessGuyCallsYou(obj("add_homeless_man"));
    if (phone == number(step::zoom_phone::close_phonebooth_door))
        street_end::closePhoneboothDoor(opened, closed);
    if (phone == number(step::zoom_phone::done)) {
        if (street == number(step::street_end::car_drives_in))
            street_end::carDrivesIn(obj("video_car_hardpoint"), obj("car"), obj("add_car_lights"),
                                    obj("mask_phonebooth"), closed);
        else if (street == number(step::street_end::invite_player_inside_car))
            street_end::invitePlayerInsideCar(invitation_, obj("car"));
    }
    bindHotspots();
}

void StreetEnd::bindHotspots() {
    const int phone = state::zoom_phone.number();
    const ObjectRef opened = obj("phone_door_opened"), closed = obj("phone_door_closed");
    if (phone == number(step::zoom_phone::open_phonebooth_door))
        on(color::street_end_phone_booth,
           useAction([opened, closed] { street_end::openPhoneboothDoor(opened, closed); }));
    else
        on(color::street_end_phone_booth,
           zoom_scene::genZoomSceneOpen(
               {.image = "zoomphone/zoom_phone",
                .condition = phone < number(step::zoom_phone::close_phonebooth_door)},
               zoom("zoomPhone", street_end::zoomPhone), 370, 460));
    on(color::street_end_parked_car,
       zoom_scene::genZoomSceneOpen({.image = "zoomcarinside/zoom_car_inside",
                                     .condition = !state::zoom_car.at(step::zoom_car::done)},
                                    zoom("zoomCarInside", street_end::zoomCarInside), 1450, 630));
    on(color::street_end_bakery_door,
       zoom_scene::genZoomSceneOpen({.image = "zoombakerydoor/zoom_bakery_door",
                                     .condition = !state::zoom_bakery.at(step::zoom_bakery::done)},
                                    zoom("zoomBakeryDoor", street_end::zoomBakeryDoor), 980, 375));

    const ObjectRef man = obj("add_homeless_man");
    auto floatText = [this, man](street_end::ManText text, const char* cursor) {
        return runAction([this, man, text] { street_end::floatOverMan(man_text_, *man, text); },
                         cursor);
    };
    if (phone <= number(step::zoom_phone::check_for_phonebook))
        on(color::street_end_homeless_man,
           floatText({"COMMENT_SE_LEAVE_HOMELESS_MAN_ALONE", "voice_homeless_guy_go_away"},
                     "look"));
    else if (!state::street_end_homeless_guy.at(step::street_end_homeless_guy::done) ||
             number(var::ho_pocket_knife_taken) == 0)
        on(color::street_end_homeless_man,
           genSwitch("StreetEndHomelessGuy",
                     tbl({{"cursor", "walk_ne"}, {"sound", "ui.steps_concrete"}})));
    else
        on(color::street_end_homeless_man,
           floatText({"COMMENT_SE_HG_HOMELESS_GUY_DONE", "voice_homeless_guy_bless_you"}, "info"));

    if (phone == number(step::zoom_phone::done) &&
        state::street_end.at(step::street_end::car_door_opened))
        on(color::street_end_arrived_car,
           runAction([] { switchSceneEx("StreetEndDlgTarnwick", 0.5); }, "talk"));
}

}  // namespace prologue
