#include "game/chapters/prologue/prologue.h"

#include <vector>

#include "game/chapters/prologue/scenes.h"

namespace prologue {

// Every name the chapter's header gives, for the check against its data. Each scene group
// adds its names under its own line.
scenekit::ChapterNames names() {
    static const std::vector<scenekit::Var> kVars = {
        // the painting canvas (TutorialRoomCanvas) and its paint box
        var::canvas_states,
        var::palette_states,
        var::yellow_color_states,
        var::blue_color_states,
        var::paint_box_states,
        var::combiner_first_placed,
        var::linseed_oil_jar_taken,
        var::yellow_paint_tube_taken,
        var::brush_taken,
        var::blue_paint_tube_taken,
        var::paint_box_junk_removed,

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
        var::prologue_street_states,
        var::street_pan_scene,
        var::prologue_garbage_can_states,
        var::prologue_police_car_inside_states,
        var::prologue_second_police_car_states,
        var::prologue_tree_plot_states,
        var::s_ho_tuna_fish_can_taken,
        var::s_ho_old_cloth_taken,
        var::s_ho_pebble_taken,
        var::street_end_scene_states,
        var::street_end_homeless_guy_states,
        var::street_end_zoom_phone_states,
        var::street_end_zoom_car_states,
        var::street_end_zoom_bakery_states,
        var::street_end_homeless_guy_calls_you,
        var::street_end_homeless_guy_easteregg_done,
        var::ho_pocket_knife_taken,
        var::ho_bell_taken,
        var::ho_fine_leather_gloves_taken,
        var::ho_small_key_taken,
        var::ho_police_badge_taken,

    };
    static const std::vector<scenekit::Color> kColors = {
        // the painting canvas (TutorialRoomCanvas) and its paint box
        color::canvas_paint_box,
        color::canvas_paint_box_open,
        color::canvas_palette,
        color::canvas_sitter,
        color::canvas_portrait,
        color::paint_box_lid,
        color::paint_box_drawer,

        // the tutorial room and its close-ups
        color::room_spyglass,
        color::room_canvas,
        color::room_painting,
        color::room_nightstand,
        color::room_wardrobe,
        color::room_window,
        color::room_paint_box,
        color::room_bed_frame,
        color::spyglass_lid,
        color::drawer_front,
        color::room_paint_box_lid,
        color::room_paint_box_drawer,
        color::wardrobe_door,
        color::window_sash,

        // the street and the street end
        color::street_cat_to_feed,
        color::street_cat,
        color::street_pan_down,
        color::street_pan_up,
        color::street_second_police_car,
        color::street_policeman,
        color::street_first_police_car,
        color::street_garbage_can,
        color::street_tree_plot,
        color::garbage_can_trash,
        color::police_car_key,
        color::second_car_exhaust,
        color::street_end_phone_booth,
        color::street_end_parked_car,
        color::street_end_bakery_door,
        color::street_end_homeless_man,
        color::street_end_arrived_car,
        color::homeless_guy_man,
        color::homeless_guy_way_back,
        color::phone_phone,
        color::phone_book,
        color::phone_wallet,
        color::bakery_door,
        color::bakery_bell_hook,
        color::car_compartment,

    };
    static const std::vector<scenekit::Step> kSteps = {
        // the painting canvas (TutorialRoomCanvas) and its paint box
        step::canvas_zoom_out,
        step::canvas_pull_palette,
        step::canvas_place_items,
        step::canvas_brush_video,
        step::canvas_done,
        step::palette_on_chair,
        step::yellow_waiting,
        step::yellow_applied,
        step::paint_box_open_top,
        step::paint_box_open_bottom,
        step::paint_box_last_tube,
        step::paint_box_done,

        // the tutorial room and its close-ups
        step::room_scene_fade_in_from_black,
        step::room_police_on_the_door,
        step::room_player_comment_on_police_knocking,
        step::room_chair_snapped_to_door,
        step::room_next_step,
        step::canvas_remove_canvas,
        step::canvas_take_letter,
        step::canvas_take_small_brass_star,
        step::room_canvas_done,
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
        step::room_paint_box_done,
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
        step::street_play_the_intro,
        step::street_feed_kitty_with_tuna,
        step::street_distract_the_policeman,
        step::street_clog_the_second_car_exhaust,
        step::pan_bottom,
        step::pan_top,
        step::garbage_remove_layer_of_trash,
        step::garbage_remove_second_layer_of_trash,
        step::garbage_pick_rest_of_ho,
        step::garbage_done,
        step::car_inside_start_the_engine,
        step::car_inside_done,
        step::second_car_clog_the_exhaust,
        step::second_car_done,
        step::tree_plot_pebble_taken,
        step::tree_plot_done,
        step::street_end_initial_comment,
        step::street_end_car_drives_in,
        step::street_end_invite_player_inside_car,
        step::street_end_car_door_opened,
        step::homeless_start_dialogue_need_bread,
        step::homeless_give_bread,
        step::homeless_give_milk,
        step::homeless_done,
        step::phone_open_phonebooth_door,
        step::phone_check_for_phonebook,
        step::phone_close_phonebooth_door,
        step::phone_done,
        step::car_zoom_done,
        step::bakery_check_if_door_is_locked,
        step::bakery_start_bread_dialogue,
        step::bakery_baker_goes_inside_first,
        step::bakery_baker_comes_outside_bread,
        step::bakery_check_wallet_between_dialogs,
        step::bakery_continue_dialog_after_wallet_video,
        step::bakery_use_sashas_necklace,
        step::bakery_start_milk_dialogue,
        step::bakery_start_gloves_dialogue,
        step::bakery_use_fine_leather_gloves,
        step::bakery_done,
        step::phone_place_phonebook,
        step::phone_list_through_phonebook,
        step::phone_pull_wallet_out,
        step::phone_inspect_the_wallet,
        step::phone_put_wallet_back,
        step::phone_use_coin_on_phone,
        step::car_zoom_open_compartment_with_knife,
        step::car_zoom_open_compartment,
        step::car_zoom_take_items,
        step::bakery_ring_the_bell,
        step::bakery_start_bread_full_dialogue,
        step::bakery_baker_goes_inside_second,
        step::bakery_wait_for_milk_dialog,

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
                scene<TutorialRoom>("prologue.TutorialRoom"),

                // the street and the street end
                scene<Street>("prologue.Street"),
                scene<StreetEnd>("prologue.StreetEnd"),
                scene<StreetEndHomelessGuy>("prologue.StreetEndHomelessGuy"),
                scene<StreetEndDlgBaker>("prologue.StreetEndDlgBaker"),
                scene<StreetEndDlgHomelessGuy>("prologue.StreetEndDlgHomelessGuy"),
                scene<StreetEndDlgTarnwick>("prologue.StreetEndDlgTarnwick"),

            }};
}

}  // namespace prologue
