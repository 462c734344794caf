/*
 * Receives the platform's pointer, window and focus notifications and passes them on to the game.
 * Pointer events go to the module manager and reset the idle timers. Size and focus changes update
 * the game's own state, then reach both the listener lists and an optional function of the same
 * name in the current scene's namespace. Losing focus may also open the pause menu first.
 */
#include "game/runtime/input_callbacks.h"

#include "game/core/listener.h"
#include "game/core/module_manager.h"
#include "game/foundation/state/table_var.h"
#include "game/frontend/game_ui.h"
#include "game/frontend/message_box.h"
#include "game/game.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/minigame_ui.h"
#include "game/runtime/cut_scene.h"
#include "game/runtime/dialogue_runner.h"
#include "game/runtime/scene_cropping.h"
#include "game/runtime/ui.h"
#include "game/runtime/ui_predicates.h"

namespace ui {

namespace {

using platform::Value;

platform::Platform& platformOf() {
    return game::current().platform();
}

void raiseEvent(const char* list, const Value& payload) {
    listener::call(listener::eventLists().find(list), payload);
}

// The current scene's hook of that name, or nothing.
Value sceneHook(const char* name) {
    platform::Scene* scene = platformOf().scenes.current();
    return scene ? scene->ns().get(name) : Value();
}

// A scene that the player can interact with is paused only while a HOPA, minigame, dialogue or cut
// scene is active; one that is not interactable is paused without that test. A missing scene, an
// open message box or the scene's own veto rules the menu out beforehand.
bool pausesOnFocusLoss() {
    platform::Platform& p = platformOf();
    if (!p.scenes.current() || isMessageBoxActive()) return false;
    if (sceneHook("__disable_pause_menu").truthy() || !gameUI::canOpenPauseMenu()) return false;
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
    game::current().input().INPUT_DEVICE = mode;
}

void OnWindowSizeChanged(double w, double h) {
    if (!(w > 0 && h > 0)) return;  // a minimised window: the layout stays as it was
    platform::Platform& p = platformOf();
    // The root object takes the new size before the cropping, the scene's hook and the listeners
    // run, so they work with the new layout.
    setupRootObject(w, h);
    p.scenes.chapterNamespace(p.scenes.currentChapter());  // made when missing
    updateViewportCropping();
    const Value hook = sceneHook("OnWindowSizeChanged");
    if (hook.isFunction()) hook.call({Value(w), Value(h)});
    raiseEvent("onWindowSizeChanged", platform::tbl({{"w", w}, {"h", h}}));
}

void OnWindowClose() {
    platform::Platform& p = platformOf();
    // Saving comes first because both ways out below can end the program. On "pc" the exit is left
    // to gameUI, and neither the event nor the direct exit here is reached.
    if (canSyncProfile()) p.profiles.save();
    if (p.device.idiom() == "pc") return gameUI::warnAndExitGame(true);
    raiseEvent("onWindowClose", platform::tbl({{"closed", true}}));
    p.exit();
}

void OnFocusChanged(bool focused) {
    // The menu is decided on before the listeners and the scene's hook hear of the change, so
    // nothing they do can alter this choice. Unlike a resize, the listeners come before the hook
    // here.
    if (!focused && pausesOnFocusLoss()) gameUI::openPauseMenu(platformOf().tree.root(), true);
    tablevar::onFocusChanged(focused);
    raiseEvent("onFocusChanged", platform::tbl({{"focused", focused}}));
    const Value hook = sceneHook("OnFocusChanged");
    if (hook.isFunction()) hook.call({Value(focused)});
}

bool isFocused() {
    return platformOf().focused();
}

}  // namespace ui
