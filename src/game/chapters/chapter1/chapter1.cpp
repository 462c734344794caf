#include "game/chapters/chapter1/chapter1.h"

#include <vector>

#include "game/chapters/chapter1/scenes.h"
#include "game/chapters/chapter1/scenes/riverside.h"

namespace chapter1 {

// Every name the chapter's header gives, for the check against its data. Each scene group
// adds its names under its own line.
scenekit::ChapterNames names() {
    static const std::vector<scenekit::Var> kVars = {
        // the riverside and the kiosk lady
        var::riverside_intro_done,
        var::chapter1_hatch_coin_dropped,
        var::chapter1_cabaret_sign_states,
        var::chapter1_hatch_states,
        var::chapter1_lamp_box_states,
        var::chapter1_window_states,
        var::kiosk_lady_scene_states,
        var::zcs_ho_rope_taken,
        var::rszlb_ho_dog_leash_noose_taken,

        // the murder scene and the motorboat
        var::murder_scene_inital_animation_done,
        var::murder_scene_dead_body_states,
        var::murder_scene_dog_cage_states,
        var::murder_scene_police_bag_states,
        var::murder_scene_police_bag_lunch_states,
        var::murder_scene_motorboat_states,
        var::ms_motorboat_try_start_engine,
        var::ho_sashas_earring_taken,
        var::ho_bone_taken,
        var::ho_cheese_sandwich_taken,
        var::ho_screwdriver_taken,
        var::ho_police_club_taken,
        var::murder_scene_minigame_solved,

        // under the bridge and the back alley
        var::girl_scene_states,
        var::cat_scene_states,
        var::fishing_scene_states,
        var::girl_diary_entry_added,
        var::u_ho_motor_grease_taken,
        var::u_ho_crowbar_taken,
        var::u_ho_hairpin_taken,
        var::backalley_gate_opened,
        var::backalley_dog_got_bone,
        var::backalley_hairpin_used,
        var::backalley_ladder_placed,
        var::backalley_trashcan_opened,
        var::bazb_planks_removed,
        var::bazb_symbol_placed,
        var::bazb_chest_opened,
        var::bazb_ho_lucky_charm_taken,
        var::bazb_ho_large_gear_taken,
        var::baztc_lid_removed,
        var::baztc_ho_wool_ball_taken,
        var::back_alley01_minigame_solved,
        var::back_alley_02_minigame_solved,

        // the dressing room, the stage and Henry's office
        var::dancer_states,
        var::dancer_returning,
        var::dressing_room_door_opened,
        var::table_drawer_scene_states,
        var::makeout_table_scene_states,
        var::dr_ho_small_gear_taken,
        var::dr_ho_magnet_taken,
        var::dr_ho_elephant_symbol_taken,
        var::dr_ho_drawer_key_taken,
        var::stage_scene_state,
        var::flowers_given_to_henry,
        var::vase_flowers_placed,
        var::policeman_bottle_placed,
        var::policeman_bottle_used,
        var::policeman_code_taken,
        var::unlocked_henrys_office,
        var::s_ho_wrench_taken,
        var::s_ho_bottle_taken,
        var::s_ho_ladder_taken,
        var::henrys_office_henry_states,
        var::henrys_office_rita_states,
        var::ho_fuel_canister_taken,

    };
    static const std::vector<scenekit::Color> kColors = {
        // the riverside and the kiosk lady
        color::riverside_cabaret_sign,
        color::riverside_hatch,
        color::riverside_lamp_box,
        color::riverside_window,
        color::riverside_kiosk_lady,
        color::riverside_to_murder_scene,
        color::riverside_to_back_alley,
        color::hatch_lid,
        color::lamp_box_panel,
        color::window_flowers,
        color::kiosk_lady_counter,
        color::kiosk_lady_to_riverside,

        // the murder scene and the motorboat
        color::ms_to_riverside,
        color::ms_officer_with_dog,
        color::ms_way_north,
        color::ms_dead_body,
        color::ms_motorboat,
        color::ms_dog_cage,
        color::ms_police_bag,
        color::msdb_purse,
        color::msdb_dead_body,
        color::msdb_way_back,
        color::dog_cage_padlock,
        color::police_bag_lock,
        color::police_bag_lunch_box,
        color::motorboat_engine,
        color::motorboat_handle,

        // under the bridge and the back alley
        color::u_girl_stuff,
        color::u_girl,
        color::u_cat,
        color::u_fishing_spot,
        color::u_to_murder_scene,
        color::ug_to_underbridge,
        color::uzc_cat,
        color::uzc_yarn_hint,
        color::uzf_bucket,
        color::ba_to_riverside,
        color::ba_pan_up,
        color::ba_pan_down,
        color::ba_gate,
        color::ba_trash_can,
        color::ba_balcony,
        color::ba_ladder,
        color::bazb_balcony,
        color::bazd_dog,
        color::bazd_lock,
        color::baztc_trash_can,

        // the dressing room, the stage and Henry's office
        color::dressing_room_to_back_alley,
        color::dressing_room_drawer,
        color::dressing_room_makeup_table,
        color::dressing_room_stage_door,
        color::dressing_room_dancer,
        color::dancer_talk_way_back,
        color::makeup_table_top_drawer,
        color::makeup_table_combiner,
        color::makeup_table_figurine,
        color::table_drawer_lock,
        color::stage_to_dressing_room,
        color::stage_vase,
        color::stage_bar,
        color::stage_policeman,
        color::stage_henry,
        color::stage_office_door,
        color::stage_dancers,
        color::henry_stage_talk_way_back,
        color::vase_opening,
        color::office_door_lock,
        color::policeman_himself,
        color::policeman_table,
        color::office_henry,
        color::office_rita,
        color::office_to_stage,
        color::rita_talk_way_back,
        color::henry_talk_way_back,

    };
    static const std::vector<scenekit::Step> kSteps = {
        // the riverside and the kiosk lady
        step::cabaret_sign::first_time_entry_vo,
        step::cabaret_sign::done,
        step::hatch::pry_open_the_hatch,
        step::hatch::finish_combiner_to_fish_earring,
        step::hatch::play_video_fish_out_earring,
        step::hatch::done,
        step::window::cut_the_flower,
        step::window::done,
        step::lamp_box::use_motor_grease,
        step::lamp_box::use_wrench,
        step::lamp_box::remove_the_panel,
        step::lamp_box::take_ho,
        step::lamp_box::done,
        step::kiosk_lady::play_the_minigame,
        step::kiosk_lady::talk_to_lady_get_bait,
        step::kiosk_lady::talk_to_lady_to_get_lipstick,
        step::kiosk_lady::done,

        // the murder scene and the motorboat
        step::murder_scene_dead_body::check_the_purse,
        step::murder_scene_dead_body::take_the_earring,
        step::murder_scene_dead_body::done,
        step::zoom_dog_cage::use_key_to_unlock,
        step::zoom_dog_cage::open_dog_cage,
        step::zoom_dog_cage::take_the_bone,
        step::zoom_dog_cage::done,
        step::zoom_police_bag::open_police_bag,
        step::zoom_police_bag::take_items,
        step::zoom_police_bag::done,
        step::zoom_police_bag_lunch_box::open_the_lunch_box,
        step::zoom_police_bag_lunch_box::take_cheese_sandwich,
        step::zoom_police_bag_lunch_box::done,
        step::zoom_motorboat::open_the_motor_with_screwdriver,
        step::zoom_motorboat::remove_the_lid,
        step::zoom_motorboat::connect_regular_hose_to_motor,
        step::zoom_motorboat::place_fuel_canister,
        step::zoom_motorboat::plug_fuel_hose_to_canister,
        step::zoom_motorboat::turn_engine_handle,
        step::zoom_motorboat::done,

        // under the bridge and the back alley
        step::girl::initial_talk_with_girl,
        step::girl::give_bait_to_girl,
        step::girl::give_sandwich_to_girl,
        step::girl::give_fish_to_girl,
        step::girl::done,
        step::cat::give_yarn_to_kitty,
        step::cat::pick_up_ho,
        step::cat::done,
        step::fishing::play_minigame,
        step::fishing::receive_fish_as_nir,
        step::fishing::place_fish_in_bucket,
        step::fishing::pick_up_bucket_with_fish,
        step::fishing::done,

        // the dressing room, the stage and Henry's office
        step::dancer::initial_talk_with_dancer,
        step::dancer::give_lipstick_to_dancer,
        step::dancer::give_lucky_charm_to_dancer,
        step::dancer::wait_for_dancer_to_return,
        step::dancer::done,
        step::table_drawer::unlock_the_drawer,
        step::table_drawer::pick_up_ho,
        step::table_drawer::done,
        step::makeout_table::open_music_box_slot,
        step::makeout_table::finish_the_combiner,
        step::makeout_table::place_the_gears_automatic_anim,
        step::makeout_table::pick_up_remaining_ho,
        step::makeout_table::done,
        step::stage::intro_dialogue_finished,
        step::rita::initial_talk_with_rita,
        step::rita::talk_again_after_henry,
        step::rita::done,
        step::henry::henry_not_yet_in_scene,
        step::henry::henry_appears,
        step::henry::initial_talk_with_henry,
        step::henry::henry_becomes_aggressive,
        step::henry::bribe_henry_with_earrings,
        step::henry::done,

    };
    return {"chapter1", kVars, kColors, kSteps};
}

scenekit::ChapterTable sceneTable() {
    using scenekit::scene;
    return {"chapter1",
            {
                // the riverside and the kiosk lady
                scene<Riverside>("chapter1.Riverside"),
                scene<RiversideDlgKioskLady>("chapter1.RiversideDlgKioskLady"),

                // the murder scene and the motorboat
                scene<MurderScene>("chapter1.MurderScene"),
                scene<MurderSceneDeadBody>("chapter1.MurderSceneDeadBody"),

                // under the bridge and the back alley
                scene<Underbridge>("chapter1.Underbridge"),
                scene<UnderbridgeDlgGirl>("chapter1.UnderbridgeDlgGirl"),
                scene<BackAlley>("chapter1.BackAlley"),

                // the dressing room, the stage and Henry's office
                scene<DressingRoom>("chapter1.DressingRoom"),
                scene<DressingRoomDlgDancer>("chapter1.DressingRoomDlgDancer"),
                scene<Stage>("chapter1.Stage"),
                scene<StageDlgHenry>("chapter1.StageDlgHenry"),
                scene<HenrysOffice>("chapter1.HenrysOffice"),
                scene<HenrysOfficeDlgRita>("chapter1.HenrysOfficeDlgRita"),
                scene<HenrysOfficeDlgHenry>("chapter1.HenrysOfficeDlgHenry"),

            }};
}

}  // namespace chapter1
