#include "game/chapters/chapter1/scenes/riverside.h"

#include "game/chapters/chapter1/chapter1.h"
#include "game/chapters/chapter1/scenes.h"
#include "game/gameplay/hopa_ui.h"
#include "game/scenekit/effects.h"

namespace chapter1 {

using scenekit::number;

// The close-ups and walks stand in the layout; the build says which close-ups are done,
// shows the layers of the story's state and makes the weather after the intro.
void Riverside::build() {
    ui::hopaUI::create();
    const double lamp_box = number(var::chapter1_lamp_box_states);
    if (number(var::riverside_intro_done) == 0) {
        ui::hopaUI::hide(true);
        riverside::playIntro(container());
    } else {
        scenekit::shown(obj("lamp_box_open"), lamp_box > number(step::lamp_box_remove_the_panel));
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
    const bool rope_there = number(var::zcs_ho_rope_taken) == 0;
    scenekit::shown(obj("rope"), rope_there);
    const double hatch = number(var::chapter1_hatch_states);
    show("hatch_hole", hatch > number(step::hatch_pry_open_the_hatch));

    finished(color::riverside_cabaret_sign, !rope_there);
    finished(color::riverside_hatch, hatch == number(step::hatch_done));
    finished(color::riverside_lamp_box, lamp_box == number(step::lamp_box_done));
    finished(color::riverside_window,
             number(var::chapter1_window_states) == number(step::window_done));
    // Until her story is done a talk; then the layout's comment.
    if (number(var::kiosk_lady_scene_states) != number(step::kiosk_lady_done))
        on(color::riverside_kiosk_lady, walk("RiversideDlgKioskLady", "talk", ""));
}

scenekit::ZoomBodies Riverside::zoomBodies() const {
    return {{"zoomCabaretSign", riverside::cabaretSignBody},
            {"zoomHatch", riverside::hatchBody},
            {"zoomLampBox", riverside::lampBoxBody},
            {"zoomWindow", riverside::windowBody}};
}

}  // namespace chapter1
