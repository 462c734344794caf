#include "game/conductor/input_callbacks.h"

#include "game/conductor/ui.h"
#include "game/core/game.h"
#include "game/core/listener.h"
#include "game/core/module_manager.h"
#include "game/foundation/state/table_var.h"
#include "game/frontend/game_ui.h"
#include "game/frontend/message_box.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/minigame_ui.h"
#include "game/runtime/cut_scene.h"
#include "game/runtime/dialogue_runner.h"
#include "game/runtime/scene_cropping.h"

namespace ui {

namespace {

using platform::Value;

void raiseEvent(const char* list, const Value& payload) {
    listener::call(listener::eventLists().find(list), payload);
}

// The current scene's hooks, or none.
platform::SceneHooks* sceneHooks() {
    platform::Scene* scene = game::platform().scenes.current();
    return scene ? &scene->hooks : nullptr;
}

bool pausesOnFocusLoss() {
    platform::Platform& p = game::platform();
    if (!p.scenes.current() || isMessageBoxActive()) return false;
    if (sceneHooks()->disable_pause_menu || !gameUI::canOpenPauseMenu()) return false;
    if (!gameUI::isSceneInteractable()) return true;
    return hopaUI::isActive() || minigameUI::isActive() || dlg::isActive() || cut_scene::isActive();
}

}  // namespace

void OnPointerPressed() {
    mmng::onPointerPressed();
    gameUI::resetIdleTimers("OnPointerPressed");
}

void OnPointerReleased() {
    mmng::onPointerReleased();
    gameUI::resetIdleTimers("OnPointerReleased");
}

void OnPointerMoved_manual() {
    gameUI::resetIdleTimers("OnPointerMoved_manual");
}

void createTapAnimation() {}

void OnInputModeChanged(const std::string& mode) {
    ui::inputState().INPUT_DEVICE = mode;
}

void OnWindowSizeChanged(double w, double h) {
    if (!(w > 0 && h > 0)) return;  // a minimised window: the layout stays as it was
    platform::Platform& p = game::platform();
    setupRootObject(w, h);
    p.scenes.chapterNamespace(p.scenes.currentChapter());  // made when missing
    updateViewportCropping();
    if (platform::SceneHooks* hooks = sceneHooks())
        if (const auto hook = hooks->OnWindowSizeChanged) hook(w, h);  // a copy, as it may go
    raiseEvent("onWindowSizeChanged", platform::tbl({{"w", w}, {"h", h}}));
}

void OnWindowClose() {
    platform::Platform& p = game::platform();
    // One save, when it may be saved; a failure is logged and the close goes on. On a
    // computer the exit question saves it before it asks.
    if (p.device.idiom() == "pc") return gameUI::warnAndExitGame(true);
    p.autosave.saveProfile();
    raiseEvent("onWindowClose", platform::tbl({{"closed", true}}));
    p.exit();
}

void OnFocusChanged(bool focused) {
    if (!focused && pausesOnFocusLoss()) gameUI::openPauseMenu(game::platform().tree.root(), true);
    tablevar::onFocusChanged(focused);
    raiseEvent("onFocusChanged", platform::tbl({{"focused", focused}}));
    if (platform::SceneHooks* hooks = sceneHooks())
        if (const auto hook = hooks->OnFocusChanged) hook(focused);  // a copy, as it may go
}

bool isFocused() {
    return game::platform().focused();
}

}  // namespace ui
