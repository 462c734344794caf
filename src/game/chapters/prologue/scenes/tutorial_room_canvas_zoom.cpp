// The paint box close-up: its lid opens onto the yellow tube and the brush under a piece of
// junk, its drawer onto the blue tube; once the blue tube is taken the box is done and the
// scene's hotspot closes the close-up by itself.
#include <memory>

#include "game/chapters/prologue/prologue.h"
#include "game/chapters/prologue/scenes/tutorial_room_canvas.h"
#include "game/core/game.h"
#include "game/foundation/objects/alpha_fades.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/state/vars.h"
#include "game/scenekit/detectors.h"
#include "game/scenekit/sequence.h"

namespace prologue::canvas {

namespace {

using platform::ObjectRef;
using platform::Value;
using scenekit::number;

void setAlpha(const ObjectRef& object, bool shown) {
    object->setAlpha(shown ? 255 : 0);
}

// Lid or drawer: the close-up's and the scene's pictures cross-fade; the close-up's decides
// the end, which writes the next step.
std::shared_ptr<platform::Hotspot> openPart(const char* sound, ObjectRef zoom_closed,
                                            ObjectRef zoom_open, ObjectRef scene_closed,
                                            ObjectRef scene_open,
                                            scenekit::StepOf<step::paint_box::Machine> next) {
    auto spot = std::make_shared<platform::Hotspot>();
    spot->handler = [=] {
        scenekit::Sequence()
            .play([=] {
                game::platform().sounds.play(sound);
                aniFadeOut(*zoom_closed, 4);
                aniFadeOut(*scene_closed, 4);
                aniFadeIn(*scene_open, 4);
                return aniFadeIn(*zoom_open, 4);
            })
            .write(state::paint_box, next)
            .unlockAndReset();
        return false;
    };
    return spot;
}

// The junk lifted out of the box; a click on the object itself.
void makeJunkClearable(const ObjectRef& junk) {
    junk->set("tag", "forceCursor_use");
    junk->set("hit_test", "enabled");
    junk->bind("Click", [](platform::Object& self, const platform::Args&) {
        if (game::platform().scenes.isLocked() || number(var::trczpb_junk_removed) != 0) return;
        const ObjectRef piece = self.ref();
        scenekit::Sequence()
            .write(var::trczpb_junk_removed, 1)
            .play([piece] {
                game::platform().sounds.play("palette_pickup");
                using Attach = ObjectRef (*)(platform::Table&);
                const std::pair<Attach, double> moves[] = {{attachRotator, 35},
                                                           {attachMoverX, 100},
                                                           {attachMoverY, -200},
                                                           {attachScalerX, 0.1},
                                                           {attachScalerY, 0.1}};
                for (const auto& [attach, amplitude] : moves) {
                    platform::Table p{{1, Value(piece)},
                                      {"func", "linear"},
                                      {"amplitude", amplitude},
                                      {"speed", 3}};
                    attach(p);
                }
                return aniFadeOut(*piece, 3);
            })
            .unlockAndReset();
    });
}

}  // namespace

void paintBoxBody(scenekit::ZoomBody& zoom, const SceneObjects& scene) {
    const double box = number(var::prologue_paint_box_states);
    const int open_bottom = scenekit::number(step::paint_box::open_bottom_suitcase_part);
    const int last_tube = scenekit::number(step::paint_box::pick_up_last_paint_tube);
    setAlpha(zoom.obj("box_drawer_closed"), box < last_tube);
    setAlpha(zoom.obj("box_drawer_open"), box >= last_tube);
    setAlpha(zoom.obj("box_lid_closed"), box < open_bottom);
    setAlpha(zoom.obj("box_lid_open"), box >= open_bottom);

    // A tube or the brush takes clicks only at its own step.
    struct Find {
        const char* name;
        bool at_its_step;
    };
    for (const Find& f :
         {Find{"ho_blue_paint_tube", box == last_tube},
          Find{"ho_yellow_paint_tube", box == open_bottom}, Find{"ho_brush", box == open_bottom}})
        if (ObjectRef hidden = zoom.find(f.name))
            hidden->set("hit_test", f.at_its_step ? "enabled" : "disabled");

    zoom.obj("paint_box_amp")->set("visible", box < open_bottom);
    zoom.obj("paint_box_drawer_amp")->set("visible", box >= open_bottom);
    const ObjectRef junk = zoom.obj("palette");
    const bool junk_there = number(var::trczpb_junk_removed) == 0;
    junk->set("visible", junk_there);
    junk->set("hit_test", "disabled");

    const bool lid_step = box == scenekit::number(step::paint_box::open_top_suitcase_part);
    const bool drawer_ready = box == open_bottom &&
                              number(var::trc_ho_yellow_paint_tube_taken) == 1 &&
                              number(var::trc_ho_brush_taken) == 1;
    if (lid_step) {
        zoom.on(color::paint_box_lid,
                openPart("zoomPaintBox_open", zoom.obj("box_lid_closed"), zoom.obj("box_lid_open"),
                         scene.lid_closed, scene.lid_opened,
                         step::paint_box::open_bottom_suitcase_part));
    } else if (drawer_ready) {
        zoom.on(color::paint_box_drawer,
                openPart("zoomPaintBox_bottomSuitcaseOpen", zoom.obj("box_drawer_closed"),
                         zoom.obj("box_drawer_open"), scene.drawer_closed, scene.drawer_opened,
                         step::paint_box::pick_up_last_paint_tube));
    } else if (box == last_tube && number(var::trc_ho_blue_paint_tube_taken) == 1) {
        state::paint_box.write(step::paint_box::done);
        game::platform().scenes.reset();
    } else if (junk_there) {
        makeJunkClearable(junk);
    }
}

}  // namespace prologue::canvas
