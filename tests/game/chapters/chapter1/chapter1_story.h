#pragma once
// Chapter 1's story for the tests of its hints and its map, on the game's data: what each
// objective of the hints leaves done once the player has come past it, and a running game
// with the chapter's hint content that sets the story up to an objective.

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/chapters/chapter1/hints.h"
#include "game/chapters/chapter1/scenes/chapter1_scene_test.h"
#include "game/runtime/zoom_scene.h"

namespace testing_support {

using Vars = std::vector<std::pair<const char*, double>>;

// What each objective leaves done, by its place in the list (1 to 52): the state of the
// story once the player has come past it.
inline const std::vector<Vars>& storyDone() {
    static const std::vector<Vars> done = {
        {},
        {{"ho_sashas_earring_taken", 1}, {"murder_scene_dead_body_states", 100}},
        {{"girl_scene_states", 1}},
        {{"kiosk_lady_scene_states", 1}},
        {{"girl_scene_states", 2}, {"kiosk_lady_scene_states", 2}},
        {{"ho_cheese_sandwich_taken", 1}, {"murder_scene_police_bag_lunch_states", 100}},
        {{"girl_scene_states", 3}},
        {{"fishing_scene_states", 2}},
        {{"fishing_scene_states", 100}},
        {{"girl_scene_states", 100}, {"girl_diary_entry_added", 1}},
        {{"u_ho_crowbar_taken", 1}},
        {{"u_ho_motor_grease_taken", 1}},
        {{"baztc_lid_removed", 1}, {"baztc_ho_wool_ball_taken", 1}},
        {{"cat_scene_states", 100}, {"u_ho_hairpin_taken", 1}},
        {{"murder_scene_dog_cage_states", 100}, {"ho_bone_taken", 1}},
        {{"backalley_dog_got_bone", 1}},
        {{"backalley_hairpin_used", 1},
         {"back_alley01_minigame_solved", 1},
         {"backalley_gate_opened", 1}},
        {{"dancer_states", 1}},
        {{"dr_ho_drawer_key_taken", 1}},
        {{"table_drawer_scene_states", 1}},
        {{"dr_ho_small_gear_taken", 1},
         {"dr_ho_magnet_taken", 1},
         {"table_drawer_scene_states", 100}},
        {{"zcs_ho_rope_taken", 1}, {"chapter1_cabaret_sign_states", 100}},
        {{"chapter1_hatch_coin_dropped", 1}, {"chapter1_hatch_states", 100}},
        {{"kiosk_lady_scene_states", 100}},
        {{"dancer_states", 2}, {"dressing_room_door_opened", 1}},
        {{"stage_scene_state", 1}},
        {{"s_ho_ladder_taken", 1}},
        {{"chapter1_window_states", 100}},
        {{"flowers_given_to_henry", 1}},
        {{"vase_flowers_placed", 1}, {"s_ho_wrench_taken", 1}},
        {{"s_ho_bottle_taken", 1}},
        {{"policeman_bottle_placed", 1}, {"policeman_bottle_used", 1}},
        {{"policeman_code_taken", 1}},
        {{"murder_scene_minigame_solved", 1}, {"murder_scene_police_bag_states", 1}},
        {{"ho_screwdriver_taken", 1},
         {"ho_police_club_taken", 1},
         {"murder_scene_police_bag_states", 100}},
        {{"backalley_ladder_placed", 1}},
        {{"bazb_ho_large_gear_taken", 1}},
        {{"dr_ho_elephant_symbol_taken", 1}, {"makeout_table_scene_states", 100}},
        {{"bazb_planks_removed", 1},
         {"bazb_symbol_placed", 1},
         {"back_alley_02_minigame_solved", 1}},
        {{"bazb_chest_opened", 1}, {"bazb_ho_lucky_charm_taken", 1}},
        {{"dancer_states", 100}, {"dancer_returning", 1}},
        {{"unlocked_henrys_office", 1}},
        {{"henrys_office_rita_states", 1}, {"henrys_office_henry_states", 4}},
        {{"henrys_office_henry_states", 100}},
        {{"ho_fuel_canister_taken", 1}},
        {{"henrys_office_rita_states", 100}},
        {{"chapter1_lamp_box_states", 100}, {"rszlb_ho_dog_leash_noose_taken", 1}},
        {{"ms_motorboat_try_start_engine", 1}},
        {{"murder_scene_motorboat_states", 1}},
        {{"murder_scene_motorboat_states", 3}},
        {{"murder_scene_motorboat_states", 4}},
        {{"murder_scene_motorboat_states", 5}},
        {{"murder_scene_motorboat_states", 100}},
    };
    return done;
}

class Chapter1StoryTest : public Chapter1SceneTest {
protected:
    Chapter1StoryTest() {
        chapter1::registerHintContent();
        for (const Vars& done : storyDone())
            for (const auto& [name, value] : done) touched_.insert(name);
    }

    // Back to a fresh chapter with its intros seen, then the story done up to the objective
    // (its place in the list), then `state` and the inventory `held`. An open close-up is
    // closed first.
    void playUpTo(int objective, const Vars& state = {},
                  const std::vector<const char*>& held = {}) {
        if (zoom_scene::isZoomActive()) {
            zoom_scene::close();
            until([] { return !zoom_scene::isZoomActive(); }, 5);
        }
        for (const std::string& name : touched_) set(name, 0);
        for (const auto& [name, value] : state) set(name, 0);
        for (const std::string& item : platform().inventory.items())
            platform().inventory.remove(item, platform().inventory.count(item));
        set("riverside_intro_done", 1);
        set("murder_scene_inital_animation_done", 1);
        for (int k = 1; k < objective; ++k)
            for (const auto& [name, value] : storyDone()[k]) set(name, value);
        for (const auto& [name, value] : state) set(name, value);
        for (const char* item : held) platform().inventory.add(item);
    }

    std::set<std::string> touched_;
};

}  // namespace testing_support
