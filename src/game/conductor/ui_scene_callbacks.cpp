// The scene lifecycle callbacks of ui: each passes the event to the runtime modules, then
// raises ui's callback list of the same name, with the game-wide bookkeeping of a scene
// change around them (resume_scene, the scene roots, visited scenes, the tutorial offer,
// the pause release).

#include <string>

#include "game/conductor/input_callbacks.h"
#include "game/conductor/ui.h"
#include "game/core/game.h"
#include "game/core/listener.h"
#include "game/core/module_manager.h"
#include "game/gameplay/hint_system.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/minigame_ui.h"
#include "game/runtime/debug_notification.h"
#include "game/runtime/game_helpers.h"
#include "game/runtime/scene_cropping.h"
#include "game/runtime/zoom_scene.h"
#include "platform/animator.h"
#include "platform/tweens.h"

namespace ui {

namespace {

using platform::Value;

bool contains(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

bool endsWith(const std::string& s, std::string_view end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

Value sceneChangePayload(const std::string& new_scene, const std::string& prev_scene) {
    return platform::tbl({{"newScene", new_scene}, {"prevScene", prev_scene}});
}

void raise(const char* list, const Value& payload = {}) {
    listener::call(listener::uiLists().find(list), payload);
}

// Scenes the player does not continue from: menus, intros, hidden-object and minigame
// scenes.
bool skipsResumeScene(const std::string& name) {
    return name.starts_with("menu") || name.starts_with("intro") || endsWith(name, "HOG") ||
           endsWith(name, "Minigame") || ui::minigameUI::isActive();
}

bool getsNoSceneRoots(const std::string& name) {
    return name.starts_with("menu") || contains(name, "minigame") || contains(name, "HOG") ||
           contains(name, "Fennock");
}

// The viewport's own movements (shakes, zooms) end with the scene they belonged to.
void stopViewportAnimations() {
    platform::Object& viewport = game::platform().tree.viewport();
    if (viewport.tweens()) viewport.tweens()->stop();
    std::vector<platform::ObjectRef> animators;
    for (const auto& child : viewport.children())
        if (dynamic_cast<platform::Animator*>(child.get())) animators.push_back(child->ref());
    for (const platform::ObjectRef& animator : animators)
        if (animator) animator->destroy();
}

// With the setting `frameDuplicates` at 1, a new chapter shows each frame twice, but for
// the match-three minigames, which need every frame.
void updateFrameDuplication(const std::string& new_scene, const std::string& prev_scene) {
    platform::Platform& p = game::platform();
    const Value setting = p.settings.get("frameDuplicates");
    if (setting != Value("1") && setting != Value(1)) return;
    const std::string chapter = chapterPart(new_scene);
    if (chapter == chapterPart(prev_scene)) return;
    p.setFrameDuplication(chapter == "minigame_match3" ? 0 : 1);
}

// Scene changes while paused (a pause menu or journal left open over a switch) unpause.
void releasePause() {
    platform::Platform& p = game::platform();
    if (!p.scenes.isPaused()) return;
    if (isFocused()) ui::debugCritical("Scene changed while VANTREL was paused!");
    p.scenes.unpause();
}

}  // namespace

std::string chapterPart(const std::string& full_name) {
    return full_name.substr(0, full_name.find('.'));
}

std::string getFilteredChapterName(const std::string& s) {
    const std::size_t dot = s.find('.');
    if (dot == std::string::npos || s.starts_with("menu.") || endsWith(s, ".HOG") ||
        endsWith(s, ".Fennock"))
        return "";
    return s.substr(0, dot);
}

void createSecondaryRootObject() {
    platform::Platform& p = game::platform();
    platform::Scene* scene = p.scenes.current();
    if (!scene) return;
    platform::ObjectRef root = scene->ns().get("root_object").asObject();
    if (!root) return;
    const std::string picture = scene->chapter() + "." + scene->name();
    platform::Table primary{{"name", "primary_scene_root"},
                            {"x", 0},
                            {"y", 0},
                            {"pivot_x", 0},
                            {"pivot_y", 0},
                            {"w", root->w()},
                            {"h", root->h()},
                            {"z_order", 1}};
    if (p.images.exists(picture)) primary.set("image", picture);
    platform::Object& primary_root = p.tree.create("ImageBox", *root, primary);
    platform::Object& secondary_root =
        p.tree.create("Container", *root,
                      platform::Table{{"name", "secondary_scene_root"},
                                      {"x", 0},
                                      {"y", 0},
                                      {"pivot_x", 0},
                                      {"pivot_y", 0},
                                      {"w", root->w()},
                                      {"h", root->h()},
                                      {"z_order", 100},
                                      {"hit_test", "disabled"}});
    // Made once per entry: a reset keeps them and clears only what the scene built in them.
    p.tree.setSceneLayer(primary_root, true);
    p.tree.setSceneLayer(secondary_root, true);
    scene->ns().set("secondary_root_object", Value(secondary_root.ref()));
    scene->ns().set("parent_root_object", Value(root));
    scene->ns().set("root_object", Value(primary_root.ref()));
}

void OnSceneTransitionBegan(const std::string& new_scene, const std::string& prev_scene) {
    // The platform gives two names; the broadcast's third argument stays nothing.
    mmng::onSceneTransitionBegan(new_scene, prev_scene, Value());
    raise("onSceneTransitionBegan", sceneChangePayload(new_scene, prev_scene));
}

void OnSceneChanging(const std::string& new_scene, const std::string& prev_scene) {
    mmng::onSceneChanging(new_scene, prev_scene);
    raise("onSceneChanging", sceneChangePayload(new_scene, prev_scene));
    platform::Platform& p = game::platform();
    if (p.scenes.isDebugSwitch()) return;
    if (!skipsResumeScene(new_scene)) p.variables.set("resume_scene", new_scene);
}

void OnSceneActivating(const std::string& new_scene) {
    // A new visit: the scene's own callback lists start empty.
    listener::sceneLists().clear();
    mmng::onSceneActivating(new_scene);
    stopViewportAnimations();
    updateViewportCropping(new_scene);
    if (!getsNoSceneRoots(new_scene)) createSecondaryRootObject();
}

void OnSceneActivated(const std::string& new_scene) {
    if (platform::Scene* scene = game::platform().scenes.current()) {
        // The picture is drawn once, by the primary root.
        platform::ObjectRef parent_root = scene->ns().get("parent_root_object").asObject();
        if (parent_root && parent_root->has("image")) parent_root->set("image", "");
    }
    mmng::onSceneActivated(new_scene);
    if (ui::hopaUI::isActive()) ui::hopaUI::updateDiaryUnreadBubble();
}

void OnSceneChanged(const std::string& new_scene, const std::string& prev_scene) {
    mmng::onSceneChanged(new_scene, prev_scene);
    raise("onSceneChanged", sceneChangePayload(new_scene, prev_scene));
    updateFrameDuplication(new_scene, prev_scene);
    game::markChapterSceneVisited(new_scene);
    onSceneChangedConfig(new_scene, prev_scene);
    // The guided hint comes back only over a fully visible inventory bar on an unlocked
    // chapter scene. Outside the chapters the open zoom is forgotten.
    const std::string chapter = chapterPart(new_scene);
    const bool in_chapter = !chapter.empty() && chapter != "menu";
    if (!in_chapter) zoom_scene::clearActiveZoomScene();
    if (in_chapter && !game::platform().scenes.isLocked() && ui::hopaUI::isVisible())
        hint::autoShowGuidedHint();
    else
        hint::stopAutoShowGuidedHint();
    releasePause();
}

void OnSceneTransitionEnded() {
    raise("onSceneTransitionEnded");
}

void OnSceneResetting() {
    mmng::onSceneResetting();
    raise("onSceneResetting", platform::tbl());
}

void OnSceneReset() {
    mmng::onSceneReset();
    raise("onSceneReset", platform::tbl());
}

void OnSceneLocked() {
    mmng::onSceneLocked();
    hint::stopAutoShowGuidedHint();
    raise("onSceneLocked");
    listener::call(listener::sceneLists().find("onSceneLocked"));
}

void OnSceneUnlocked() {
    mmng::onSceneUnlocked();
    raise("onSceneUnlocked");
    listener::call(listener::sceneLists().find("onSceneUnlocked"));
}

void OnDebugSlotLoad() {}

}  // namespace ui
