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

    };
    static const std::vector<scenekit::Color> kColors = {
        // the riverside and the kiosk lady

        // the murder scene and the motorboat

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

    };
    static const std::vector<scenekit::Step> kSteps = {
        // the riverside and the kiosk lady

        // the murder scene and the motorboat

        // under the bridge and the back alley
        step::girl_initial_talk,    step::girl_give_bait,     step::girl_give_sandwich,
        step::girl_give_fish,       step::girl_done,          step::cat_give_yarn,
        step::cat_pick_up_ho,       step::cat_done,           step::fishing_play_minigame,
        step::fishing_receive_fish, step::fishing_place_fish, step::fishing_pick_up_bucket,
        step::fishing_done,

        // the dressing room, the stage and Henry's office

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
                scene<Underbridge>("chapter1.Underbridge"),
                scene<UnderbridgeDlgGirl>("chapter1.UnderbridgeDlgGirl"),
                scene<BackAlley>("chapter1.BackAlley"),

                // the dressing room, the stage and Henry's office

            }};
}

}  // namespace chapter1
