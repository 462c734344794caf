#pragma once
// Chapter 1: the riverside, the murder scene, under the bridge, the back alley, the
// dressing room, the stage and Henry's office. Its variables are
// data/lib/vars/chapter1.vars, its named states data/chapters/chapter1/lib/namedStates_<Scene>,
// its scenes' layouts data/chapters/chapter1/layout/<Scene>/. The cut scenes made of data
// alone (data/chapters/chapter1/video_scenes.json) are not in this table.

#include "game/scenekit/scene_table.h"
#include "game/scenekit/story.h"

namespace chapter1 {

// --- Variables (data/lib/vars/chapter1.vars), each by its own name ---
namespace var {
using scenekit::Var;

inline constexpr Var back_alley01_minigame_solved{"back_alley01_minigame_solved"};
inline constexpr Var vgmg_round{"vgmg_round"};
inline constexpr Var back_alley_02_minigame_scene_states{"back_alley_02_minigame_scene_states"};
inline constexpr Var back_alley_02_minigame_solved{"back_alley_02_minigame_solved"};
inline constexpr Var murder_scene_minigame_solved{"murder_scene_minigame_solved"};
inline constexpr Var kiosk_lady_scene_states{"kiosk_lady_scene_states"};
inline constexpr Var riverside_intro_done{"riverside_intro_done"};
inline constexpr Var chapter1_hatch_coin_dropped{"chapter1_hatch_coin_dropped"};
inline constexpr Var chapter1_cabaret_sign_states{"chapter1_cabaret_sign_states"};
inline constexpr Var chapter1_hatch_states{"chapter1_hatch_states"};
inline constexpr Var chapter1_lamp_box_states{"chapter1_lamp_box_states"};
inline constexpr Var chapter1_window_states{"chapter1_window_states"};
inline constexpr Var zcs_ho_rope_taken{"zcs_ho_rope_taken"};
inline constexpr Var rszlb_ho_dog_leash_noose_taken{"rszlb_ho_dog_leash_noose_taken"};
inline constexpr Var fishing_scene_states{"fishing_scene_states"};
inline constexpr Var murder_scene_inital_animation_done{"murder_scene_inital_animation_done"};
inline constexpr Var murder_scene_dead_body_states{"murder_scene_dead_body_states"};
inline constexpr Var murder_scene_dog_cage_states{"murder_scene_dog_cage_states"};
inline constexpr Var murder_scene_police_bag_states{"murder_scene_police_bag_states"};
inline constexpr Var murder_scene_police_bag_lunch_states{"murder_scene_police_bag_lunch_states"};
inline constexpr Var murder_scene_motorboat_states{"murder_scene_motorboat_states"};
inline constexpr Var ms_motorboat_try_start_engine{"ms_motorboat_try_start_engine"};
inline constexpr Var ho_sashas_earring_taken{"ho_sashas_earring_taken"};
inline constexpr Var ho_bone_taken{"ho_bone_taken"};
inline constexpr Var ho_cheese_sandwich_taken{"ho_cheese_sandwich_taken"};
inline constexpr Var ho_screwdriver_taken{"ho_screwdriver_taken"};
inline constexpr Var ho_police_club_taken{"ho_police_club_taken"};
inline constexpr Var girl_scene_states{"girl_scene_states"};
inline constexpr Var cat_scene_states{"cat_scene_states"};
inline constexpr Var girl_diary_entry_added{"girl_diary_entry_added"};
inline constexpr Var u_ho_motor_grease_taken{"u_ho_motor_grease_taken"};
inline constexpr Var u_ho_crowbar_taken{"u_ho_crowbar_taken"};
inline constexpr Var u_ho_hairpin_taken{"u_ho_hairpin_taken"};
inline constexpr Var backalley_gate_opened{"backalley_gate_opened"};
inline constexpr Var backalley_dog_got_bone{"backalley_dog_got_bone"};
inline constexpr Var backalley_hairpin_used{"backalley_hairpin_used"};
inline constexpr Var backalley_ladder_placed{"backalley_ladder_placed"};
inline constexpr Var backalley_trashcan_opened{"backalley_trashcan_opened"};
inline constexpr Var bazb_planks_removed{"bazb_planks_removed"};
inline constexpr Var bazb_symbol_placed{"bazb_symbol_placed"};
inline constexpr Var bazb_chest_opened{"bazb_chest_opened"};
inline constexpr Var bazb_ho_lucky_charm_taken{"bazb_ho_lucky_charm_taken"};
inline constexpr Var bazb_ho_large_gear_taken{"bazb_ho_large_gear_taken"};
inline constexpr Var baztc_lid_removed{"baztc_lid_removed"};
inline constexpr Var baztc_ho_wool_ball_taken{"baztc_ho_wool_ball_taken"};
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
inline constexpr Color riverside_cabaret_sign{"Riverside", "D76CB2"};
inline constexpr Color riverside_hatch{"Riverside", "6B2CDD"};
inline constexpr Color riverside_lamp_box{"Riverside", "36C589"};
inline constexpr Color riverside_window{"Riverside", "66B0E6"};
inline constexpr Color riverside_kiosk_lady{"Riverside", "C1C585"};
inline constexpr Color riverside_to_murder_scene{"Riverside", "FE4848"};
inline constexpr Color riverside_to_back_alley{"Riverside", "FF0000"};
inline constexpr Color hatch_lid{"Riverside/zoomScenes/zoomHatch", "EC2B0B"};
inline constexpr Color lamp_box_panel{"Riverside/zoomScenes/zoomLampBox", "EC4B0B"};
inline constexpr Color window_flowers{"Riverside/zoomScenes/zoomWindow", "CA1B1B"};
inline constexpr Color kiosk_lady_counter{"RiversideDlgKioskLady", "EC2B0B"};
inline constexpr Color kiosk_lady_to_riverside{"RiversideDlgKioskLady", "FFFF00"};

// the murder scene and the motorboat
inline constexpr Color ms_to_riverside{"MurderScene", "FFFF00"};
inline constexpr Color ms_officer_with_dog{"MurderScene", "F10D0D"};
inline constexpr Color ms_way_north{"MurderScene", "D22256"};
inline constexpr Color ms_dead_body{"MurderScene", "9936C7"};
inline constexpr Color ms_motorboat{"MurderScene", "0AB1CB"};
inline constexpr Color ms_dog_cage{"MurderScene", "8636C7"};
inline constexpr Color ms_police_bag{"MurderScene", "0A43CB"};
inline constexpr Color msdb_purse{"MurderSceneDeadBody", "0ACBC8"};
inline constexpr Color msdb_dead_body{"MurderSceneDeadBody", "3C896B"};
inline constexpr Color msdb_way_back{"MurderSceneDeadBody", "FFFF00"};
inline constexpr Color dog_cage_padlock{"MurderScene/zoomScenes/zoomDogCage", "9ED222"};
inline constexpr Color police_bag_lock{"MurderScene/zoomScenes/zoomPoliceBag", "4BC88B"};
inline constexpr Color police_bag_lunch_box{"MurderScene/zoomScenes/zoomPoliceBag", "0ACB78"};
inline constexpr Color motorboat_engine{"MurderScene/zoomScenes/zoomMotorboat", "D222B6"};
inline constexpr Color motorboat_handle{"MurderScene/zoomScenes/zoomMotorboat", "2D22D2"};

// under the bridge and the back alley
inline constexpr Color u_girl_stuff{"Underbridge", "07EEE9"};
inline constexpr Color u_girl{"Underbridge", "D045DE"};
inline constexpr Color u_cat{"Underbridge", "F27356"};
inline constexpr Color u_fishing_spot{"Underbridge", "CCD177"};
inline constexpr Color u_to_murder_scene{"Underbridge", "FFFF00"};
inline constexpr Color ug_to_underbridge{"UnderbridgeDlgGirl", "FFFF00"};
inline constexpr Color uzc_cat{"Underbridge/zoomScenes/zoomCat", "DF66B1"};
inline constexpr Color uzc_yarn_hint{"Underbridge/zoomScenes/zoomCat", "77A9E6"};
inline constexpr Color uzf_bucket{"Underbridge/zoomScenes/zoomFishing", "EC2C0B"};
inline constexpr Color ba_to_riverside{"BackAlley", "FFFF00"};
inline constexpr Color ba_pan_up{"BackAlley", "123456"};
inline constexpr Color ba_pan_down{"BackAlley", "654321"};
inline constexpr Color ba_gate{"BackAlley", "FF0000"};
inline constexpr Color ba_trash_can{"BackAlley", "FF00FF"};
inline constexpr Color ba_balcony{"BackAlley", "0000FF"};
inline constexpr Color ba_ladder{"BackAlley", "123654"};
inline constexpr Color bazb_balcony{"BackAlley/zoomScenes/zoomBalcony", "FF1100"};
inline constexpr Color bazd_dog{"BackAlley/zoomScenes/zoomDog", "FF11FF"};
inline constexpr Color bazd_lock{"BackAlley/zoomScenes/zoomDog", "FF99FF"};
inline constexpr Color baztc_trash_can{"BackAlley/zoomScenes/zoomTrashCan", "1111FF"};
// The ladder used anywhere on the alley: made by the scene, not painted.
inline constexpr const char* kBackAlleyLadderDetector = "800851";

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

// --- Steps of the named states: step::<machine>::<step>, typed by their machine ---
namespace step::minigame_02 {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step start_minigame{"minigame_02", "start_minigame"};
inline constexpr Step done{"minigame_02", "done"};
}  // namespace step::minigame_02
namespace step::dressing_room {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step open_door_to_stage_scene{"dressing_room", "open_door_to_stage_scene"};
inline constexpr Step done{"dressing_room", "done"};
}  // namespace step::dressing_room
namespace step::dancer {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step initial_talk_with_dancer{"dancer", "initial_talk_with_dancer"};
inline constexpr Step give_lipstick_to_dancer{"dancer", "give_lipstick_to_dancer"};
inline constexpr Step give_lucky_charm_to_dancer{"dancer", "give_lucky_charm_to_dancer"};
inline constexpr Step wait_for_dancer_to_return{"dancer", "wait_for_dancer_to_return"};
inline constexpr Step done{"dancer", "done"};
}  // namespace step::dancer
namespace step::table_drawer {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step unlock_the_drawer{"table_drawer", "unlock_the_drawer"};
inline constexpr Step pick_up_ho{"table_drawer", "pick_up_ho"};
inline constexpr Step done{"table_drawer", "done"};
}  // namespace step::table_drawer
namespace step::makeout_table {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step open_music_box_slot{"makeout_table", "open_music_box_slot"};
inline constexpr Step finish_the_combiner{"makeout_table", "finish_the_combiner"};
inline constexpr Step place_the_gears_automatic_anim{"makeout_table",
                                                     "place_the_gears_automatic_anim"};
inline constexpr Step pick_up_remaining_ho{"makeout_table", "pick_up_remaining_ho"};
inline constexpr Step done{"makeout_table", "done"};
}  // namespace step::makeout_table
namespace step::henrys_office_scene {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step done{"henrys_office_scene", "done"};
}  // namespace step::henrys_office_scene
namespace step::zoom_desk {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step use_envelope_on_table{"zoom_desk", "use_envelope_on_table"};
inline constexpr Step use_letter_opener{"zoom_desk", "use_letter_opener"};
inline constexpr Step extract_note_from_envelope{"zoom_desk", "extract_note_from_envelope"};
inline constexpr Step done{"zoom_desk", "done"};
}  // namespace step::zoom_desk
namespace step::rita {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step initial_talk_with_rita{"rita", "initial_talk_with_rita"};
inline constexpr Step talk_again_after_henry{"rita", "talk_again_after_henry"};
inline constexpr Step done{"rita", "done"};
}  // namespace step::rita
namespace step::henry {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step henry_not_yet_in_scene{"henry", "henry_not_yet_in_scene"};
inline constexpr Step henry_appears{"henry", "henry_appears"};
inline constexpr Step initial_talk_with_henry{"henry", "initial_talk_with_henry"};
inline constexpr Step henry_becomes_aggressive{"henry", "henry_becomes_aggressive"};
inline constexpr Step bribe_henry_with_earrings{"henry", "bribe_henry_with_earrings"};
inline constexpr Step henry_goes_away{"henry", "henry_goes_away"};
inline constexpr Step done{"henry", "done"};
}  // namespace step::henry
namespace step::murder_scene {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step unlock_dog_cage{"murder_scene", "unlock_dog_cage"};
inline constexpr Step open_dog_cage{"murder_scene", "open_dog_cage"};
inline constexpr Step next_step{"murder_scene", "next_step"};
inline constexpr Step done{"murder_scene", "done"};
}  // namespace step::murder_scene
namespace step::murder_scene_dead_body {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step check_the_purse{"murder_scene_dead_body", "check_the_purse"};
inline constexpr Step take_the_earring{"murder_scene_dead_body", "take_the_earring"};
inline constexpr Step done{"murder_scene_dead_body", "done"};
}  // namespace step::murder_scene_dead_body
namespace step::zoom_dog_cage {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step use_key_to_unlock{"zoom_dog_cage", "use_key_to_unlock"};
inline constexpr Step open_dog_cage{"zoom_dog_cage", "open_dog_cage"};
inline constexpr Step take_the_bone{"zoom_dog_cage", "take_the_bone"};
inline constexpr Step done{"zoom_dog_cage", "done"};
}  // namespace step::zoom_dog_cage
namespace step::zoom_motorboat {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step open_the_motor_with_screwdriver{"zoom_motorboat",
                                                      "open_the_motor_with_screwdriver"};
inline constexpr Step remove_the_lid{"zoom_motorboat", "remove_the_lid"};
inline constexpr Step connect_regular_hose_to_motor{"zoom_motorboat",
                                                    "connect_regular_hose_to_motor"};
inline constexpr Step place_fuel_canister{"zoom_motorboat", "place_fuel_canister"};
inline constexpr Step plug_fuel_hose_to_canister{"zoom_motorboat", "plug_fuel_hose_to_canister"};
inline constexpr Step turn_engine_handle{"zoom_motorboat", "turn_engine_handle"};
inline constexpr Step done{"zoom_motorboat", "done"};
}  // namespace step::zoom_motorboat
namespace step::zoom_police_bag {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step open_police_bag{"zoom_police_bag", "open_police_bag"};
inline constexpr Step take_items{"zoom_police_bag", "take_items"};
inline constexpr Step done{"zoom_police_bag", "done"};
}  // namespace step::zoom_police_bag
namespace step::zoom_police_bag_lunch_box {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step open_the_lunch_box{"zoom_police_bag_lunch_box", "open_the_lunch_box"};
inline constexpr Step take_cheese_sandwich{"zoom_police_bag_lunch_box", "take_cheese_sandwich"};
inline constexpr Step done{"zoom_police_bag_lunch_box", "done"};
}  // namespace step::zoom_police_bag_lunch_box
namespace step::riverside {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step done{"riverside", "done"};
}  // namespace step::riverside
namespace step::cabaret_sign {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step first_time_entry_vo{"cabaret_sign", "first_time_entry_vo"};
inline constexpr Step use_police_club_to_get_rope{"cabaret_sign", "use_police_club_to_get_rope"};
inline constexpr Step done{"cabaret_sign", "done"};
}  // namespace step::cabaret_sign
namespace step::hatch {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step pry_open_the_hatch{"hatch", "pry_open_the_hatch"};
inline constexpr Step finish_combiner_to_fish_earring{"hatch", "finish_combiner_to_fish_earring"};
inline constexpr Step play_video_fish_out_earring{"hatch", "play_video_fish_out_earring"};
inline constexpr Step done{"hatch", "done"};
}  // namespace step::hatch
namespace step::window {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step cut_the_flower{"window", "cut_the_flower"};
inline constexpr Step done{"window", "done"};
}  // namespace step::window
namespace step::lamp_box {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step use_motor_grease{"lamp_box", "use_motor_grease"};
inline constexpr Step use_wrench{"lamp_box", "use_wrench"};
inline constexpr Step remove_the_panel{"lamp_box", "remove_the_panel"};
inline constexpr Step take_ho{"lamp_box", "take_ho"};
inline constexpr Step done{"lamp_box", "done"};
}  // namespace step::lamp_box
namespace step::kiosk_lady {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step play_the_minigame{"kiosk_lady", "play_the_minigame"};
inline constexpr Step talk_to_lady_get_bait{"kiosk_lady", "talk_to_lady_get_bait"};
inline constexpr Step talk_to_lady_to_get_lipstick{"kiosk_lady", "talk_to_lady_to_get_lipstick"};
inline constexpr Step done{"kiosk_lady", "done"};
}  // namespace step::kiosk_lady
namespace step::stage {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step intro_dialogue_finished{"stage", "intro_dialogue_finished"};
inline constexpr Step done{"stage", "done"};
}  // namespace step::stage
namespace step::underbridge {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step talk_with_girl{"underbridge", "talk_with_girl"};
inline constexpr Step done{"underbridge", "done"};
}  // namespace step::underbridge
namespace step::girl {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step initial_talk_with_girl{"girl", "initial_talk_with_girl"};
inline constexpr Step give_bait_to_girl{"girl", "give_bait_to_girl"};
inline constexpr Step give_sandwich_to_girl{"girl", "give_sandwich_to_girl"};
inline constexpr Step give_fish_to_girl{"girl", "give_fish_to_girl"};
inline constexpr Step done{"girl", "done"};
}  // namespace step::girl
namespace step::cat {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step give_yarn_to_kitty{"cat", "give_yarn_to_kitty"};
inline constexpr Step pick_up_ho{"cat", "pick_up_ho"};
inline constexpr Step done{"cat", "done"};
}  // namespace step::cat
namespace step::fishing {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step play_minigame{"fishing", "play_minigame"};
inline constexpr Step receive_fish_as_nir{"fishing", "receive_fish_as_nir"};
inline constexpr Step place_fish_in_bucket{"fishing", "place_fish_in_bucket"};
inline constexpr Step pick_up_bucket_with_fish{"fishing", "pick_up_bucket_with_fish"};
inline constexpr Step done{"fishing", "done"};
}  // namespace step::fishing

// --- The variables that hold a machine's step: state::<machine> ---
namespace state {
inline constexpr scenekit::StepVar<step::minigame_02::Machine> minigame_02{
    "back_alley_02_minigame_scene_states", "minigame_02"};
inline constexpr scenekit::StepVar<step::dancer::Machine> dancer{"dancer_states", "dancer"};
inline constexpr scenekit::StepVar<step::table_drawer::Machine> table_drawer{
    "table_drawer_scene_states", "table_drawer"};
inline constexpr scenekit::StepVar<step::makeout_table::Machine> makeout_table{
    "makeout_table_scene_states", "makeout_table"};
inline constexpr scenekit::StepVar<step::rita::Machine> rita{"henrys_office_rita_states", "rita"};
inline constexpr scenekit::StepVar<step::henry::Machine> henry{"henrys_office_henry_states",
                                                               "henry"};
inline constexpr scenekit::StepVar<step::murder_scene_dead_body::Machine> murder_scene_dead_body{
    "murder_scene_dead_body_states", "murder_scene_dead_body"};
inline constexpr scenekit::StepVar<step::zoom_dog_cage::Machine> zoom_dog_cage{
    "murder_scene_dog_cage_states", "zoom_dog_cage"};
inline constexpr scenekit::StepVar<step::zoom_motorboat::Machine> zoom_motorboat{
    "murder_scene_motorboat_states", "zoom_motorboat"};
inline constexpr scenekit::StepVar<step::zoom_police_bag::Machine> zoom_police_bag{
    "murder_scene_police_bag_states", "zoom_police_bag"};
inline constexpr scenekit::StepVar<step::zoom_police_bag_lunch_box::Machine>
    zoom_police_bag_lunch_box{"murder_scene_police_bag_lunch_states", "zoom_police_bag_lunch_box"};
inline constexpr scenekit::StepVar<step::cabaret_sign::Machine> cabaret_sign{
    "chapter1_cabaret_sign_states", "cabaret_sign"};
inline constexpr scenekit::StepVar<step::hatch::Machine> hatch{"chapter1_hatch_states", "hatch"};
inline constexpr scenekit::StepVar<step::window::Machine> window{"chapter1_window_states",
                                                                 "window"};
inline constexpr scenekit::StepVar<step::lamp_box::Machine> lamp_box{"chapter1_lamp_box_states",
                                                                     "lamp_box"};
inline constexpr scenekit::StepVar<step::kiosk_lady::Machine> kiosk_lady{"kiosk_lady_scene_states",
                                                                         "kiosk_lady"};
inline constexpr scenekit::StepVar<step::stage::Machine> stage{"stage_scene_state", "stage"};
inline constexpr scenekit::StepVar<step::girl::Machine> girl{"girl_scene_states", "girl"};
inline constexpr scenekit::StepVar<step::cat::Machine> cat{"cat_scene_states", "cat"};
inline constexpr scenekit::StepVar<step::fishing::Machine> fishing{"fishing_scene_states",
                                                                   "fishing"};
}  // namespace state

scenekit::ChapterNames names();
scenekit::ChapterTable sceneTable();

}  // namespace chapter1
