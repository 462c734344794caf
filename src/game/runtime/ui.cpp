#include "game/runtime/ui.h"

#include "game/foundation/listener.h"
#include "game/game.h"
#include "game/gameplay/hint_system.h"
#include "game/runtime/module_manager.h"

namespace ui {

void update(double timeDelta) {
    if (game::current().ui().frame_installed) _update(timeDelta);
}

void OnSceneTransitionBegan(const std::string& new_scene, const std::string& prev_scene) {
    // The platform gives two names; the broadcast's third argument stays nothing.
    mmng::onSceneTransitionBegan(new_scene, prev_scene, platform::Value());
}

void OnSceneChanging(const std::string& new_scene, const std::string& prev_scene) {
    mmng::onSceneChanging(new_scene, prev_scene);
}

void OnSceneActivating(const std::string& new_scene) {
    // A new visit: the scene's own callback lists start empty.
    listener::sceneLists().clear();
    mmng::onSceneActivating(new_scene);
}

void OnSceneActivated(const std::string& new_scene) {
    mmng::onSceneActivated(new_scene);
}

void OnSceneChanged(const std::string& new_scene, const std::string& prev_scene) {
    mmng::onSceneChanged(new_scene, prev_scene);
}

// Transition ended reaches only the ui callback list (added with the callback lists).
void OnSceneTransitionEnded() {}

void OnSceneResetting() {
    mmng::onSceneResetting();
}

void OnSceneReset() {
    mmng::onSceneReset();
}

void OnSceneLocked() {
    mmng::onSceneLocked();
    hint::stopAutoShowGuidedHint();
    listener::call(listener::uiLists().find("onSceneLocked"));
    listener::call(listener::sceneLists().find("onSceneLocked"));
}

void OnSceneUnlocked() {
    mmng::onSceneUnlocked();
    listener::call(listener::uiLists().find("onSceneUnlocked"));
    listener::call(listener::sceneLists().find("onSceneUnlocked"));
}

}  // namespace ui
