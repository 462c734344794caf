#include "game/frontend/game_ui.h"

#include "game/core/game.h"
#include "game/frontend/debug_notification.h"
#include "game/frontend/message_box.h"
#include "game/gameplay/hopa_tutorial.h"
#include "game/gameplay/journal.h"

namespace ui::gameUI {

bool isSceneInteractable() {
    const platform::SceneManager& scenes = game::platform().scenes;
    return !scenes.isLocked() && !scenes.inTransition();
}

bool canOpenPauseMenu() {
    platform::Platform& p = game::platform();
    bool disabled = false;
    if (platform::Scene* scene = p.scenes.current()) disabled = scene->hooks.disable_pause_menu;
    if (disabled) debugNotification("chapter.scene.__disable_pause_menu = 1");
    return !isMessageBoxActive() && !p.tree.find("ui.pgLoadingScreen") &&
           !p.scenes.inTransition() && !disabled && !isPauseMenuVisible() && !journal::isOpened() &&
           !p.scenes.isPaused() && !hopaTutorial::isModal();
}

void initIdleTimer(platform::Object&, std::function<void()>, double) {}

void resetIdleTimer(double) {}

void resetIdleTimers(const std::string&) {}

State& state() {
    return game::current().state<State>();
}

}  // namespace ui::gameUI
