// The riverside's two small close-ups: the cabaret sign, whose rope is a hidden object of
// its layout, and the window with its flowers.
#include "game/chapters/chapter1/chapter1.h"
#include "game/chapters/chapter1/scenes/riverside.h"
#include "game/core/game.h"
#include "game/gameplay/hopa_ui.h"
#include "game/scenekit/kit.h"

namespace chapter1::riverside {

using platform::Value;
using Words = scenekit::SceneWords;
using scenekit::number;

// Speaks once: the step is written right after the comment starts, before the two seconds of
// waiting, and later builds return at the guard.
void cabaretSignBody(scenekit::ZoomBody& /*zoom*/) {
    if (!state::cabaret_sign.at(step::cabaret_sign::first_time_entry_vo)) return;
    scenekit::Sequence()
        .then([] { ui::say("COMMENT_R_PLAYER_CABARET_SIGN_INSPECTION_VO"); })
        .write(state::cabaret_sign, step::cabaret_sign::done)
        .wait(2)
        .unlockAndReset();
}

// The flowers are both visible and clickable at cut_the_flower alone. Before and after that step
// they are hidden and the function returns without binding the spot.
void windowBody(scenekit::ZoomBody& zoom) {
    const bool flowers = state::window.at(step::window::cut_the_flower);
    zoom.obj("flowers")->setAlpha(flowers ? 255 : 0);
    if (!flowers) return;
    zoom.on(color::window_flowers, Words::run(
                                       [] {
                                           scenekit::Sequence()
                                               .then([] {
                                                   // The item and the step to done belong to one
                                                   // sequence with no wait between them, so the flowers
                                                   // are handed out once and the next build hides them.
                                                   ui::hopaUI::addItem("flowers");
                                                   game::platform().sounds.play("place_flowers");
                                               })
                                               .write(state::window, step::window::done)
                                               .unlockAndReset();
                                       },
                                       "use"));
}

}  // namespace chapter1::riverside
