/*
 * Builds the street end from several state machines at once: the phone booth, the arriving car,
 * the bakery, the parked car and the homeless man. build() sets the doors and layers to match the
 * story, starts the sequence that the current step calls for, and finishes with bindHotspots(),
 * which decides what each spot does on a click. The phone's step leads: it settles the booth's
 * door, holds back the car's arrival until the call is done, and opens the way to the homeless
 * man. Many checks compare step numbers, so they rely on the order of the steps.
 */
#include "game/chapters/prologue/prologue.h"
#include "game/chapters/prologue/scenes.h"
#include "game/chapters/prologue/scenes/street_end_parts.h"
#include "game/core/game.h"
#include "game/gameplay/hopa_ui.h"
#include "game/scenekit/kit.h"

namespace prologue {

using platform::ObjectRef;
using scenekit::number;

namespace {

namespace arrival = step::street_end;
namespace bakery = step::zoom_bakery;

// The car stands once it has driven in; the bell hangs on the bakery's hook once placed.
const scenekit::LayerState<arrival::Machine> kCarLayers[] = {
    {"car", {{arrival::initial_comment, arrival::car_drives_in}}},
    {"add_car_lights", {{arrival::initial_comment, arrival::car_drives_in}}},
};
// A range lists the steps at which a layer is hidden, ends included. Here it is a single step, so
// the bell is absent only while the door has yet to be checked.
const scenekit::LayerState<bakery::Machine> kBellLayers[] = {
    {"bell", {{bakery::check_if_door_is_locked, bakery::check_if_door_is_locked}}},
};

}  // namespace

// The close-ups stand in the layout; the build shows the layers of the story's state,
// starts its timed steps and binds what the story changes.
void StreetEnd::build() {
    ui::hopaUI::create();
    const int phone = state::zoom_phone.number();
    const int street = state::street_end.number();
    const ObjectRef opened = obj("phone_door_opened"), closed = obj("phone_door_closed");
    // Before the door is opened only the open one is made transparent. From then until done the
    // open door replaces the closed one, and this includes close_phonebooth_door, whose sequence
    // below needs the door to start open. At done neither is touched, so both keep the layout's
    // look.
    if (phone == number(step::zoom_phone::open_phonebooth_door)) {
        opened->setAlpha(0);
    } else if (phone != number(step::zoom_phone::done)) {
        opened->setAlpha(255);
        closed->setAlpha(0);
    }
    const auto lookup = [this](std::string_view name) { return obj(name); };
    scenekit::setLayerStates(state::street_end, kCarLayers, lookup);
    scenekit::setLayerStates(state::zoom_bakery, kBellLayers, lookup);
    scenekit::loop({.video = "StreetEnd/scene_trashcan_fire",
                    .parent = container().get(),
                    .name = "scene_trashcan_fire",
                    .x = 560,
                    .y = 700,
                    .w = 120,
                    .h = 160,
                    .fill_parent = false,
                    .pause_below_alpha = 1});

    if (street == number(step::street_end::initial_comment)) street_end::openingRemark();
    // The call starts only at the value -1; a variable at 0 does not trigger it.
    if (number(var::street_end_homeless_guy_calls_you) == -1)
        street_end::homelessGuyCallsYou(obj("add_homeless_man"));
    if (phone == number(step::zoom_phone::close_phonebooth_door))
        street_end::closePhoneboothDoor(opened, closed);
    // The car's two sequences wait for the finished call. At car_drives_in the layer table still
    // hides the car and its lights, and the sequence is handed both objects.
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
    // The booth's door opens first; then the close-up, until the call is made.
    if (phone == number(step::zoom_phone::open_phonebooth_door))
        on(color::street_end_phone_booth, scene_actions::useAction([opened, closed] {
               street_end::openPhoneboothDoor(opened, closed);
           }));
    // Uses >= so that the booth stays shut to clicks both while its door closes and after the call
    // is done.
    finished(color::street_end_phone_booth,
             phone >= number(step::zoom_phone::close_phonebooth_door));
    finished(color::street_end_parked_car, state::zoom_car.at(step::zoom_car::done));
    finished(color::street_end_bakery_door, state::zoom_bakery.at(step::zoom_bakery::done));

    const ObjectRef man = obj("add_homeless_man");
    // The scene and the man are captured for a later click. Both remarks go through the one
    // man_text_ field, so floatOverMan() is always handed the reference to the text shown before.
    auto floatText = [this, man](street_end::ManText text, const char* cursor) {
        return run([this, man, text] { street_end::floatOverMan(man_text_, *man, text); }, cursor);
    };
    // Up to check_for_phonebook the man only sends the player off. After that his scene stays open
    // until his story is done and the knife is taken: with the story done but
    // ho_pocket_knife_taken at 0, a click still walks there, so the knife can't be left out of
    // reach. Only then does he give the closing remark.
    if (phone <= number(step::zoom_phone::check_for_phonebook))
        on(color::street_end_homeless_man,
           floatText({"COMMENT_SE_LEAVE_HOMELESS_MAN_ALONE", "voice_homeless_guy_go_away"},
                     "look"));
    else if (!state::street_end_homeless_guy.at(step::street_end_homeless_guy::done) ||
             number(var::ho_pocket_knife_taken) == 0)
        on(color::street_end_homeless_man, walk("StreetEndHomelessGuy", "walk_ne"));
    else
        on(color::street_end_homeless_man,
           floatText({"COMMENT_SE_HG_HOMELESS_GUY_DONE", "voice_homeless_guy_bless_you"}, "info"));

    // Both machines must agree: the call is finished and the car's door is open. At other steps
    // the arrived car gets no action here.
    if (phone == number(step::zoom_phone::done) &&
        state::street_end.at(step::street_end::car_door_opened))
        on(color::street_end_arrived_car,
           run([] { switchSceneEx("StreetEndDlgTarnwick", 0.5); }, "talk"));
}

// Pairs each close-up's name with the free function for its body. bindHotspots() marks the phone,
// the car and the bakery door finished by their own machines.
scenekit::ZoomBodies StreetEnd::zoomBodies() const {
    return {{"zoomPhone", street_end::zoomPhone},
            {"zoomCarInside", street_end::zoomCarInside},
            {"zoomBakeryDoor", street_end::zoomBakeryDoor}};
}

}  // namespace prologue
