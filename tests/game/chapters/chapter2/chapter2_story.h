#pragma once
// Chapter 2's story for the tests of its hints and its map, on the game's data: what each of
// the twelve objective tests leaves done once the player has come past it, and a running
// game with the chapter's hint content that sets the story up to a test. The chapter begins
// as chapter 1 leaves the game: the pocket knife and the dog leash in the bar.

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/chapters/chapter2/hints.h"
#include "game/minigames/puzzle_scene_test.h"
#include "game/runtime/zoom_scene.h"

namespace testing_support {

using Vars = std::vector<std::pair<const char*, double>>;

// What each test leaves done, by its place in the list (1 to 12), with the finds that lie
// open in the scene it opens up, which a player takes on coming there: the flashlight in
// the office, the crowbar on the pier, the locker handle on the deck, the valve in the
// captain's cabin.
inline const std::vector<Vars>& chapter2StoryDone() {
    static const std::vector<Vars> done = {
        {},
        // 1: the wire cutters and the harbour's fence
        {{"hzb_ho_wire_cutters_taken", 1},
         {"hzf_fence_cut", 1},
         {"hzf_fence_removed", 1},
         {"office_ho_flashlight_taken", 1}},
        // 2: the chain cutters and the gates' chains, the cat come
        {{"office_zl_left_locker_opened", 1},
         {"office_zl_ho_chain_cutters_taken", 1},
         {"hzg_elephant_note_removed", 1},
         {"hzg_chains_cut", 1},
         {"harbor_cat_arrived", 1}},
        // 3: the cat's note, the safe's lock element and the gates' puzzle
        {{"harbor_cat_note_taken", 1},
         {"harbor_cat_left", 1},
         {"office_minigame_solved", 1},
         {"office_zs_ho_gates_lock_element_taken", 1},
         {"office_safe_states", 100},
         {"harbor_minigame_piece_inserted", 1},
         {"harbor_minigame_solved", 1},
         {"harbor_gates_opened", 1},
         {"pier_ho_crowbar_taken", 1}},
        // 4: the dog on the pier, behind its fence, then caged
        {{"pier_zdf_try_cut_fence", 1},
         {"office_ztwf_ho_meat_taken", 1},
         {"pier_zdf_meat_thrown", 1},
         {"pier_zdf_fence_cut", 1},
         {"pier_zdf_fence_removed", 1},
         {"pier_zdf_dog_leashed", 1},
         {"pier_dog_placed_in_cage", 1},
         {"pier_ho_dog_on_leash", 2},
         {"pier_dog_fed", 1},
         {"pier_dog_cage_closed", 1},
         {"pier_dog_cage_locked", 1},
         {"os_ho_locker_handle_taken", 1}},
        // 5: the power on the old ship
        {{"old_ship_dark_scene_states", 4},
         {"bridge_ho_hammer_taken", 1},
         {"bridge_ho_screwdriver_taken", 1},
         {"office_zl_right_handle_placed", 1},
         {"office_zl_right_locker_opened", 1},
         {"office_zl_ho_fuse_taken", 1},
         {"os_zfb_ho_small_screw_taken", 1},
         {"old_ship_fuse_box_states", 100},
         {"old_ship_scene_dark_done", 1}},
        // 6: the master key from the bridge and the cabin's door
        {{"bzc_hat_removed", 1},
         {"bzc_ho_small_anchor_taken", 1},
         {"bzsw_small_anchor_placed", 1},
         {"bzsw_ho_ship_master_key_taken", 1},
         {"old_ship_cabin_door_states", 100},
         {"cc_ho_valve_taken", 1}},
        // 7: the record and the handle played, the coin under the pier's sign
        {{"cc_pillow_moved", 1},
         {"cc_blanket_moved", 1},
         {"cc_ho_player_handle_taken", 1},
         {"cc_strings_removed", 1},
         {"cc_picture_cover_removed", 1},
         {"cc_picture_taken", 1},
         {"cc_ho_lp_record_taken", 1},
         {"bzrp_player_state", 100},
         {"pier_sign_ho_elephant_coin_taken", 1}},
        // 8: the strange box, the locker's oil and the chest's chamber key
        {{"cc_placed_elephant_coin", 1},
         {"cc_opened_strange_box", 1},
         {"captains_cabin_minigame_solved", 1},
         {"cc_ho_locker_key_taken", 1},
         {"cc_ho_poseidon_figure_taken", 1},
         {"old_ship_locker_states", 100},
         {"os_zl_ho_oil_taken", 1},
         {"bzc_poseidon_figurine_placed", 1},
         {"bzc_chest_oiled", 1},
         {"bzc_chest_opened", 1},
         {"bzc_ho_chamber_key_taken", 1}},
        // 9: the valve door, the chamber drained and its door unlocked
        {{"old_ship_valve_states", 100},
         {"zfwp_ho_water_pump_part_taken", 1},
         {"chamber_water_pump_part_placed", 1},
         {"chamber_water_drained", 1},
         {"chamber_door_opened", 1},
         {"needs_diving_suit", 1}},
        // 10: the diving suit put together in the office
        {{"os_ho_harpoon_taken", 1},
         {"hzsw_elephant_bag_near", 1},
         {"hzsw_sleeping_pill_taken", 1},
         {"chamber_ho_welding_torch_taken", 1},
         {"bzsw_ho_gloves_taken", 1},
         {"cc_ho_welding_mask_taken", 1},
         {"pier_ho_axe_taken", 1},
         {"hzb_crate_broken", 1},
         {"hzb_box_torched", 1},
         {"hzb_ho_oxygen_taken", 1},
         {"office_table_states", 100},
         {"office_guard_on_the_toilet", 1},
         {"office_helmet_placed_on_suit", 1},
         {"office_oxygen_placed_on_suit", 1},
         {"office_ho_diving_suit_taken", 1}},
        // 11: the statue lifted by the chain
        {{"office_zt_ho_chain_taken", 1},
         {"chamber_exited", 1},
         {"uzsb_chain_attached", 1},
         {"chamber_chain_attached", 1},
         {"chamber_chain_connected", 1},
         {"uzsw_giant_plant_moved_away", 1},
         {"uzsw_ho_saw_taken", 1},
         {"chamber_chain_pulled_statue", 1}},
        // 12: the plastic bag under the statue
        {{"zdc_ho_wrench_taken", 1},
         {"uzsb_screws_off", 1},
         {"uzsb_minigame_done", 1},
         {"uzsb_ho_plastic_bag_taken", 1}},
    };
    return done;
}

class Chapter2StoryTest : public PuzzleSceneTest {
protected:
    Chapter2StoryTest() {
        chapter2::registerHintContent();
        for (const Vars& done : chapter2StoryDone())
            for (const auto& [name, value] : done) touched_.insert(name);
    }

    // Back to a fresh chapter with its scenes' first comments heard, then the story done up
    // to the test (its place in the list), then `state` and the inventory `held`. An open
    // close-up is closed first.
    void playUpTo(int test, const Vars& state = {}, const std::vector<const char*>& held = {}) {
        if (zoom_scene::isZoomActive()) {
            zoom_scene::close();
            until([] { return !zoom_scene::isZoomActive(); }, 5);
        }
        for (const std::string& name : touched_) set(name, 0);
        for (const auto& [name, value] : state) set(name, 0);
        for (const std::string& item : platform().inventory.items())
            platform().inventory.remove(item, platform().inventory.count(item));
        set("office_inital_comment_done", 1);
        for (int k = 1; k < test; ++k)
            for (const auto& [name, value] : chapter2StoryDone()[k]) set(name, value);
        for (const auto& [name, value] : state) set(name, value);
        for (const char* item : held) platform().inventory.add(item);
    }

    platform::Object& object(const std::string& name) {
        platform::Object* o = platform().tree.find("chapter2." + name);
        if (!o) ADD_FAILURE() << "no object " << name;
        return o ? *o : platform().tree.sceneRoot();
    }

    std::set<std::string> touched_;
};

}  // namespace testing_support
