// The painting canvas: the painter's studio where a new game begins. Its build shows the
// paint box, the palette and the portrait from the story's steps and binds the colours;
// the sequences are in tutorial_room_canvas_story.cpp, the paint box close-up in
// tutorial_room_canvas_zoom.cpp.
#include "game/chapters/prologue/scenes/tutorial_room_canvas.h"

#include <memory>

#include "game/chapters/prologue/prologue.h"
#include "game/chapters/prologue/scenes.h"
#include "game/core/game.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/objects/video_objects.h"
#include "game/foundation/state/vars.h"
#include "game/gameplay/combiner.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/scene_actions.h"

namespace prologue {

namespace {

using namespace canvas;
using platform::Value;
using scenekit::number;

void setAlpha(const platform::ObjectRef& object, bool shown) {
    object->setAlpha(shown ? 255 : 0);
}

bool allFourTaken() {
    return number(var::trc_ho_linseed_oil_jar_taken) == 1 &&
           number(var::trc_ho_yellow_paint_tube_taken) == 1 &&
           number(var::trc_ho_brush_taken) == 1 && number(var::trc_ho_blue_paint_tube_taken) == 1;
}

// The combiner's item callback: the first placement is marked for the tutorial, a paint
// waits to be faded in on the palette at the next build.
Value onItemPlaced(const platform::Args& args) {
    const std::string item(args.empty() ? std::string_view() : args.at(0).asText());
    setVarValueSilent(var::prologue_combiner_at_least_one_item_placed, 1);
    if (item == "yellow_paint_tube")
        state::yellow.write(step::yellow::color_waiting_application);
    else if (item == "blue_paint_tube")
        setVarValueSilent(var::prologue_blue_color_states,
                          number(step::yellow::color_waiting_application));
    else if (item == "linseed_oil_jar")
        game::platform().sounds.play("linseed_oil_on_palette");
    return {};
}

std::shared_ptr<platform::Hotspot> paintBoxZoom(zoom_scene::BodyCallback body, bool may_open) {
    return zoom_scene::genZoomSceneOpen({.image = kPaintBoxImage, .condition = may_open},
                                        std::move(body), kPaintBoxX, kPaintBoxY);
}

// The brush on the palette once all three items are in; without it, a reminder.
std::shared_ptr<platform::Hotspot> brushOnPalette(const SceneObjects& scene) {
    auto paint = std::make_shared<platform::Hotspot>();
    paint->handler = [scene] {
        paintWithBrush(scene);
        return false;
    };
    return genItemAction({{"brush", paint}, {"noitem", genSay("COMMENT_TRC_NEED_BRUSH")}});
}

}  // namespace

void TutorialRoomCanvas::build() {
    const SceneObjects scene{obj("palette"),
                             obj("paint_yellow"),
                             obj("paint_blue"),
                             obj("paint_final"),
                             obj("painting_eyes_obj"),
                             obj("painting_eyes"),
                             obj("brush"),
                             obj("woman"),
                             obj("palette_woman_index_container"),
                             obj("box_lid_closed"),
                             obj("box_lid_opened"),
                             obj("box_drawer_closed"),
                             obj("box_drawer_opened")};
    const double canvas = state::tutorial_room_canvas.number();
    const double paint_box = state::paint_box.number();
    const bool palette_in_hand =
        canvas >= number(step::tutorial_room_canvas::place_items_in_combiner) &&
        canvas < number(step::tutorial_room_canvas::done);
    const bool done = canvas == number(step::tutorial_room_canvas::done);

    ui::hopaUI::create();
    ns().set("combiner_items",
             platform::tbl({kPaletteItems[0], kPaletteItems[1], kPaletteItems[2]}));
    ns().set("onItemPlaced", Value(onItemPlaced));
    ns().set("sceneGetObject", Value([this](const platform::Args& args) {
                 return Value(find(args.at(0).asText()));
             }));

    // Action maps, the palette's place and the pictures of the paint box and the portrait.
    show("suitcase_closed_amp", paint_box < number(step::paint_box::open_bottom_suitcase_part));
    show("suitcase_opened_amp", paint_box >= number(step::paint_box::open_bottom_suitcase_part));
    show("palette_in_hand_amp", palette_in_hand);
    show("palette_on_chair_amp", false);
    const int sitter_z = static_cast<int>(obj("painting_woman")->get("z_order").asNumber());
    const bool on_chair = state::palette.at(step::palette::palette_on_chair);
    scene.palette->set("z_order", sitter_z + (on_chair ? -1 : 1));
    setAlpha(scene.palette, palette_in_hand);
    setAlpha(scene.drawer_closed, paint_box < number(step::paint_box::pick_up_last_paint_tube));
    setAlpha(scene.drawer_opened, paint_box >= number(step::paint_box::pick_up_last_paint_tube));
    setAlpha(scene.lid_closed, paint_box < number(step::paint_box::open_bottom_suitcase_part));
    setAlpha(scene.lid_opened, paint_box >= number(step::paint_box::open_bottom_suitcase_part));
    const int applied = number(step::yellow::color_applied);
    setAlpha(scene.paint_blue, state::blue.number() == applied && !done);
    setAlpha(scene.paint_yellow, state::yellow.number() == applied && !done);
    setAlpha(scene.paint_final, done);
    setAlpha(scene.painting_eyes_obj, done);

    // The dust and the sitter's idle loop carry retained names: a reset keeps them playing.
    platform::Table dust{{1, "dust_fullscreen.particle"},
                         {2, 0},
                         {3, 0},
                         {4, 1820},
                         {5, 1024},
                         {"alpha", 155},
                         {"z_order", 500},
                         {"hit_test", "disabled"},
                         {"name", "trs_dust_particle__retain"}};
    Particle(dust);
    platform::Table idle{{"video", "TutorialRoomCanvas/sasha_idle"},
                         {"name", "sasha_idle_video__retain"},
                         {"looping", 1},
                         {"hit_test", "disabled"},
                         {"video_clip_use_alpha", 1},
                         {"w", scene.woman->w()},
                         {"h", scene.woman->h()},
                         {"parent", Value(scene.woman)}};
    smartVideoObject(idle);

    if (canvas == number(step::tutorial_room_canvas::play_the_zoom_out_animation)) playIntro();
    if (done) playEnding(scene);
    if (canvas == number(step::tutorial_room_canvas::pull_the_palette_after_picking_all_ho) &&
        paint_box == number(step::paint_box::done) && allFourTaken())
        raisePalette(scene);

    auto body = zoom("zoomPaintBox", [scene](scenekit::ZoomBody& z) { paintBoxBody(z, scene); });
    if (paint_box == number(step::paint_box::open_top_suitcase_part))
        on(color::canvas_paint_box, paintBoxZoom(body, true));
    else
        on(color::canvas_paint_box_open,
           paintBoxZoom(body, paint_box != number(step::paint_box::done)));
    on(color::canvas_palette,
       genAssignCombiner(kPaletteItems, kPaletteOrigin,
                         [] {
                             state::tutorial_room_canvas.write(
                                 step::tutorial_room_canvas::play_the_brush_paint_video);
                         },
                         {.item_callback_name = "onItemPlaced", .open_callback = [] {
                              genSay("COMMENT_TRC_NEED_TO_MIX_COLORS")->handler();
                          }}));
    // Read after the combiner's binding: its last placement writes the brush step in this
    // very build, and the brush then takes the palette at once.
    if (state::tutorial_room_canvas.at(step::tutorial_room_canvas::play_the_brush_paint_video))
        on(color::canvas_palette, brushOnPalette(scene));
    on(color::canvas_sitter, genSay("COMMENT_TRC_LOVE_SASHA"));
    const auto mix_first = genSay("COMMENT_TRC_NEED_TO_MIX_COLORS_FIRST");
    on(color::canvas_portrait, genItemAction({{"noitem", genSay("COMMENT_TRC_NEED_GREEN_COLOR_VO")},
                                              {"brush", mix_first},
                                              {"yellow_paint_tube", mix_first},
                                              {"blue_paint_tube", mix_first}}));

    fadeInWaitingColours(scene);
}

}  // namespace prologue
