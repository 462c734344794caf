#include "game/frontend/game_ui.h"

#include <cctype>
#include <utility>

#include "game/core/game.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/util/const.h"
#include "game/frontend/debug_notification.h"
#include "game/frontend/message_box.h"
#include "game/gameplay/hopa_tutorial.h"
#include "game/gameplay/journal.h"
#include "game/runtime/ui_predicates.h"

namespace ui::gameUI {

namespace {

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The scene's overlay layer; the scene's own root where it has none.
platform::Object& secondaryRoot(platform::Platform& p) {
    platform::Scene* scene = p.scenes.current();
    if (scene)
        if (platform::Object* layer = scene->ns().get("secondary_root_object").asObject().get())
            return *layer;
    return defaultParent();
}

}  // namespace

void createSwitchSceneLabel(const std::string& scene) {
    platform::Platform& p = game::platform();
    platform::Object& layer = secondaryRoot(p);
    std::string name = "switch_scene_label_" + scene;
    if (platform::Object* old = layer.child(name)) old->destroy();

    std::string key = "ui.SCENE_NAME_" + upper(scene);
    platform::FontRef font = platform::parseFontRef("default:1.2");
    double text_w = p.textMetrics().width(p.texts.get(key, p.scenes.currentChapter()), font);
    platform::Table image{{"name", name},
                          {"parent", platform::Value(layer.ref())},
                          {"image", "ui.ui/walk_rollover"},
                          {"hit_test", "disabled"},
                          {"z_order", const_::ZORDER_HINT_ARROW + 1},
                          {"visible", false}};
    platform::ObjectRef box = ImageBox(image);
    box->setSize(text_w + 50, box->h());
    platform::Table label{{"parent", platform::Value(box)},
                          {"text_key", key},
                          {"font", "default:1.2"},
                          {"horz_formatting", "center"},
                          {"vert_formatting", "center"},
                          {"w", box->w()},
                          {"h", box->h()}};
    Label(label);
}

bool isSceneInteractable() {
    const platform::SceneManager& scenes = game::platform().scenes;
    return !scenes.isLocked() && !scenes.inTransition();
}

bool canOpenPauseMenu() {
    platform::Platform& p = game::platform();
    bool disabled = false;
    if (platform::Scene* scene = p.scenes.current())
        disabled = scene->ns().get("__disable_pause_menu").truthy();
    if (disabled) debugNotification("chapter.scene.__disable_pause_menu = 1");
    return !isMessageBoxActive() && !p.tree.find("ui.pgLoadingScreen") &&
           !p.scenes.inTransition() && !disabled && !isPauseMenuVisible() && !journal::isOpened() &&
           !p.scenes.isPaused() && !hopaTutorial::isModal();
}

void openPauseMenu(platform::Object& parent, bool immediate) {
    State& state = ui::gameUI::state();
    if (state.pause_menu_visible) return;
    platform::Platform& p = game::platform();
    p.scenes.pause();
    p.sounds.play("ui.pauseMenu");
    state.pause_menu_visible = true;
    state.opened.push_back({parent.fullName(), immediate});
    state.close_on_change =
        listener::register_(listener::uiLists(), "onSceneChanging", [](const platform::Value&) {
            ui::gameUI::state().close_on_change = 0;
            closePauseMenu();
            return platform::Value(false);
        });
}

void closePauseMenu() {
    State& state = ui::gameUI::state();
    if (!state.pause_menu_visible) return;
    state.pause_menu_visible = false;
    ++state.closes;
    if (state.close_on_change)
        listener::unregisterIfExists(listener::uiLists(), "onSceneChanging",
                                     std::exchange(state.close_on_change, 0));
    game::platform().scenes.unpause();
}

bool isPauseMenuVisible() {
    return ui::gameUI::state().pause_menu_visible;
}

void resetIdleTimers(const std::string& debug_info_trigger_id) {
    State& state = ui::gameUI::state();
    ++state.idle_resets;
    state.last_idle_trigger = debug_info_trigger_id;
}

void warnAndExitGame(bool exit_desktop) {
    State& state = ui::gameUI::state();
    if (state.exit_question_up) return;
    platform::SceneManager& scenes = game::platform().scenes;
    if (!scenes.isPaused()) scenes.pause();
    state.exit_question_up = true;
    state.exit_questions.push_back(exit_desktop);
}

void showSwitchSceneLabel(const std::string& scene, double x, double y,
                          const std::string& cursor_key) {
    platform::Platform& p = game::platform();
    platform::Object* label = secondaryRoot(p).child("switch_scene_label_" + scene);
    if (!label) return;
    double offset = cursor_key.starts_with("walk_s") ? -30 : 0;
    if (usesGameCursor()) offset *= 2.5;
    label->setPosition(x - label->w() / 2, y + offset - label->h());
    label->set("visible", true);
}

void hideSwitchSceneLabel(const std::string& scene) {
    platform::Platform& p = game::platform();
    if (platform::Object* label = secondaryRoot(p).child("switch_scene_label_" + scene))
        label->set("visible", false);
}

}  // namespace ui::gameUI

namespace ui::gameUI {

State& state() {
    return game::current().state<State>();
}

}  // namespace ui::gameUI
