#include "game/runtime/ui.h"

#include "game/game.h"
#include "game/runtime/module_manager.h"

namespace ui {

void setup() {}

void init() {
    mmng::init();
}

void update(double timeDelta) {
    mmng::updateModuls(timeDelta);
    platform::Scene* scene = game::current().platform().scenes.current();
    if (!scene) return;
    platform::Value hook = scene->ns().get("update");
    if (hook.isFunction()) hook.call({timeDelta});
}

void OnSceneTransitionBegan(const std::string& new_scene, const std::string& prev_scene) {
    // The platform gives two names; the broadcast's third argument stays nothing.
    mmng::onSceneTransitionBegan(new_scene, prev_scene, platform::Value());
}

void OnSceneChanging(const std::string& new_scene, const std::string& prev_scene) {
    mmng::onSceneChanging(new_scene, prev_scene);
}

void OnSceneActivating(const std::string& new_scene) {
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

}  // namespace ui
