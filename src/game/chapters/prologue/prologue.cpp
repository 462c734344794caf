#include "game/chapters/prologue/prologue.h"

#include <vector>

#include "game/chapters/prologue/scenes.h"

namespace prologue {

// Every name the chapter's header gives, for the check against its data. Each scene group
// adds its names under its own line.
scenekit::ChapterNames names() {
    static const std::vector<scenekit::Var> kVars = {
        // the painting canvas (TutorialRoomCanvas) and its paint box

        // the tutorial room and its close-ups
        var::tutorial_room_scene_states,
        var::tutorial_room_canvas_states,
        var::tutorial_room_escape_sheet_states,
        var::tutorial_room_zoom_drawer,
        var::tutorial_room_zoom_paint_box,
        var::tutorial_room_zoom_police_man,
        var::tutorial_room_zoom_wardrobe,
        var::tutorial_room_zoom_window,
        var::ho_small_brass_star_taken,
        var::ho_bed_sheets_taken_1,
        var::ho_bed_sheets_taken_2,
        var::ho_drawer_key_taken,
        var::ho_sashas_necklace_taken,
        var::ho_chisel_taken,
        var::item_bed_sheets_count,

        // the street and the street end

    };
    static const std::vector<scenekit::Color> kColors = {
        // the painting canvas (TutorialRoomCanvas) and its paint box

        // the tutorial room and its close-ups
        color::room_spyglass, color::room_canvas,  color::room_painting,  color::room_nightstand,
        color::room_wardrobe, color::room_window,  color::room_paint_box, color::room_bed_frame,
        color::spyglass_lid,  color::drawer_front, color::paint_box_lid,  color::paint_box_drawer,
        color::wardrobe_door, color::window_sash,

        // the street and the street end

    };
    static const std::vector<scenekit::Step> kSteps = {
        // the painting canvas (TutorialRoomCanvas) and its paint box

        // the tutorial room and its close-ups
        step::room_scene_fade_in_from_black,
        step::room_police_on_the_door,
        step::room_player_comment_on_police_knocking,
        step::room_chair_snapped_to_door,
        step::room_next_step,
        step::canvas_remove_canvas,
        step::canvas_take_letter,
        step::canvas_take_small_brass_star,
        step::canvas_done,
        step::escape_activate_combiner,
        step::escape_close_paintbox,
        step::escape_place_items,
        step::escape_done,
        step::drawer_turn_lamp_on,
        step::drawer_unlock_the_drawer,
        step::drawer_open_the_drawer,
        step::drawer_take_items,
        step::drawer_done,
        step::paint_box_open_paint_box,
        step::paint_box_open_drawer,
        step::paint_box_take_chisel,
        step::paint_box_done,
        step::police_man_open_spyglass,
        step::police_man_done,
        step::wardrobe_place_star_to_unlock,
        step::wardrobe_open_wardrobe,
        step::wardrobe_pick_up_items,
        step::wardrobe_done,
        step::window_use_chisel_to_unstuck_window,
        step::window_open_the_window,
        step::window_use_sheets_to_climb_down,

        // the street and the street end

    };
    return {"prologue", kVars, kColors, kSteps};
}

scenekit::ChapterTable sceneTable() {
    using scenekit::scene;
    return {"prologue",
            {
                // the painting canvas (TutorialRoomCanvas) and its paint box

                // the tutorial room and its close-ups
                scene<TutorialRoom>("prologue.TutorialRoom"),

                // the street and the street end

            }};
}

}  // namespace prologue
