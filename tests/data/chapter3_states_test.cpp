// Chapter 3's step machines on the game's data: every table of the prison cell's, the
// chemistry table's and the living-room box's files with its steps and their numbers (the
// scenes and the hints compare holders with them by number and by order, gaps included),
// and every holder declared at the step of value 0 that a new game starts at.
#include <gtest/gtest.h>

#include <vector>

#include "support/step_machines.h"

namespace {

using Machine = testing_support::StepMachine;

const std::vector<Machine>& machines() {
    static const std::vector<Machine> all{
        {"namedState_prison_cell",
         "prison_cell_scene_states",
         {{"inital_alan_dialogue", 0},
          {"player_comment_after_alan", 1},
          {"monkey_enters_prison_cell", 2},
          {"done", 100}}},
        {"namedState_zoom_brick",
         "pc_zoom_brick_states",
         {{"loosen_brick_with_knife", 0},
          {"remove_the_brick", 1},
          {"take_items", 2},
          {"done", 100}}},
        {"namedState_chemTable",
         "trct_table_state",
         {{"initial", 0},
          {"red_substance_placed", 1},
          {"blue_substance_placed", 2},
          {"yellow_substance_placed", 3},
          {"substances_ground", 4},
          {"bottle_x_poured", 5},
          {"bottle_y_poured", 6},
          {"mix_stirred", 7},
          {"mixture_in_heating_pot", 8},
          {"heating_pot_opened", 9},
          {"heating_pot_fired", 10},
          {"small_bottle_placed", 11},
          {"done", 100}}},
        {"namedState_box", "lrcr_box_state", {{"clasp_up", 1}, {"closed", 0}, {"opened", 2}}},
    };
    return all;
}

using Chapter3States = testing_support::StepMachinesTest;

TEST_F(Chapter3States, EveryMachineReadsWithItsStepsAndEveryHolderStartsAtTheFirst) {
    expectTablesRead(machines(), "chapter 3");
    expectHoldersAtFirstStep(machines());
}

}  // namespace
