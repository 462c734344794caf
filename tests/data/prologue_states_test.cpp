// The prologue's step machines on the game's data: every table with its steps and their
// numbers (the scenes, the hints and the tutorial compare holders with them, by order and
// by number), and every holder declared with the step of value 0 that a new game starts at.
#include <gtest/gtest.h>

#include <vector>

#include "support/step_machines.h"

namespace {

using Machine = testing_support::StepMachine;

// Each entry pairs two names with the steps in rising order. Steps count up from 0 without gaps,
// and where there is a "done" it is 100, far above the rest, so a comparison by order holds for it
// too: in the street, 3 is still below done. The bakery is the longest, with 0 to 13 before its
// 100. The pan scene, the palette and the two colours have no "done", as their values are states
// to be in and not a task to finish. A step added in the middle shifts the numbers after it, which
// must then change here as well.
const std::vector<Machine>& machines() {
    // Built at the first call and kept until the program ends, so both tests read the same list
    // and the returned reference stays valid. The list is const, so one test cannot change what
    // the other one checks. The function sits in the unnamed namespace, which lets the riverside's
    // test have a machines() of its own.
    static const std::vector<Machine> all{
        // The street.
        {"namedState_street",
         "prologue_street_states",
         {{"play_the_intro", 0},
          {"feed_kitty_with_tuna", 1},
          {"distract_the_policeman", 2},
          {"clog_the_second_car_exhaust", 3},
          {"done", 100}}},
        {"namedState_pan_scene", "street_pan_scene", {{"bottom", 0}, {"top", 1}}},
        {"namedState_garbage_can",
         "prologue_garbage_can_states",
         {{"remove_layer_of_trash", 0},
          {"remove_second_layer_of_trash", 1},
          {"pick_rest_of_ho", 2},
          {"done", 100}}},
        {"namedState_police_car_inside",
         "prologue_police_car_inside_states",
         {{"start_the_engine", 0}, {"done", 100}}},
        {"namedState_second_police_car",
         "prologue_second_police_car_states",
         {{"clog_the_exhaust", 0}, {"done", 100}}},
        {"namedState_tree_plot", "prologue_tree_plot_states", {{"pebble_taken", 0}, {"done", 100}}},
        // The street end.
        {"namedState_street_end",
         "street_end_scene_states",
         {{"initial_comment", 0},
          {"car_drives_in", 1},
          {"invite_player_inside_car", 2},
          {"car_door_opened", 3},
          {"done", 100}}},
        {"namedState_street_end_homeless_guy",
         "street_end_homeless_guy_states",
         {{"start_dialogue_need_bread", 0}, {"give_bread", 1}, {"give_milk", 2}, {"done", 100}}},
        {"namedState_zoom_phone",
         "street_end_zoom_phone_states",
         {{"open_phonebooth_door", 0},
          {"check_for_phonebook", 1},
          {"place_phonebook", 2},
          {"list_through_phonebook", 3},
          {"pull_wallet_out", 4},
          {"inspect_the_wallet", 5},
          {"put_wallet_back", 6},
          {"use_coin_on_phone", 7},
          {"close_phonebooth_door", 8},
          {"done", 100}}},
        {"namedState_zoom_car",
         "street_end_zoom_car_states",
         {{"open_compartment_with_knife", 0},
          {"open_compartment", 1},
          {"take_items", 2},
          {"done", 100}}},
        {"namedState_zoom_bakery",
         "street_end_zoom_bakery_states",
         {{"check_if_door_is_locked", 0},
          {"ring_the_bell", 1},
          {"start_bread_dialogue", 2},
          {"baker_goes_inside_first", 3},
          {"start_bread_full_dialogue", 4},
          {"baker_comes_outside_bread", 5},
          {"check_wallet_between_dialogs", 6},
          {"continue_dialog_after_wallet_video", 7},
          {"use_sashas_necklace", 8},
          {"baker_goes_inside_second", 9},
          {"wait_for_milk_dialog", 10},
          {"start_milk_dialogue", 11},
          {"start_gloves_dialogue", 12},
          {"use_fine_leather_gloves", 13},
          {"done", 100}}},
        // The tutorial room.
        {"namedState_tutorial_room",
         "tutorial_room_scene_states",
         {{"scene_fade_in_from_black", 0},
          {"police_on_the_door", 1},
          {"player_comment_on_police_knocking", 2},
          {"chair_snapped_to_door", 3},
          {"next_step", 4},
          {"done", 100}}},
        {"namedState_canvas",
         "tutorial_room_canvas_states",
         {{"remove_canvas", 0}, {"take_letter", 1}, {"take_small_brass_star", 2}, {"done", 100}}},
        {"namedState_escape_combiner",
         "tutorial_room_escape_sheet_states",
         {{"activate_combiner", 0}, {"close_paintbox", 1}, {"place_items", 2}, {"done", 100}}},
        {"namedState_zoomDrawer",
         "tutorial_room_zoom_drawer",
         {{"turn_lamp_on", 0},
          {"unlock_the_drawer", 1},
          {"open_the_drawer", 2},
          {"take_items", 3},
          {"done", 100}}},
        {"namedState_zoomPaintBox",
         "tutorial_room_zoom_paint_box",
         {{"open_paint_box", 0}, {"open_drawer", 1}, {"take_chisel", 2}, {"done", 100}}},
        {"namedState_zoomPoliceMan",
         "tutorial_room_zoom_police_man",
         {{"open_spyglass", 0}, {"done", 100}}},
        {"namedState_zoomWardrobe",
         "tutorial_room_zoom_wardrobe",
         {{"place_star_to_unlock", 0}, {"open_wardrobe", 1}, {"pick_up_items", 2}, {"done", 100}}},
        {"namedState_zoomWindow",
         "tutorial_room_zoom_window",
         {{"use_chisel_to_unstuck_window", 0},
          {"open_the_window", 1},
          {"use_sheets_to_climb_down", 2},
          {"done", 100}}},
        // The painting canvas.
        {"namedState_tutorial_room_canvas",
         "prologue_tutorial_room_canvas_states",
         {{"play_the_zoom_out_animation", 0},
          {"pull_the_palette_after_picking_all_ho", 1},
          {"place_items_in_combiner", 2},
          {"do_additional_step_because_of_combiner_double_reset", 3},
          {"still_wait_double_reset_bs", 4},
          {"play_the_brush_paint_video", 5},
          {"done", 100}}},
        {"namedState_palette",
         "trc_palette_states",
         {{"palette_on_chair", 0}, {"palette_in_hand", 1}}},
        {"namedState_yellow",
         "prologue_yellow_color_states",
         {{"color_not_applied", 0}, {"color_waiting_application", 1}, {"color_applied", 2}}},
        {"namedState_blue",
         "prologue_blue_color_states",
         {{"color_not_applied", 0}, {"color_waiting_application", 1}, {"color_applied", 2}}},
        {"namedState_paint_box",
         "prologue_paint_box_states",
         {{"open_top_suitcase_part", 0},
          {"open_bottom_suitcase_part", 1},
          {"pick_up_last_paint_tube", 2},
          {"done", 100}}},
    };
    return all;
}

using PrologueStates = testing_support::StepMachinesTest;

// This test and the next are separate, so that a wrong step number and a wrong starting value show
// up as different failures. Each gets a new fixture object from TEST_F, and neither relies on the
// other having run first.
TEST_F(PrologueStates, EveryMachineReadsWithItsStepsInOrder) {
    // The count guards the list itself: an entry dropped from machines() by mistake would
    // otherwise just go unchecked. Whoever adds or removes a machine has to change this number
    // with it. As an expectation it does not stop the test, so the tables are still compared when
    // the count is off.
    EXPECT_EQ(machines().size(), 24u);
    // The comparison lives in the shared step machine support, which the riverside's test calls in
    // the same way with its own list and label.
    expectTablesRead(machines(), "the prologue");
}

// A new game's profile holds every holder at its first step, the step of value 0.
TEST_F(PrologueStates, EveryHolderIsDeclaredAtTheFirstStep) {
    // This relies on every entry above having a step of value 0 at its head, as "play_the_intro"
    // is for the street and "bottom" for the pan scene. A machine listed without one would have no
    // first step to compare with.
    expectHoldersAtFirstStep(machines());
}

}  // namespace
