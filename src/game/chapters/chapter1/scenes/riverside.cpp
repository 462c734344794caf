#include "game/chapters/chapter1/scenes/riverside.h"

#include "game/chapters/chapter1/chapter1.h"
#include "game/chapters/chapter1/scenes.h"
#include "game/core/game.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/objects/video_objects.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/item_pickup_animation.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/scene_actions.h"

namespace chapter1 {

namespace {

using platform::Table;
using platform::Value;
using scenekit::number;

// The weather, made again on every build after the intro; retained objects outlive resets.
void particle(platform::Object& parent, const char* name, const char* file, double x, double y,
              double w, double h, double alpha) {
    Table params{{"parent", Value(parent.ref())},
                 {"name", name},
                 {"filename", file},
                 {"x", x},
                 {"y", y},
                 {"w", w},
                 {"h", h},
                 {"alpha", alpha},
                 {"z_order", 300},
                 {"hit_test", "disabled_recursive"}};
    ParticleSystem(params);
}

void weather(platform::Object& parent) {
    particle(parent, "trs_dust_particle__retain", "dust_fullscreen.particle", 0, 0, 1820, 1024,
             155);
    particle(parent, "under_kiosk_hit_ground_rain__retain", "rain_hit_ground.particle", 1320, 700,
             300, 60, 255);
    particle(parent, "hit_ground_left_side_rain__retain", "rain_hit_ground.particle", 0, 760, 500,
             60, 255);
    particle(parent, "rain__retain", "rain.particle", 0, 0, 1820, 1024, 255);
}

SceneActionPtr walk(const std::string& scene, const char* cursor) {
    return genSwitch(scene, platform::tbl({{"cursor", cursor}, {"sound", "ui.steps_concrete"}}));
}

}  // namespace

void Riverside::build() {
    ui::hopaUI::create();
    const double lamp_box = number(var::chapter1_lamp_box_states);
    if (number(var::riverside_intro_done) == 0) {
        ui::hopaUI::hide(true);
        riverside::playIntro(container());
    } else {
        obj("lamp_box_open")
            ->setAlpha(lamp_box > number(step::lamp_box::remove_the_panel) ? 255 : 0);
        weather(*container());
    }
    const bool rope_there = number(var::zcs_ho_rope_taken) == 0;
    obj("rope")->setAlpha(rope_there ? 255 : 0);
    const double hatch = number(var::chapter1_hatch_states);
    show("hatch_hole", hatch > number(step::hatch::pry_open_the_hatch));

    using zoom_scene::genZoomSceneOpen;
    on(color::riverside_cabaret_sign,
       genZoomSceneOpen({.image = "zoomcabaretsign/zoom_cabaret_sign", .condition = rope_there},
                        zoom("zoomCabaretSign", riverside::cabaretSignBody), 720, 100));
    on(color::riverside_hatch, genZoomSceneOpen({.image = "zoomhatch/zoom_hatch",
                                                 .condition = hatch != number(step::hatch::done)},
                                                zoom("zoomHatch", riverside::hatchBody), 850, 730));
    on(color::riverside_lamp_box,
       genZoomSceneOpen({.image = "zoomlampbox/zoom_lamp_box",
                         .condition = lamp_box != number(step::lamp_box::done)},
                        zoom("zoomLampBox", riverside::lampBoxBody), 320, 523));
    const bool window_open = !state::window.at(step::window::done);
    on(color::riverside_window,
       genZoomSceneOpen({.image = "zoomwindow/zoom_window", .condition = window_open},
                        zoom("zoomWindow", riverside::windowBody), 890, 323));
    if (!state::kiosk_lady.at(step::kiosk_lady::done))
        on(color::riverside_kiosk_lady,
           genSwitch("RiversideDlgKioskLady", platform::tbl({{"cursor", "talk"}})));
    else
        on(color::riverside_kiosk_lady, genSay("COMMENT_R_KIOSK_LADY_DONE"));
    on(color::riverside_to_murder_scene, walk("MurderScene", "walk_n"));
    on(color::riverside_to_back_alley, walk("BackAlley", "walk_nw"));
}

// A clip of the chapter's video folder, once, over the whole parent and under nothing.
platform::ObjectRef riverside::playClip(platform::Object& parent, const std::string& clip) {
    Table params{{"parent", Value(parent.ref())},
                 {"video", clip},
                 {"looping", 0},
                 {"x", 0},
                 {"y", 0},
                 {"w", parent.w()},
                 {"h", parent.h()},
                 {"z_order", 200},
                 {"hit_test", "disabled"}};
    return smartVideoObject(params);
}

}  // namespace chapter1
