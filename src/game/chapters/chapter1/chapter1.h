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
inline constexpr Var girl_scene_states{"girl_scene_states"};
inline constexpr Var cat_scene_states{"cat_scene_states"};
inline constexpr Var fishing_scene_states{"fishing_scene_states"};
inline constexpr Var girl_diary_entry_added{"girl_diary_entry_added"};
inline constexpr Var u_ho_motor_grease_taken{"u_ho_motor_grease_taken"};
inline constexpr Var u_ho_crowbar_taken{"u_ho_crowbar_taken"};
inline constexpr Var u_ho_hairpin_taken{"u_ho_hairpin_taken"};
inline constexpr Var backalley_gate_opened{"backalley_gate_opened"};  // 0, -1 opening, 1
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
inline constexpr Var back_alley01_minigame_solved{"back_alley01_minigame_solved"};
inline constexpr Var back_alley_02_minigame_solved{"back_alley_02_minigame_solved"};

// the dressing room, the stage and Henry's office

}  // namespace var

// --- Colours of the scenes' action maps ---
namespace color {
using scenekit::Color;

// the riverside and the kiosk lady

// the murder scene and the motorboat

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

}  // namespace color

// --- Steps of the named states ---
namespace step {
using scenekit::Step;

// the riverside and the kiosk lady

// the murder scene and the motorboat

// under the bridge and the back alley
inline constexpr Step girl_initial_talk{"girl", "initial_talk_with_girl"};
inline constexpr Step girl_give_bait{"girl", "give_bait_to_girl"};
inline constexpr Step girl_give_sandwich{"girl", "give_sandwich_to_girl"};
inline constexpr Step girl_give_fish{"girl", "give_fish_to_girl"};
inline constexpr Step girl_done{"girl", "done"};
inline constexpr Step cat_give_yarn{"cat", "give_yarn_to_kitty"};
inline constexpr Step cat_pick_up_ho{"cat", "pick_up_ho"};
inline constexpr Step cat_done{"cat", "done"};
inline constexpr Step fishing_play_minigame{"fishing", "play_minigame"};
inline constexpr Step fishing_receive_fish{"fishing", "receive_fish_as_nir"};
inline constexpr Step fishing_place_fish{"fishing", "place_fish_in_bucket"};
inline constexpr Step fishing_pick_up_bucket{"fishing", "pick_up_bucket_with_fish"};
inline constexpr Step fishing_done{"fishing", "done"};

// the dressing room, the stage and Henry's office

}  // namespace step

scenekit::ChapterNames names();
scenekit::ChapterTable sceneTable();

}  // namespace chapter1
