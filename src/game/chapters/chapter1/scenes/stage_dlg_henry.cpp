#include "game/chapters/chapter1/chapter1.h"
#include "game/chapters/chapter1/scenes.h"
#include "game/chapters/chapter1/scenes/backstage.h"
#include "game/core/game.h"
#include "game/runtime/dialogue_runner.h"

namespace chapter1 {

// Henry's talk: at the first meeting with flowers or without, later about the flowers.
void StageDlgHenry::build() {
    platform::Platform& p = game::platform();
    const std::string back = "chapter1.Stage";
    if (state::stage.at(step::stage::intro_dialogue_finished)) {
        if (p.inventory.has("flowers")) {
            dlg::start("dlg_stage_henry_flowers", back);
            p.variables.set(var::flowers_given_to_henry, 1);
        } else {
            dlg::start("dlg_stage_henry_no_flowers", back);
        }
        p.variables.set(var::stage_scene_state, 1);
    } else {
        dlg::start("dlg_stage_henry_flowers_given", back);
        p.variables.set(var::flowers_given_to_henry, 1);
    }
    on(color::henry_stage_talk_way_back, backstage::walk(back, "walk_s"));
}

}  // namespace chapter1
