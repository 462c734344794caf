#pragma once
// Chapter 1: the riverside, the murder scene, under the bridge, the back alley, the
// dressing room, the stage and Henry's office. Its variables are
// data/lib/vars/chapter1.vars, its named states data/chapters/chapter1/lib/namedStates_<Scene>,
// its scenes' layouts data/chapters/chapter1/layout/<Scene>/. The cut scenes made of data
// alone (data/chapters/chapter1/video_scenes.json) are not in this table.

#include "game/scenekit/names.h"
#include "game/scenekit/scene_table.h"

namespace chapter1 {

// --- Variables (data/lib/vars/chapter1.vars) ---
namespace var {
using scenekit::Var;

// the riverside and the kiosk lady

// the murder scene and the motorboat

// under the bridge and the back alley

// the dressing room, the stage and Henry's office
inline constexpr Var dancer_states{"dancer_states"};
inline constexpr Var dancer_returning{"dancer_returning"};
inline constexpr Var dressing_room_door_opened{"dressing_room_door_opened"};
inline constexpr Var table_drawer_scene_states{"table_drawer_scene_states"};
inline constexpr Var makeout_table_scene_states{"makeout_table_scene_states"};
inline constexpr Var dr_ho_small_gear_taken{"dr_ho_small_gear_taken"};
inline constexpr Var dr_ho_magnet_taken{"dr_ho_magnet_taken"};
inline constexpr Var dr_ho_elephant_symbol_taken{"dr_ho_elephant_symbol_taken"};
inline constexpr Var dr_ho_drawer_key_taken{"dr_ho_drawer_key_taken"};
inline constexpr Var stage_scene_state{"stage_scene_state"};
inline constexpr Var flowers_given_to_henry{"flowers_given_to_henry"};
inline constexpr Var vase_flowers_placed{"vase_flowers_placed"};
inline constexpr Var policeman_bottle_placed{"policeman_bottle_placed"};
inline constexpr Var policeman_bottle_used{"policeman_bottle_used"};
inline constexpr Var policeman_code_taken{"policeman_code_taken"};
inline constexpr Var unlocked_henrys_office{"unlocked_henrys_office"};
inline constexpr Var s_ho_wrench_taken{"s_ho_wrench_taken"};
inline constexpr Var s_ho_bottle_taken{"s_ho_bottle_taken"};
inline constexpr Var s_ho_ladder_taken{"s_ho_ladder_taken"};
inline constexpr Var henrys_office_henry_states{"henrys_office_henry_states"};
inline constexpr Var henrys_office_rita_states{"henrys_office_rita_states"};
inline constexpr Var ho_fuel_canister_taken{"ho_fuel_canister_taken"};

}  // namespace var

// --- Colours of the scenes' action maps ---
namespace color {
using scenekit::Color;

// the riverside and the kiosk lady

// the murder scene and the motorboat

// under the bridge and the back alley

// the dressing room, the stage and Henry's office
inline constexpr Color dressing_room_to_back_alley{"DressingRoom", "FFFF00"};
inline constexpr Color dressing_room_drawer{"DressingRoom", "615BF6"};
inline constexpr Color dressing_room_makeup_table{"DressingRoom", "D73B7A"};
inline constexpr Color dressing_room_stage_door{"DressingRoom", "14ED0B"};
inline constexpr Color dressing_room_dancer{"DressingRoom", "5CCA9C"};
inline constexpr Color dancer_talk_way_back{"DressingRoomDlgDancer", "FFFF00"};
inline constexpr Color makeup_table_top_drawer{"DressingRoom/zoomScenes/zoomMakeUpTable", "2E5EDE"};
inline constexpr Color makeup_table_combiner{"DressingRoom/zoomScenes/zoomMakeUpTable", "DA14D9"};
inline constexpr Color makeup_table_figurine{"DressingRoom/zoomScenes/zoomMakeUpTable", "458843"};
inline constexpr Color table_drawer_lock{"DressingRoom/zoomScenes/zoomTableDrawer", "2EC3C5"};
inline constexpr Color stage_to_dressing_room{"Stage", "FFFF00"};
inline constexpr Color stage_vase{"Stage", "D21472"};
inline constexpr Color stage_bar{"Stage", "640000"};
inline constexpr Color stage_policeman{"Stage", "4D0D8F"};
inline constexpr Color stage_henry{"Stage", "4D94B6"};
inline constexpr Color stage_office_door{"Stage", "958E92"};
inline constexpr Color stage_dancers{"Stage", "3E1038"};
inline constexpr Color henry_stage_talk_way_back{"StageDlgHenry", "FFFF00"};
inline constexpr Color vase_opening{"Stage/zoomScenes/zoomVase", "7B1D4C"};
inline constexpr Color office_door_lock{"Stage/zoomScenes/zoomOfficeDoor", "46153D"};
inline constexpr Color policeman_himself{"Stage/zoomScenes/zoomPoliceman", "223F0D"};
inline constexpr Color policeman_table{"Stage/zoomScenes/zoomPoliceman", "245167"};
inline constexpr Color office_henry{"HenrysOffice", "12C299"};
inline constexpr Color office_rita{"HenrysOffice", "E7DE04"};
inline constexpr Color office_to_stage{"HenrysOffice", "FFFF00"};
inline constexpr Color rita_talk_way_back{"HenrysOfficeDlgRita", "FFFF00"};
inline constexpr Color henry_talk_way_back{"HenrysOfficeDlgHenry", "FFFF00"};

}  // namespace color

// --- Steps of the named states ---
namespace step {
using scenekit::Step;

// the riverside and the kiosk lady

// the murder scene and the motorboat

// under the bridge and the back alley

// the dressing room, the stage and Henry's office
inline constexpr Step initial_talk_with_dancer{"dancer", "initial_talk_with_dancer"};
inline constexpr Step give_lipstick_to_dancer{"dancer", "give_lipstick_to_dancer"};
inline constexpr Step give_lucky_charm_to_dancer{"dancer", "give_lucky_charm_to_dancer"};
inline constexpr Step wait_for_dancer_to_return{"dancer", "wait_for_dancer_to_return"};
inline constexpr Step dancer_done{"dancer", "done"};
inline constexpr Step unlock_the_drawer{"table_drawer", "unlock_the_drawer"};
inline constexpr Step table_drawer_pick_up_ho{"table_drawer", "pick_up_ho"};
inline constexpr Step table_drawer_done{"table_drawer", "done"};
inline constexpr Step open_music_box_slot{"makeout_table", "open_music_box_slot"};
inline constexpr Step finish_the_combiner{"makeout_table", "finish_the_combiner"};
inline constexpr Step place_the_gears_automatic_anim{"makeout_table",
                                                     "place_the_gears_automatic_anim"};
inline constexpr Step pick_up_remaining_ho{"makeout_table", "pick_up_remaining_ho"};
inline constexpr Step makeout_table_done{"makeout_table", "done"};
inline constexpr Step intro_dialogue_finished{"stage", "intro_dialogue_finished"};
inline constexpr Step initial_talk_with_rita{"rita", "initial_talk_with_rita"};
inline constexpr Step talk_again_after_henry{"rita", "talk_again_after_henry"};
inline constexpr Step rita_done{"rita", "done"};
inline constexpr Step henry_not_yet_in_scene{"henry", "henry_not_yet_in_scene"};
inline constexpr Step henry_appears{"henry", "henry_appears"};
inline constexpr Step initial_talk_with_henry{"henry", "initial_talk_with_henry"};
inline constexpr Step henry_becomes_aggressive{"henry", "henry_becomes_aggressive"};
inline constexpr Step bribe_henry_with_earrings{"henry", "bribe_henry_with_earrings"};
inline constexpr Step henry_done{"henry", "done"};

}  // namespace step

scenekit::ChapterNames names();
scenekit::ChapterTable sceneTable();

}  // namespace chapter1
