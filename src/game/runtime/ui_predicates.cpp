#include "game/runtime/ui_predicates.h"

#include "game/core/game.h"
#include "game/frontend/game_ui.h"
#include "game/frontend/message_box.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/minigame_ui.h"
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
    if (hopaUI::isActive()) {
        if (isMessageBoxActive()) return false;
        return hopaUI::isVisible() && !minigameUI::isActive() && gameUI::isSceneInteractable();
    }
    return !minigameUI::isActive();
}

}  // namespace ui
