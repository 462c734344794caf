#include "game/chapters/chapter1/chapter1.h"

#include <vector>

#include "game/chapters/chapter1/scenes.h"

namespace chapter1 {

// Every name the chapter's header gives, for the check against its data. Each scene group
// adds its names under its own line.
scenekit::ChapterNames names() {
    static const std::vector<scenekit::Var> kVars = {
        // the riverside and the kiosk lady

        // the murder scene and the motorboat

        // under the bridge and the back alley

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

        // the murder scene and the motorboat

        // under the bridge and the back alley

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

        // the murder scene and the motorboat

        // under the bridge and the back alley

        // the dressing room, the stage and Henry's office
        step::initial_talk_with_dancer,
        step::give_lipstick_to_dancer,
        step::give_lucky_charm_to_dancer,
        step::wait_for_dancer_to_return,
        step::dancer_done,
        step::unlock_the_drawer,
        step::table_drawer_pick_up_ho,
        step::table_drawer_done,
        step::open_music_box_slot,
        step::finish_the_combiner,
        step::place_the_gears_automatic_anim,
        step::pick_up_remaining_ho,
        step::makeout_table_done,
        step::intro_dialogue_finished,
        step::initial_talk_with_rita,
        step::talk_again_after_henry,
        step::rita_done,
        step::henry_not_yet_in_scene,
        step::henry_appears,
        step::initial_talk_with_henry,
        step::henry_becomes_aggressive,
        step::bribe_henry_with_earrings,
        step::henry_done,

    };
    return {"chapter1", kVars, kColors, kSteps};
}

scenekit::ChapterTable sceneTable() {
    using scenekit::scene;
    return {"chapter1",
            {
                // the riverside and the kiosk lady

                // the murder scene and the motorboat

                // under the bridge and the back alley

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
