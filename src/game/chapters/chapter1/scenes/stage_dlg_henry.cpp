#include "game/chapters/chapter1/chapter1.h"
#include "game/chapters/chapter1/scenes.h"
#include "game/core/game.h"
#include "game/runtime/dialogue_runner.h"

namespace chapter1 {

// Henry's talk: at the first meeting with flowers or without, later about the flowers. The
// way back stands in the layout.
void StageDlgHenry::build() {
    const std::string back = "Stage";
    if (state::stage.at(step::stage::intro_dialogue_finished)) {
        if (game::platform().inventory.has("flowers")) {
            dlg::start("dlg_stage_henry_flowers", back);
            scenekit::write(var::flowers_given_to_henry, 1);
        } else {
            dlg::start("dlg_stage_henry_no_flowers", back);
        }
        scenekit::write(var::stage_scene_state, 1);
    } else {
        dlg::start("dlg_stage_henry_flowers_given", back);
        scenekit::write(var::flowers_given_to_henry, 1);
    }
}

}  // namespace chapter1
