#include "game/chapters/prologue/prologue.h"

#include <vector>

#include "game/chapters/prologue/scenes.h"

namespace prologue {

// Every name the chapter's header gives, for the check against its data. Each scene group
// adds its names under its own line.
scenekit::ChapterNames names() {
    static const std::vector<scenekit::Var> kVars = {
        // the painting canvas (TutorialRoomCanvas) and its paint box
        var::canvas_states,         var::palette_states,          var::yellow_color_states,
        var::blue_color_states,     var::paint_box_states,        var::combiner_first_placed,
        var::linseed_oil_jar_taken, var::yellow_paint_tube_taken, var::brush_taken,
        var::blue_paint_tube_taken, var::paint_box_junk_removed,

        // the tutorial room and its close-ups

        // the street and the street end

    };
    static const std::vector<scenekit::Color> kColors = {
        // the painting canvas (TutorialRoomCanvas) and its paint box
        color::canvas_paint_box, color::canvas_paint_box_open, color::canvas_palette,
        color::canvas_sitter,    color::canvas_portrait,       color::paint_box_lid,
        color::paint_box_drawer,

        // the tutorial room and its close-ups

        // the street and the street end

    };
    static const std::vector<scenekit::Step> kSteps = {
        // the painting canvas (TutorialRoomCanvas) and its paint box
        step::canvas_zoom_out,       step::canvas_pull_palette, step::canvas_place_items,
        step::canvas_brush_video,    step::canvas_done,         step::palette_on_chair,
        step::yellow_waiting,        step::yellow_applied,      step::paint_box_open_top,
        step::paint_box_open_bottom, step::paint_box_last_tube, step::paint_box_done,

        // the tutorial room and its close-ups

        // the street and the street end

    };
    return {"prologue", kVars, kColors, kSteps};
}

scenekit::ChapterTable sceneTable() {
    using scenekit::scene;
    return {"prologue",
            {
                // the painting canvas (TutorialRoomCanvas) and its paint box
                scene<TutorialRoomCanvas>("prologue.TutorialRoomCanvas"),

                // the tutorial room and its close-ups

                // the street and the street end

            }};
}

}  // namespace prologue
