#include "game/core/ui_state.h"

#include "game/core/game.h"

namespace ui_state {

namespace {

// The entry's answer; a default (nothing stands) for an entry no part filled in.
template <class R, class... Args, class... Given>
R ask(const std::function<R(Args...)>& entry, Given&&... args) {
    if (!entry) return R();
    return entry(std::forward<Given>(args)...);
}

}  // namespace

Answers& answers() {
    static Answers kAnswers;
    return kAnswers;
}

bool barStands() {
    return ask(answers().bar_stands);
}

bool barShown() {
    return ask(answers().bar_shown);
}

platform::ObjectRef barRoot() {
    return ask(answers().bar_root);
}

platform::ObjectRef barInventoryPane() {
    return ask(answers().bar_inventory_pane);
}

void hideBar(bool immediate) {
    ask(answers().hide_bar, immediate);
}

void destroyBar() {
    ask(answers().destroy_bar);
}

void addItem(const std::string& item) {
    ask(answers().add_item, item);
}

bool minigameFrameStands() {
    return ask(answers().minigame_frame_stands);
}

platform::Object* minigameFrameRoot() {
    return ask(answers().minigame_frame_root);
}

platform::ObjectRef minigameFramePane() {
    return ask(answers().minigame_frame_pane);
}

bool journalOpen() {
    return ask(answers().journal_open);
}

void openJournal(platform::Object& parent, const std::string& category) {
    if (answers().open_journal) answers().open_journal(parent, category);
}

bool tutorialModal() {
    return ask(answers().tutorial_modal);
}

void stopTutorial() {
    ask(answers().stop_tutorial);
}

void cancelHintAnimation() {
    ask(answers().cancel_hint_animation);
}

void stopAutoGuidedHint() {
    ask(answers().stop_auto_guided_hint);
}

platform::ObjectRef guidedHintArrow() {
    return ask(answers().guided_hint_arrow);
}

platform::ObjectRef guidedHintItemArrow() {
    return ask(answers().guided_hint_item_arrow);
}

void closeCombiner() {
    ask(answers().close_combiner);
}

void disableHigherTierAchievements() {
    ask(answers().disable_higher_tier_achievements);
}

void foundItem(const platform::Value& found, const std::string& anim_type) {
    ask(answers().found_item, found, anim_type);
}

void showWalkLabel(const std::string& scene, double x, double y, const std::string& key) {
    ask(answers().show_walk_label, scene, x, y, key);
}

void hideWalkLabel(const std::string& scene) {
    ask(answers().hide_walk_label, scene);
}

bool boxStands() {
    return game::platform().boxes.isActive();
}

std::string boxType() {
    return game::platform().boxes.activeType();
}

bool sceneInteractable() {
    const platform::SceneManager& scenes = game::platform().scenes;
    return !scenes.isLocked() && !scenes.inTransition();
}

}  // namespace ui_state
