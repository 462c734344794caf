/*
 * Turns key releases into actions. Esc runs through a chain of early returns, where the order of
 * the tests is the priority; afterwards the same release still reaches the debug keys and the
 * onKeyUp list, whatever the chain did. No state is kept here: the tests ask the scene and the
 * interface modules anew at each release.
 */
#include "game/conductor/key_callbacks.h"

#include <algorithm>

#include "game/core/game.h"
#include "game/core/listener.h"
#include "game/foundation/util/const.h"
#include "game/frontend/debug_stopwatch.h"
#include "game/frontend/game_ui.h"
#include "game/frontend/message_box.h"
#include "game/gameplay/combiner.h"
#include "game/gameplay/hopa_tutorial.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/journal.h"
#include "game/gameplay/minigame_ui.h"
#include "game/runtime/debug_notification.h"
#include "game/runtime/dialogue_runner.h"
#include "game/runtime/zoom_scene.h"

namespace ui {

namespace {

void refuse() {
    game::platform().sounds.play("ui.unavailable");
}

void openPauseMenu() {
    gameUI::openPauseMenu(game::platform().tree.root(), false);
}

bool isEscCancelable(const std::string& type) {
    return std::find(kEscCancelableBoxes.begin(), kEscCancelableBoxes.end(), type) !=
           kEscCancelableBoxes.end();
}

// Case 1: a locked scene or a transition.
void escOnBusyScene() {
    if (gameUI::canOpenPauseMenu())
        openPauseMenu();
    else if (gameUI::isPauseMenuVisible())
        gameUI::closePauseMenu();
    else
        refuse();
}

// Case 9: the inventory bar stands.
void escOverInventoryBar() {
    if (zoom_scene::isZoomActive() && zoom_scene::canCloseZoomScene())
        zoom_scene::close();
    else if (combiner::isCombinerOpened())
        combiner::closeActiveCombiner();
    else if (gameUI::canOpenPauseMenu())
        openPauseMenu();
}

void callSceneOnEsc() {
    platform::Scene* scene = game::platform().scenes.current();
    if (!scene) return;
    // A copy: the hook may replace itself while it runs.
    if (const std::function<void()> hook = scene->hooks.OnEsc) hook();
}

void escCascade() {
    // Every case below can rely on an interactable scene, because a busy one is dealt with here
    // and goes no further.
    if (!gameUI::isSceneInteractable()) return escOnBusyScene();
    if (hopaTutorial::isModal()) return;
    if (journal::isOpened()) return journal::close();
    if (map::isOpened()) return map::close();
    // Read once for two tests that stand apart, since the minigame case lies between them.
    const std::string box = activeMessageBoxType();
    if (box == "settings") return refuse();
    // With a cancelable box over a minigame, the pause menu opens if it can and the box stays;
    // otherwise the next line cancels the box.
    if (minigameUI::isActive() && gameUI::canOpenPauseMenu()) return openPauseMenu();
    if (isEscCancelable(box)) return cancelActiveMessageBox();
    if (gameUI::isPauseMenuVisible()) return gameUI::closePauseMenu();
    // The bar ends the cascade even when escOverInventoryBar finds nothing to do, so a dialogue or
    // the scene's hook never gets this Esc.
    if (hopaUI::isActive()) return escOverInventoryBar();
    if (dlg::isActive() && gameUI::canOpenPauseMenu()) return openPauseMenu();
    callSceneOnEsc();
}

bool debugMode() {
    const platform::Value v = game::platform().settings.get("debug_mode");
    // A missing setting, being neither number nor text, counts as off, and so does text such as
    // "true".
    return v.isNumber() ? v.asNumber() == 1 : v.isText() && v.asText() == "1";
}

void toggleSceneLock() {
    platform::SceneManager& scenes = game::platform().scenes;
    if (scenes.isLocked()) {
        scenes.unlock();
        debugNotification("Scene unlocked.");
    } else {
        scenes.lock();
        debugNotification("Scene locked.");
    }
}

void showInventoryBar() {
    if (!hopaUI::isActive()) return debugNotification("hopaUI not active...");
    debugNotification("hopaUI show & scene unlock");
    hopaUI::show();
    game::platform().scenes.unlock();
}

}  // namespace

void OnKeyDown(int) {}

void OnKeyUp(int keycode) {
    // The cascade comes first, so listeners of onKeyUp see the interface as Esc has left it.
    if (keycode == const_::KEY_ESC) escCascade();
    debugOnKeyUp(keycode);
    listener::call(listener::uiLists().find("onKeyUp"), platform::Value(keycode));
}

void debugOnKeyUp(int keycode) {
    if (!debugMode()) return;
    if (keycode == const_::KEY_F7) {
        if (gameUI::isSceneInteractable() && hopaUI::isVisible())
            hopaUI::onHint();
        else
            refuse();
    } else if (keycode == const_::KEY_F9) {
        toggleSceneLock();
    } else if (keycode == const_::KEY_F10) {
        showInventoryBar();
    } else if (keycode == const_::KEY_F11) {
        createDebugStopwatch(true, false);
    }
}

}  // namespace ui
