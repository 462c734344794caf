/*
 * Answers whether the scene takes input and whether the pause menu may open, and hands out the
 * state kept by the current game; the idle timer functions do nothing.
 */
#include "game/frontend/game_ui.h"

#include "game/core/game.h"
#include "game/core/ui_state.h"
#include "game/frontend/message_box.h"
#include "game/runtime/debug_notification.h"

namespace ui::gameUI {

bool isSceneInteractable() {
    return ui_state::sceneInteractable();
}

bool canOpenPauseMenu() {
    platform::Platform& p = game::platform();
    bool disabled = false;
    // With no current scene the flag stays false, and the other conditions decide.
    if (platform::Scene* scene = p.scenes.current()) disabled = scene->hooks.disable_pause_menu;
    if (disabled) debugNotification("chapter.scene.__disable_pause_menu = 1");
    return !isMessageBoxActive() && !p.tree.find("ui.pgLoadingScreen") &&
           !p.scenes.inTransition() && !disabled && !isPauseMenuVisible() &&
           !ui_state::journalOpen() && !p.scenes.isPaused() && !ui_state::tutorialModal();
}

void initIdleTimer(platform::Object&, std::function<void()>, double) {}

void resetIdleTimer(double) {}

void resetIdleTimers(const std::string&) {}

State& state() {
    return game::current().state<State>();
}

}  // namespace ui::gameUI
