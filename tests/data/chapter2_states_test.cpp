// Chapter 2's step machines on the game's data: every table of the office's, the old
// ship's and the record player's files with its steps and their numbers (the scenes and the
// hints compare holders with them by number and by order, gaps included), and every holder
// declared at the step of value 0 that a new game starts at.
#include <gtest/gtest.h>

#include <vector>

#include "support/step_machines.h"

namespace {

using Machine = testing_support::StepMachine;

const std::vector<Machine>& machines() {
    static const std::vector<Machine> all{
        {"namedState_zoom_safe",
         "office_safe_states",
         {{"start_office_minigame", 0},
          {"take_item_from_safe", 1},
          {"close_safe_doors", 2},
          {"done", 100}}},
        {"namedState_zoom_table_with_food",
         "office_table_states",
         {{"use_sleeping_pill", 0}, {"mix_pill_with_spoon", 1}, {"done", 100}}},
        {"namedState_old_ship_dark",
         "old_ship_dark_scene_states",
         {{"initial_player_comment", 0},
          {"turn_flashlight_on", 1},
          {"remove_planks_with_crowbar", 2},
          {"open_door_to_bridge", 3},
          {"fix_fuse_and_turn_light_on", 4},
          {"done", 100}}},
        {"namedState_zoom_fuse_box",
         "old_ship_fuse_box_states",
         {{"break_padlock_with_hammer", 0},
          {"open_latch", 1},
          {"open_fuse_box_door", 2},
          {"place_fuse", 3},
          {"connect_loose_wires", 4},
          {"tighten_screws_with_screwdriver", 5},
          {"start_screwdriver_video", 6},
          {"flip_the_switch", 7},
          {"done", 100}}},
        {"namedState_zoom_locker",
         "old_ship_locker_states",
         {{"use_key_to_unlock_locker", 0},
          {"open_locker", 1},
          {"take_item_oil", 2},
          {"done", 100}}},
        {"namedState_zoom_cabin_door",
         "old_ship_cabin_door_states",
         {{"unlock_with_master_key", 0}, {"open_cabin_door", 1}, {"done", 100}}},
        {"namedState_zoom_valve",
         "old_ship_valve_states",
         {{"place_valve_on_door", 0}, {"play_minigame", 1}, {"open_the_door", 2}, {"done", 100}}},
        {"namedState_zoom_recordPlayer",
         "bzrp_player_state",
         {{"drawer_closed_empty", 0},
          {"drawer_opened", 1},
          {"drawer_fully_loaded", 2},
          {"ready_for_playback_button", 3},
          {"post_playback", 4},
          {"done", 100}}},
    };
    return all;
}

using Chapter2States = testing_support::StepMachinesTest;

TEST_F(Chapter2States, EveryMachineReadsWithItsStepsAndEveryHolderStartsAtTheFirst) {
    expectTablesRead(machines(), "chapter 2");
    expectHoldersAtFirstStep(machines());
}

}  // namespace
