#include "game/chapters/chapter1/chapter1.h"
#include "game/chapters/chapter1/scenes.h"
#include "game/core/game.h"
#include "game/foundation/objects/scene_switch.h"
#include "game/runtime/dialogue_runner.h"

namespace chapter1 {

// Henry's talk: at the first meeting with flowers or without, later about the flowers once
// the stage has handed them over (flowers_given_to_henry -1). The way back stands in the
// layout. The talk follows the persisted story alone: a game continued here after a talk
// had ended finds none pending and goes straight back to the stage.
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
    } else if (scenekit::number(var::flowers_given_to_henry) == -1) {
        dlg::start("dlg_stage_henry_flowers_given", back);
        scenekit::write(var::flowers_given_to_henry, 1);
    } else {
        switchSceneEx(back, 0);
    }
}

}  // namespace chapter1
