// The riverside's step machines on the game's data: every table of its file with its steps
// and their numbers (the riverside, its close-ups, the kiosk lady and her puzzle compare
// holders with them by number and by order), and every holder declared at the step of
// value 0 that a new game starts at.
#include <gtest/gtest.h>

#include <vector>

#include "support/step_machines.h"

namespace {

using Machine = testing_support::StepMachine;

const std::vector<Machine>& machines() {
    static const std::vector<Machine> all{
        {"namedState_riverside", "", {{"done", 100}}},
        {"namedState_cabaret_sign",
         "chapter1_cabaret_sign_states",
         {{"first_time_entry_vo", 0}, {"use_police_club_to_get_rope", 1}, {"done", 100}}},
        {"namedState_hatch",
         "chapter1_hatch_states",
         {{"pry_open_the_hatch", 0},
          {"finish_combiner_to_fish_earring", 1},
          {"play_video_fish_out_earring", 2},
          {"done", 100}}},
        {"namedState_window", "chapter1_window_states", {{"cut_the_flower", 0}, {"done", 100}}},
        {"namedState_lamp_box",
         "chapter1_lamp_box_states",
         {{"use_motor_grease", 0},
          {"use_wrench", 1},
          {"remove_the_panel", 2},
          {"take_ho", 3},
          {"done", 100}}},
        {"namedState_kiosk_lady",
         "kiosk_lady_scene_states",
         {{"play_the_minigame", 0},
          {"talk_to_lady_get_bait", 1},
          {"talk_to_lady_to_get_lipstick", 2},
          {"done", 100}}},
    };
    return all;
}

using RiversideStates = testing_support::StepMachinesTest;

TEST_F(RiversideStates, EveryMachineReadsWithItsStepsAndEveryHolderStartsAtTheFirst) {
    expectTablesRead(machines(), "chapter 1");
    expectHoldersAtFirstStep(machines());
}

}  // namespace
