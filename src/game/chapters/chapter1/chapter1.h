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
inline constexpr Var riverside_intro_done{"riverside_intro_done"};
inline constexpr Var chapter1_hatch_coin_dropped{"chapter1_hatch_coin_dropped"};
inline constexpr Var chapter1_cabaret_sign_states{"chapter1_cabaret_sign_states"};
inline constexpr Var chapter1_hatch_states{"chapter1_hatch_states"};
inline constexpr Var chapter1_lamp_box_states{"chapter1_lamp_box_states"};
inline constexpr Var chapter1_window_states{"chapter1_window_states"};
inline constexpr Var kiosk_lady_scene_states{"kiosk_lady_scene_states"};
inline constexpr Var zcs_ho_rope_taken{"zcs_ho_rope_taken"};
inline constexpr Var rszlb_ho_dog_leash_noose_taken{"rszlb_ho_dog_leash_noose_taken"};

// the murder scene and the motorboat

// under the bridge and the back alley

// the dressing room, the stage and Henry's office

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

// under the bridge and the back alley

// the dressing room, the stage and Henry's office

}  // namespace color

// --- Steps of the named states ---
namespace step {
using scenekit::Step;

// the riverside and the kiosk lady
inline constexpr Step cabaret_sign_first_time_entry_vo{"cabaret_sign", "first_time_entry_vo"};
inline constexpr Step cabaret_sign_done{"cabaret_sign", "done"};
inline constexpr Step hatch_pry_open_the_hatch{"hatch", "pry_open_the_hatch"};
inline constexpr Step hatch_finish_combiner_to_fish_earring{"hatch",
                                                            "finish_combiner_to_fish_earring"};
inline constexpr Step hatch_play_video_fish_out_earring{"hatch", "play_video_fish_out_earring"};
inline constexpr Step hatch_done{"hatch", "done"};
inline constexpr Step window_cut_the_flower{"window", "cut_the_flower"};
inline constexpr Step window_done{"window", "done"};
inline constexpr Step lamp_box_use_motor_grease{"lamp_box", "use_motor_grease"};
inline constexpr Step lamp_box_use_wrench{"lamp_box", "use_wrench"};
inline constexpr Step lamp_box_remove_the_panel{"lamp_box", "remove_the_panel"};
inline constexpr Step lamp_box_take_ho{"lamp_box", "take_ho"};
inline constexpr Step lamp_box_done{"lamp_box", "done"};
inline constexpr Step kiosk_lady_play_the_minigame{"kiosk_lady", "play_the_minigame"};
inline constexpr Step kiosk_lady_talk_to_lady_get_bait{"kiosk_lady", "talk_to_lady_get_bait"};
inline constexpr Step kiosk_lady_talk_to_lady_to_get_lipstick{"kiosk_lady",
                                                              "talk_to_lady_to_get_lipstick"};
inline constexpr Step kiosk_lady_done{"kiosk_lady", "done"};

// the murder scene and the motorboat

// under the bridge and the back alley

// the dressing room, the stage and Henry's office

}  // namespace step

scenekit::ChapterNames names();
scenekit::ChapterTable sceneTable();

}  // namespace chapter1
