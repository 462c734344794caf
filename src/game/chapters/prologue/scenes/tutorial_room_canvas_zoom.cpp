// The paint box close-up: its lid opens onto the yellow tube and the brush under a piece of
// junk, its drawer onto the blue tube; once the blue tube is taken the box is done and the
// scene's hotspot closes the close-up by itself.
#include <memory>

#include "game/chapters/prologue/prologue.h"
#include "game/chapters/prologue/scenes/tutorial_room_canvas.h"
#include "game/core/game.h"
#include "game/scenekit/kit.h"

namespace prologue::canvas {

namespace {

using platform::ObjectRef;
using platform::Value;
using scenekit::number;
namespace box = step::paint_box;

// The close-up's lid and drawer, closed until their steps open them.
const scenekit::LayerState<box::Machine> kZoomLayers[] = {
    {.obj = "box_lid_closed",
     .visible = {{box::open_top_suitcase_part, box::open_top_suitcase_part}}},
    {.obj = "box_lid_open", .visible = {{box::open_bottom_suitcase_part, box::done}}},
    {.obj = "box_drawer_closed",
     .visible = {{box::open_top_suitcase_part, box::open_bottom_suitcase_part}}},
    {.obj = "box_drawer_open", .visible = {{box::pick_up_last_paint_tube, box::done}}},
};

// Lid or drawer: the close-up's and the scene's pictures cross-fade; the close-up's decides
// the end, which writes the next step.
std::shared_ptr<platform::Hotspot> openPart(const char* sound, ObjectRef zoom_closed,
                                            ObjectRef zoom_open, ObjectRef scene_closed,
                                            ObjectRef scene_open,
                                            scenekit::StepOf<step::paint_box::Machine> next) {
    return scenekit::SceneWords::run([=] {
        scenekit::Sequence()
            .play([=] {
                scenekit::sound(sound);
                scenekit::fadeOut(zoom_closed, 4);
                scenekit::fadeOut(scene_closed, 4);
                scenekit::fadeIn(scene_open, 4);
                return scenekit::fadeIn(zoom_open, 4);
            })
            .write(state::paint_box, next)
            .unlockAndReset();
    });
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
                scenekit::sound("palette_pickup");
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
                return scenekit::fadeOut(piece, 3);
            })
            .unlockAndReset();
    });
}

}  // namespace

void paintBoxBody(scenekit::ZoomBody& zoom, const SceneObjects& scene) {
    const bool lid_opened = !state::paint_box.before(box::open_bottom_suitcase_part);
    scenekit::setLayerStates(state::paint_box, kZoomLayers,
                             [&zoom](std::string_view name) { return zoom.obj(name); });

    // A tube or the brush takes clicks only at its own step.
    struct Find {
        const char* name;
        bool at_its_step;
    };
    for (const Find& f :
         {Find{"ho_blue_paint_tube", state::paint_box.at(box::pick_up_last_paint_tube)},
          Find{"ho_yellow_paint_tube", state::paint_box.at(box::open_bottom_suitcase_part)},
          Find{"ho_brush", state::paint_box.at(box::open_bottom_suitcase_part)}})
        if (ObjectRef hidden = zoom.find(f.name))
            hidden->set("hit_test", f.at_its_step ? "enabled" : "disabled");

    zoom.show("paint_box_amp", !lid_opened);
    zoom.show("paint_box_drawer_amp", lid_opened);
    const ObjectRef junk = zoom.obj("palette");
    const bool junk_there = number(var::trczpb_junk_removed) == 0;
    junk->set("visible", junk_there);
    junk->set("hit_test", "disabled");

    const bool drawer_ready = state::paint_box.at(box::open_bottom_suitcase_part) &&
                              scenekit::taken(var::trc_ho_yellow_paint_tube_taken) &&
                              scenekit::taken(var::trc_ho_brush_taken);
    if (state::paint_box.at(box::open_top_suitcase_part)) {
        zoom.on(color::paint_box_lid,
                openPart("zoomPaintBox_open", zoom.obj("box_lid_closed"), zoom.obj("box_lid_open"),
                         scene.lid_closed, scene.lid_opened, box::open_bottom_suitcase_part));
    } else if (drawer_ready) {
        zoom.on(color::paint_box_drawer,
                openPart("zoomPaintBox_bottomSuitcaseOpen", zoom.obj("box_drawer_closed"),
                         zoom.obj("box_drawer_open"), scene.drawer_closed, scene.drawer_opened,
                         box::pick_up_last_paint_tube));
    } else if (state::paint_box.at(box::pick_up_last_paint_tube) &&
               scenekit::taken(var::trc_ho_blue_paint_tube_taken)) {
        state::paint_box.finish(box::done);
    } else if (junk_there) {
        makeJunkClearable(junk);
    }
}

}  // namespace prologue::canvas
