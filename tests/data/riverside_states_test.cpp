// The riverside's step machines on the game's data: every table of its file with its steps
// and their numbers (the riverside, its close-ups, the kiosk lady and her puzzle compare
// holders with them by number and by order), and every holder declared at the step of
// value 0 that a new game starts at.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/foundation/state/named_states.h"
#include "game/foundation/state/vars.h"
#include "support/game_test.h"

namespace {

struct Machine {
    const char* table;
    const char* holder;  // "" for a table that holds no variable's step
    std::map<std::string, double> steps;
};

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

class RiversideStates : public ::testing::Test {
protected:
    RiversideStates() : game_(config(saves_)) {
        game_.platform().log.setQuiet(true);
        vars::declareAll();
        named_states::loadOnce();
    }
    static platform::PlatformConfig config(const testing_support::TempDir& saves) {
        platform::PlatformConfig c = testing_support::configIn(saves);
        c.data_dir = HOPA_DATA_DIR;
        return c;
    }
    testing_support::TempDir saves_;
    Game game_;
};

TEST_F(RiversideStates, EveryMachineReadsWithItsStepsAndEveryHolderStartsAtTheFirst) {
    platform::Variables& variables = game_.platform().variables;
    for (const Machine& m : machines()) {
        const platform::Table* table = named_states::find(m.table);
        ASSERT_NE(table, nullptr) << m.table << " is in no named-states file of chapter 1";
        std::map<std::string, double> read;
        for (const auto& [key, value] : table->entries()) read[key.toString()] = value.asNumber();
        EXPECT_EQ(read, m.steps) << m.table;
        if (*m.holder == '\0') continue;
        EXPECT_TRUE(variables.isDeclared(m.holder)) << m.holder << " (" << m.table << ")";
        EXPECT_EQ(variables.get(m.holder), platform::Value(0)) << m.holder;
    }
}

}  // namespace
