/*
 * Passes the questions and requests of the lower floors to functions that the interface parts have
 * stored in one shared record, reached through answers(). Wrappers such as barStands() go through
 * ask(), which gives a default answer while an entry is empty, so their callers need no check of
 * their own. unanswered() reports which entries are still empty. Box and scene state take another
 * path: they are read straight from the game's platform.
 */
#include "game/core/ui_state.h"

#include <utility>

#include "game/core/game.h"

namespace ui_state {

namespace {

// The entry's answer; a default (nothing stands) for an entry no part filled in.
template <class R, class... Args, class... Given>
R ask(const std::function<R(Args...)>& entry, Given&&... args) {
    // Calling an empty std::function would throw std::bad_function_call. R() gives false for a
    // bool, null for a pointer and an empty string for a string, and it is also valid when R is
    // void.
    if (!entry) return R();
    // The given types are deduced apart from the entry's own parameter types, so a call may pass
    // anything that converts to them, and a string is forwarded by reference.
    return entry(std::forward<Given>(args)...);
}

}  // namespace

Answers& answers() {
    // A local static is built on the first call, so a registration that runs while the program
    // loads finds a finished record, whatever order the files initialise in.
    static Answers kAnswers;
    return kAnswers;
}

std::vector<std::string> unanswered() {
    const Answers& a = answers();
    // A std::function converts to true when it holds a target, so the flag beside a name tells
    // whether that entry was filled in.
    const std::pair<const char*, bool> entries[] = {
        {"bar_stands", bool(a.bar_stands)},
        {"bar_shown", bool(a.bar_shown)},
        {"bar_root", bool(a.bar_root)},
        {"bar_inventory_pane", bool(a.bar_inventory_pane)},
        {"hide_bar", bool(a.hide_bar)},
        {"destroy_bar", bool(a.destroy_bar)},
        {"add_item", bool(a.add_item)},
        {"minigame_frame_stands", bool(a.minigame_frame_stands)},
        {"minigame_frame_root", bool(a.minigame_frame_root)},
        {"minigame_frame_pane", bool(a.minigame_frame_pane)},
        {"journal_open", bool(a.journal_open)},
        {"open_journal", bool(a.open_journal)},
        {"tutorial_modal", bool(a.tutorial_modal)},
        {"stop_tutorial", bool(a.stop_tutorial)},
        {"cancel_hint_animation", bool(a.cancel_hint_animation)},
        {"stop_auto_guided_hint", bool(a.stop_auto_guided_hint)},
        {"guided_hint_arrow", bool(a.guided_hint_arrow)},
        {"guided_hint_item_arrow", bool(a.guided_hint_item_arrow)},
        {"disable_higher_tier_achievements", bool(a.disable_higher_tier_achievements)},
        {"close_combiner", bool(a.close_combiner)},
        {"found_item", bool(a.found_item)},
        {"show_walk_label", bool(a.show_walk_label)},
        {"hide_walk_label", bool(a.hide_walk_label)},
    };
    // Every entry is a std::function of one size: an entry added to the record and not to
    // this list stops the build here.
    static_assert(
        sizeof(entries) / sizeof(entries[0]) * sizeof(std::function<void()>) == sizeof(Answers),
        "every entry of ui_state::Answers is listed here");
    // An empty result means that every entry has a function.
    std::vector<std::string> names;
    for (const auto& [name, answered] : entries)
        if (!answered) names.push_back(name);
    return names;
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
    // Tests the entry here instead of through ask(), with the same outcome: an empty entry opens
    // nothing.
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
    // Both conditions must hold: an unlocked scene that is still in a transition does not count as
    // interactable.
    const platform::SceneManager& scenes = game::platform().scenes;
    return !scenes.isLocked() && !scenes.inTransition();
}

}  // namespace ui_state
