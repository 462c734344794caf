// The street end's timed steps: the opening remark, the homeless man's call, the phone
// booth's door, the car's arrival and the driver's invitation.
#include <memory>

#include "game/chapters/common/chapter_helpers.h"
#include "game/chapters/prologue/prologue.h"
#include "game/chapters/prologue/scenes/street_end_parts.h"
#include "game/core/game.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/kit.h"

namespace prologue::street_end {

using platform::ObjectRef;
using scenekit::Sequence;

// The step is written before the reset, so the rebuild finds `car_drives_in` and not the step that
// started this remark.
void openingRemark() {
    Sequence()
        .then([] {
            sayOnce("COMMENT_PLAYER_SE_NEVER_MAKE_IT_VO",
                    platform::Value("comment_player_se_never_make_it_vo"));
        })
        .wait(2)
        .write(state::street_end, step::street_end::car_drives_in)
        .unlockAndReset();
}

void homelessGuyCallsYou(const ObjectRef& man) {
    // Empty until the text is made two steps further on. The pointer is shared, so the step that
    // waits for the text to go sees the one stored later, not an empty copy.
    auto label = std::make_shared<ObjectRef>();
    Sequence()
        .wait(2)
        .then([] {
            // The call is shown over the street, so an open close-up is shut first, and the wait
            // after it leaves time for that before the text appears.
            if (zoom_scene::isZoomActive()) zoom_scene::close();
        })
        .wait(1)
        .then([man, label] {
            ui::hopaUI::hide(false);
            // The text box is 400 wide and centred on the man: with the man at x 600 and 100 wide,
            // it starts at 600 - (200 - 50) = 450 and its middle is 650, as is his.
            game::platform().sounds.play("voice_homeless_guy_khm_khm");
            *label = floatingText({.text_key = "COMMENT_SE_HOMELESS_GUY_CALLS_YOU",
                                   .x = man->x() - (200 - man->w() / 2),
                                   .y = man->y() - 100,
                                   .w = 400,
                                   .h = 100,
                                   .font_size = 1.25,
                                   .speed = 0.25});
        })
        .wait(1)
        .play([man] {
            forcedFocusPoint(man->x(), man->y(), 0.5, 1.25);
            return sceneParentRoot().ref();
        })
        .step(scenekit::gone(label))
        .play([] {
            zoomSceneViewOut(1);
            return sceneParentRoot().ref();
        })
        .write(var::street_end_homeless_guy_calls_you, 1)
        .then([] { ui::hopaUI::show(); })
        .unlockAndReset();
}

void openPhoneboothDoor(const ObjectRef& opened, const ObjectRef& closed) {
    // The two door pictures cross-fade, and the step is written after the fade, so a rebuild
    // before then still finds the door unopened.
    Sequence()
        .play([opened, closed] {
            game::platform().sounds.play("phonebooth_door");
            sinFader(*opened, 255, 3);
            return sinFader(*closed, 0, 3);
        })
        .write(state::zoom_phone, step::zoom_phone::check_for_phonebook)
        .unlockAndReset();
}

// The rebuild at `done` starts the car's arrival, which holds the lock on.
void closePhoneboothDoor(const ObjectRef& opened, const ObjectRef& closed) {
    // The same cross-fade as in openPhoneboothDoor, the other way round. The bar hidden here is
    // not shown again at the end: the car's arrival, which follows, ends with that call.
    Sequence()
        .wait(2)
        .then([] { ui::hopaUI::hide(false); })
        .play([opened, closed] {
            game::platform().sounds.play("phonebooth_door");
            sinFader(*closed, 255, 3);
            return sinFader(*opened, 0, 3);
        })
        .write(state::zoom_phone, step::zoom_phone::done)
        .unlockAndReset();
}

void carDrivesIn(const ObjectRef& hardpoint, const ObjectRef& car, const ObjectRef& lights,
                 const ObjectRef& mask, const ObjectRef& door_closed) {
    // Filled when the clip is made and read by a later step. A plain reference captured here would
    // be copied while still empty.
    auto video = std::make_shared<ObjectRef>();
    Sequence()
        .wait(2)
        .then([hardpoint, mask, door_closed, video] {
            game::platform().sounds.play("car_drive");
            scenekit::Clip arrival{.video = "StreetEnd/car_drives_in",
                                   .parent = hardpoint.get(),
                                   .w = 700,
                                   .h = 320,
                                   .z_order = 1,
                                   .fill_parent = false,
                                   .pause_below_alpha = 1};
            *video = scenekit::clip(arrival);
            // The lights reuse the settings of the first clip, so both cover the same area under
            // the same parent. Their object is not kept: the sequence goes on from the car's clip
            // alone.
            arrival.video = "StreetEnd/car_drives_in_lights";
            arrival.use_alpha = false;
            scenekit::clip(arrival);
            // The car passes behind the booth's front.
            game::platform().scenes.delayedCall(7, [mask, door_closed] {
                // The closed door goes one above the mask, 100 over 99, to keep their own order.
                // Either may be empty, hence the tests.
                if (mask) mask->set("z_order", 99);
                if (door_closed) door_closed->set("z_order", 100);
            });
        })
        .play([video] { return *video; })
        .then([car, lights] {
            // The still car takes over from the clip: it is fully visible before the hardpoint
            // that carries both clips fades, so the car does not vanish in between.
            car->setAlpha(255);
            sinFader(*lights, 255, 3);
        })
        .play([hardpoint] { return sinFader(*hardpoint, 0, 3); })
        .write(state::street_end, step::street_end::invite_player_inside_car)
        .then([] { ui::hopaUI::show(); })
        .unlockAndReset();
}

void invitePlayerInsideCar(ObjectRef& label, const ObjectRef& car) {
    // Locked before the test, so a call made while the text is still up keeps the lock too. The
    // floating text itself unlocks and resets when it ends.
    game::platform().scenes.lock();
    if (label) return;  // the invitation under way ends the lock
    game::platform().sounds.play("voice_man_get_in");
    label = floatingText({.text_key = "COMMENT_SE_COME_INSIDE_THE_CAR",
                          .x = car->x() - 50,
                          .y = car->y() - 40,
                          .w = 450,
                          .h = 200,
                          .font_size = 1.25,
                          .speed = 0.3,
                          .unlock = true,
                          .reset = true});
    // Written while the text is still up, so the rebuild at its end finds the next step and does
    // not invite again.
    state::street_end.write(step::street_end::car_door_opened);
}

void floatOverMan(ObjectRef& label, const platform::Object& man, const ManText& text) {
    // This also skips the voice. It works only if the caller keeps the same `label` from one call
    // to the next.
    if (label) return;  // no stacking: the one up now goes first
    if (!text.voice.empty()) game::platform().sounds.play(text.voice);
    // Centred as in homelessGuyCallsYou, then moved: for a man at (600, 300), 100 wide, offsets of
    // 50 and 50 give x 600 - 150 + 50 = 500 and y 300 - 100 + 50 = 250.
    label = floatingText({.text_key = text.text_key,
                          .x = man.x() - (200 - man.w() / 2) + text.dx,
                          .y = man.y() - 100 + text.dy,
                          .w = 400,
                          .h = 100,
                          .font_size = 1.25});
}

}  // namespace prologue::street_end
