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

double at(scenekit::Var var) {
    return number(var);
}
int stepOf(scenekit::Step step) {
    return scenekit::number(step);
}
void setAlpha(const platform::ObjectRef& object, bool shown) {
    object->setAlpha(shown ? 255 : 0);
}

bool allFourTaken() {
    return at(var::linseed_oil_jar_taken) == 1 && at(var::yellow_paint_tube_taken) == 1 &&
           at(var::brush_taken) == 1 && at(var::blue_paint_tube_taken) == 1;
}

// The combiner's item callback: the first placement is marked for the tutorial, a paint
// waits to be faded in on the palette at the next build.
Value onItemPlaced(const platform::Args& args) {
    const std::string item(args.empty() ? std::string_view() : args.at(0).asText());
    setVarValueSilent(var::combiner_first_placed, 1);
    if (item == "yellow_paint_tube")
        setVarValueSilent(var::yellow_color_states, stepOf(step::yellow_waiting));
    else if (item == "blue_paint_tube")
        setVarValueSilent(var::blue_color_states, stepOf(step::yellow_waiting));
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
    const double canvas = at(var::canvas_states);
    const double paint_box = at(var::paint_box_states);
    const bool palette_in_hand =
        canvas >= stepOf(step::canvas_place_items) && canvas < stepOf(step::canvas_done);
    const bool done = canvas == stepOf(step::canvas_done);

    ui::hopaUI::create();
    ns().set("combiner_items",
             platform::tbl({kPaletteItems[0], kPaletteItems[1], kPaletteItems[2]}));
    ns().set("onItemPlaced", Value(onItemPlaced));
    ns().set("sceneGetObject", Value([this](const platform::Args& args) {
                 return Value(find(args.at(0).asText()));
             }));

    // Action maps, the palette's place and the pictures of the paint box and the portrait.
    show("suitcase_closed_amp", paint_box < stepOf(step::paint_box_open_bottom));
    show("suitcase_opened_amp", paint_box >= stepOf(step::paint_box_open_bottom));
    show("palette_in_hand_amp", palette_in_hand);
    show("palette_on_chair_amp", false);
    const int sitter_z = static_cast<int>(obj("painting_woman")->get("z_order").asNumber());
    const bool on_chair = at(var::palette_states) == stepOf(step::palette_on_chair);
    scene.palette->set("z_order", sitter_z + (on_chair ? -1 : 1));
    setAlpha(scene.palette, palette_in_hand);
    setAlpha(scene.drawer_closed, paint_box < stepOf(step::paint_box_last_tube));
    setAlpha(scene.drawer_opened, paint_box >= stepOf(step::paint_box_last_tube));
    setAlpha(scene.lid_closed, paint_box < stepOf(step::paint_box_open_bottom));
    setAlpha(scene.lid_opened, paint_box >= stepOf(step::paint_box_open_bottom));
    const int applied = stepOf(step::yellow_applied);
    setAlpha(scene.paint_blue, at(var::blue_color_states) == applied && !done);
    setAlpha(scene.paint_yellow, at(var::yellow_color_states) == applied && !done);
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

    if (canvas == stepOf(step::canvas_zoom_out)) playIntro();
    if (done) playEnding(scene);
    if (canvas == stepOf(step::canvas_pull_palette) && paint_box == stepOf(step::paint_box_done) &&
        allFourTaken())
        raisePalette(scene);

    auto body = zoom("zoomPaintBox", [scene](scenekit::ZoomBody& z) { paintBoxBody(z, scene); });
    if (paint_box == stepOf(step::paint_box_open_top))
        on(color::canvas_paint_box, paintBoxZoom(body, true));
    else
        on(color::canvas_paint_box_open,
           paintBoxZoom(body, paint_box != stepOf(step::paint_box_done)));
    on(color::canvas_palette,
       genAssignCombiner(
           kPaletteItems, kPaletteOrigin,
           [] { setVarValueSilent(var::canvas_states, stepOf(step::canvas_brush_video)); },
           {.item_callback_name = "onItemPlaced",
            .open_callback = [] { genSay("COMMENT_TRC_NEED_TO_MIX_COLORS")->handler(); }}));
    // Read after the combiner's binding: its last placement writes the brush step in this
    // very build, and the brush then takes the palette at once.
    if (at(var::canvas_states) == stepOf(step::canvas_brush_video))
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
