#include "game/chapters/prologue/prologue.h"

#include <vector>

#include "game/chapters/prologue/scenes.h"

namespace prologue {

// Every name the chapter's header gives, for the check against its data. Each scene group
// adds its names under its own line.
scenekit::ChapterNames names() {
    static const std::vector<scenekit::Var> kVars = {
        // the painting canvas (TutorialRoomCanvas) and its paint box
        var::prologue_tutorial_room_canvas_states,
        var::trc_palette_states,
        var::prologue_yellow_color_states,
        var::prologue_blue_color_states,
        var::prologue_paint_box_states,
        var::prologue_combiner_at_least_one_item_placed,
        var::trc_ho_linseed_oil_jar_taken,
        var::trc_ho_yellow_paint_tube_taken,
        var::trc_ho_brush_taken,
        var::trc_ho_blue_paint_tube_taken,
        var::trczpb_junk_removed,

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
        step::tutorial_room_canvas::play_the_zoom_out_animation,
        step::tutorial_room_canvas::pull_the_palette_after_picking_all_ho,
        step::tutorial_room_canvas::place_items_in_combiner,
        step::tutorial_room_canvas::play_the_brush_paint_video,
        step::tutorial_room_canvas::done,
        step::palette::palette_on_chair,
        step::yellow::color_waiting_application,
        step::yellow::color_applied,
        step::paint_box::open_top_suitcase_part,
        step::paint_box::open_bottom_suitcase_part,
        step::paint_box::pick_up_last_paint_tube,
        step::paint_box::done,

        // the tutorial room and its close-ups
        step::tutorial_room::scene_fade_in_from_black,
        step::tutorial_room::police_on_the_door,
        step::tutorial_room::player_comment_on_police_knocking,
        step::tutorial_room::chair_snapped_to_door,
        step::tutorial_room::next_step,
        step::canvas::remove_canvas,
        step::canvas::take_letter,
        step::canvas::take_small_brass_star,
        step::canvas::done,
        step::escape_combiner::activate_combiner,
        step::escape_combiner::close_paintbox,
        step::escape_combiner::place_items,
        step::escape_combiner::done,
        step::zoomDrawer::turn_lamp_on,
        step::zoomDrawer::unlock_the_drawer,
        step::zoomDrawer::open_the_drawer,
        step::zoomDrawer::take_items,
        step::zoomDrawer::done,
        step::zoomPaintBox::open_paint_box,
        step::zoomPaintBox::open_drawer,
        step::zoomPaintBox::take_chisel,
        step::zoomPaintBox::done,
        step::zoomPoliceMan::open_spyglass,
        step::zoomPoliceMan::done,
        step::zoomWardrobe::place_star_to_unlock,
        step::zoomWardrobe::open_wardrobe,
        step::zoomWardrobe::pick_up_items,
        step::zoomWardrobe::done,
        step::zoomWindow::use_chisel_to_unstuck_window,
        step::zoomWindow::open_the_window,
        step::zoomWindow::use_sheets_to_climb_down,

        // the street and the street end
        step::street::play_the_intro,
        step::street::feed_kitty_with_tuna,
        step::street::distract_the_policeman,
        step::street::clog_the_second_car_exhaust,
        step::pan_scene::bottom,
        step::pan_scene::top,
        step::garbage_can::remove_layer_of_trash,
        step::garbage_can::remove_second_layer_of_trash,
        step::garbage_can::pick_rest_of_ho,
        step::garbage_can::done,
        step::police_car_inside::start_the_engine,
        step::police_car_inside::done,
        step::second_police_car::clog_the_exhaust,
        step::second_police_car::done,
        step::tree_plot::pebble_taken,
        step::tree_plot::done,
        step::street_end::initial_comment,
        step::street_end::car_drives_in,
        step::street_end::invite_player_inside_car,
        step::street_end::car_door_opened,
        step::street_end_homeless_guy::start_dialogue_need_bread,
        step::street_end_homeless_guy::give_bread,
        step::street_end_homeless_guy::give_milk,
        step::street_end_homeless_guy::done,
        step::zoom_phone::open_phonebooth_door,
        step::zoom_phone::check_for_phonebook,
        step::zoom_phone::close_phonebooth_door,
        step::zoom_phone::done,
        step::zoom_car::done,
        step::zoom_bakery::check_if_door_is_locked,
        step::zoom_bakery::start_bread_dialogue,
        step::zoom_bakery::baker_goes_inside_first,
        step::zoom_bakery::baker_comes_outside_bread,
        step::zoom_bakery::check_wallet_between_dialogs,
        step::zoom_bakery::continue_dialog_after_wallet_video,
        step::zoom_bakery::use_sashas_necklace,
        step::zoom_bakery::start_milk_dialogue,
        step::zoom_bakery::start_gloves_dialogue,
        step::zoom_bakery::use_fine_leather_gloves,
        step::zoom_bakery::done,
        step::zoom_phone::place_phonebook,
        step::zoom_phone::list_through_phonebook,
        step::zoom_phone::pull_wallet_out,
        step::zoom_phone::inspect_the_wallet,
        step::zoom_phone::put_wallet_back,
        step::zoom_phone::use_coin_on_phone,
        step::zoom_car::open_compartment_with_knife,
        step::zoom_car::open_compartment,
        step::zoom_car::take_items,
        step::zoom_bakery::ring_the_bell,
        step::zoom_bakery::start_bread_full_dialogue,
        step::zoom_bakery::baker_goes_inside_second,
        step::zoom_bakery::wait_for_milk_dialog,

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
