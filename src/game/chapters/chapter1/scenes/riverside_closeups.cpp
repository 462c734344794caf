// The riverside's two small close-ups: the cabaret sign, whose rope is a hidden object of
// its layout, and the window with its flowers.
#include "game/chapters/chapter1/chapter1.h"
#include "game/chapters/chapter1/scenes/riverside.h"
#include "game/core/game.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/say.h"
#include "game/scenekit/scene_actions.h"
#include "game/scenekit/sequence.h"

namespace chapter1::riverside {

using platform::Value;
using scenekit::number;

void cabaretSignBody(scenekit::ZoomBody& /*zoom*/) {
    if (number(var::chapter1_cabaret_sign_states) != number(step::cabaret_sign_first_time_entry_vo))
        return;
    scenekit::Sequence()
        .then([] { ui::say("COMMENT_R_PLAYER_CABARET_SIGN_INSPECTION_VO"); })
        .write(var::chapter1_cabaret_sign_states, number(step::cabaret_sign_done))
        .wait(2)
        .unlockAndReset();
}

void windowBody(scenekit::ZoomBody& zoom) {
    const bool flowers = number(var::chapter1_window_states) == number(step::window_cut_the_flower);
    zoom.obj("flowers")->setAlpha(flowers ? 255 : 0);
    if (!flowers) return;
    zoom.on(color::window_flowers, genExecute([](const Value&) -> Value {
                scenekit::Sequence()
                    .then([] {
                        ui::hopaUI::addItem("flowers");
                        game::platform().sounds.play("place_flowers");
                    })
                    .write(var::chapter1_window_states, number(step::window_done))
                    .unlockAndReset();
                return {};
            }));
}

}  // namespace chapter1::riverside
