#include "game/runtime/ui_predicates.h"

#include "game/core/game.h"
#include "game/core/ui_state.h"
#include "game/runtime/cut_scene.h"
#include "game/runtime/dialogue_runner.h"

namespace ui {

bool isInHomeDesktop() {
    return game::platform().scenes.currentName() == HOME_DESKTOP_SCENE;
}

bool canSyncProfile() {
    platform::Platform& p = game::platform();
    platform::Scene* scene = p.scenes.current();
    if (scene && scene->hooks.disable_profile_sync) return false;
    // A switch under way (a dialogue's way back to its scene, before its first frame too)
    // has the scene it leaves still current: a save would name it as the place to go on.
    if (p.scenes.isLocked() || p.scenes.inTransition()) return false;
    if (dlg::isActive()) return false;
    if (cut_scene::isActive()) return false;
    if (ui_state::barStands()) {
        if (ui_state::boxStands()) return false;
        return ui_state::barShown() && !ui_state::minigameFrameStands() &&
               ui_state::sceneInteractable();
    }
    return !ui_state::minigameFrameStands();
}

}  // namespace ui
