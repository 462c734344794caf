#include "game/chapters/chapter1/scenes/riverside.h"

#include "game/chapters/chapter1/chapter1.h"
#include "game/chapters/chapter1/scenes.h"
#include "game/gameplay/hopa_ui.h"
#include "game/scenekit/kit.h"

namespace chapter1 {

using scenekit::number;

// The close-ups and walks stand in the layout; the build says which close-ups are done,
// shows the layers of the story's state and makes the weather after the intro.
void Riverside::build() {
    ui::hopaUI::create();
    if (number(var::riverside_intro_done) == 0) {
        ui::hopaUI::hide(true);
        riverside::playIntro(container());
    } else {
        scenekit::shown(obj("lamp_box_open"),
                        state::lamp_box.past(step::lamp_box::remove_the_panel));
        // Made again on every build; retained objects outlive resets.
        platform::Object* c = container().get();
        scenekit::dust(
            {.parent = c, .name = "trs_dust_particle__retain", .z_order = 300, .system = true});
        scenekit::rainOnGround({.parent = c,
                                .name = "under_kiosk_hit_ground_rain__retain",
                                .x = 1320,
                                .y = 700,
                                .w = 300,
                                .h = 60,
                                .z_order = 300,
                                .system = true});
        scenekit::rainOnGround({.parent = c,
                                .name = "hit_ground_left_side_rain__retain",
                                .y = 760,
                                .w = 500,
                                .h = 60,
                                .z_order = 300,
                                .system = true});
        scenekit::rain({.parent = c, .name = "rain__retain", .z_order = 300, .system = true});
    }
    const bool rope_taken = scenekit::taken(var::zcs_ho_rope_taken);
    scenekit::shown(obj("rope"), !rope_taken);
    show("hatch_hole", state::hatch.past(step::hatch::pry_open_the_hatch));

    finished(color::riverside_cabaret_sign, rope_taken);
    finished(color::riverside_hatch, state::hatch.at(step::hatch::done));
    finished(color::riverside_lamp_box, state::lamp_box.at(step::lamp_box::done));
    finished(color::riverside_window, state::window.at(step::window::done));
    // Until her story is done a talk; then the layout's comment.
    if (!state::kiosk_lady.at(step::kiosk_lady::done))
        on(color::riverside_kiosk_lady, walk("RiversideDlgKioskLady", "talk", ""));
}

scenekit::ZoomBodies Riverside::zoomBodies() const {
    return {{"zoomCabaretSign", riverside::cabaretSignBody},
            {"zoomHatch", riverside::hatchBody},
            {"zoomLampBox", riverside::lampBoxBody},
            {"zoomWindow", riverside::windowBody}};
}

}  // namespace chapter1
