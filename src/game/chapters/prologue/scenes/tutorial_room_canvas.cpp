// The painting canvas: the painter's studio where a new game begins. Its build shows the
// paint box, the palette and the portrait from the story's steps and binds the colours;
// the sequences are in tutorial_room_canvas_story.cpp, the paint box close-up in
// tutorial_room_canvas_zoom.cpp. The paint box's zoom and the sitter's remark stand in
// the layout.
#include "game/chapters/prologue/scenes/tutorial_room_canvas.h"

#include <memory>

#include "game/chapters/prologue/prologue.h"
#include "game/chapters/prologue/scenes.h"
#include "game/core/game.h"
#include "game/gameplay/combiner.h"
#include "game/gameplay/hopa_ui.h"
#include "game/scenekit/kit.h"

namespace prologue {

namespace {

using namespace canvas;
using platform::Value;
using scenekit::number;
using scenekit::shown;
using scenekit::taken;

namespace box = step::paint_box;

// The paint box's lid and drawer, closed until their steps open them.
const scenekit::LayerState<box::Machine> kPaintBoxLayers[] = {
    {.obj = "box_lid_closed",
     .visible = {{box::open_top_suitcase_part, box::open_top_suitcase_part}}},
    {.obj = "box_lid_opened", .visible = {{box::open_bottom_suitcase_part, box::done}}},
    {.obj = "box_drawer_closed",
     .visible = {{box::open_top_suitcase_part, box::open_bottom_suitcase_part}}},
    {.obj = "box_drawer_opened", .visible = {{box::pick_up_last_paint_tube, box::done}}},
};

bool allFourTaken() {
    return taken(var::trc_ho_linseed_oil_jar_taken) && taken(var::trc_ho_yellow_paint_tube_taken) &&
           taken(var::trc_ho_brush_taken) && taken(var::trc_ho_blue_paint_tube_taken);
}

// The combiner's item callback: the first placement is marked for the tutorial, a paint
// waits to be faded in on the palette at the next build.
Value onItemPlaced(const platform::Args& args) {
    const std::string item(args.empty() ? std::string_view() : args.at(0).asText());
    scenekit::write(var::prologue_combiner_at_least_one_item_placed, 1);
    if (item == "yellow_paint_tube")
        state::yellow.write(step::yellow::color_waiting_application);
    else if (item == "blue_paint_tube")
        state::blue.write(step::blue::color_waiting_application);
    else if (item == "linseed_oil_jar")
        scenekit::sound("linseed_oil_on_palette");
    return {};
}

}  // namespace

void TutorialRoomCanvas::build() {
    parts_ = std::make_shared<const SceneObjects>(
        SceneObjects{obj("palette"), obj("paint_yellow"), obj("paint_blue"), obj("paint_final"),
                     obj("painting_eyes_obj"), obj("painting_eyes"), obj("brush"), obj("woman"),
                     obj("palette_woman_index_container"), obj("box_lid_closed"),
                     obj("box_lid_opened"), obj("box_drawer_closed"), obj("box_drawer_opened")});
    const SceneObjects& scene = *parts_;
    namespace painting = step::tutorial_room_canvas;
    const bool palette_in_hand =
        !state::tutorial_room_canvas.before(painting::place_items_in_combiner) &&
        state::tutorial_room_canvas.before(painting::done);
    const bool done = state::tutorial_room_canvas.at(painting::done);

    ui::hopaUI::create();
    ns().set("combiner_items",
             platform::tbl({kPaletteItems[0], kPaletteItems[1], kPaletteItems[2]}));
    ns().set("onItemPlaced", Value(onItemPlaced));
    // The tutorial's steps read the scene's objects through it.
    ns().set("sceneGetObject", Value([this](const platform::Args& args) {
                 return Value(find(args.at(0).asText()));
             }));

    const bool box_opened = !state::paint_box.before(box::open_bottom_suitcase_part);
    // Action maps, the palette's place and the pictures of the paint box and the portrait.
    show("suitcase_closed_amp", !box_opened);
    show("suitcase_opened_amp", box_opened);
    show("palette_in_hand_amp", palette_in_hand);
    show("palette_on_chair_amp", false);
    const int sitter_z = static_cast<int>(obj("painting_woman")->get("z_order").asNumber());
    const bool on_chair = state::palette.at(step::palette::palette_on_chair);
    scene.palette->set("z_order", sitter_z + (on_chair ? -1 : 1));
    shown(scene.palette, palette_in_hand);
    // Taken now, before a close-up's objects of the same names are attached.
    scenekit::setLayerStates(state::paint_box, kPaintBoxLayers,
                             [this](std::string_view name) { return find(name); });
    shown(scene.paint_blue, state::blue.at(step::blue::color_applied) && !done);
    shown(scene.paint_yellow, state::yellow.at(step::yellow::color_applied) && !done);
    shown(scene.paint_final, done);
    shown(scene.painting_eyes_obj, done);

    // The dust and the sitter's idle loop carry retained names: a reset keeps them playing.
    scenekit::dust({.parent = container()->parent(),
                    .name = "trs_dust_particle__retain",
                    .x = 0,
                    .y = 0,
                    .w = 1820,
                    .h = 1024,
                    .z_order = 500});
    scenekit::loop({.video = "TutorialRoomCanvas/sasha_idle",
                    .parent = scene.woman.get(),
                    .name = "sasha_idle_video__retain"});

    if (state::tutorial_room_canvas.at(painting::play_the_zoom_out_animation)) playIntro();
    if (done) playEnding(scene);
    if (state::tutorial_room_canvas.at(painting::pull_the_palette_after_picking_all_ho) &&
        state::paint_box.at(box::done) && allFourTaken())
        raisePalette(scene);

    // One of the box's two regions leads into it, by the lid.
    if (state::paint_box.at(box::open_top_suitcase_part))
        on(color::canvas_paint_box_open, nullptr);
    else
        on(color::canvas_paint_box, nullptr);
    finished(color::canvas_paint_box_open, state::paint_box.at(box::done));
    on(color::canvas_palette,
       genAssignCombiner(
           kPaletteItems, kPaletteOrigin,
           [] { state::tutorial_room_canvas.write(painting::play_the_brush_paint_video); },
           {.item_callback_name = "onItemPlaced",
            .open_callback = [] { say("COMMENT_TRC_NEED_TO_MIX_COLORS")->handler(); }}));
    // Read after the combiner's binding: its last placement writes the brush step in this
    // very build, and the brush then takes the palette at once.
    if (state::tutorial_room_canvas.at(painting::play_the_brush_paint_video)) {
        const std::shared_ptr<const SceneObjects> parts = parts_;
        on(color::canvas_palette,
           genItemAction({{"brush", run([parts] { paintWithBrush(*parts); })},
                          {"noitem", say("COMMENT_TRC_NEED_BRUSH")}}));
    }
    const auto mix_first = say("COMMENT_TRC_NEED_TO_MIX_COLORS_FIRST");
    on(color::canvas_portrait, genItemAction({{"noitem", say("COMMENT_TRC_NEED_GREEN_COLOR_VO")},
                                              {"brush", mix_first},
                                              {"yellow_paint_tube", mix_first},
                                              {"blue_paint_tube", mix_first}}));

    fadeInWaitingColours(scene);
}

scenekit::ZoomBodies TutorialRoomCanvas::zoomBodies() const {
    // The scene's objects of this build: the box's zoom layout holds objects of the same
    // names, which a look-up by name would find instead once it is attached.
    return {{"zoomPaintBox", [parts = parts_](scenekit::ZoomBody& zoom) {
                 if (parts) paintBoxBody(zoom, *parts);
             }}};
}

}  // namespace prologue
