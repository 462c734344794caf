#pragma once
// What the scene runtime and the boxes ask of the interface parts that stand above them
// (the inventory bar, the minigame frame, the journal, the tutorial, hints, the combiner and
// the walk labels) without including them: whether a part stands, and the few things they
// have it do. Each part fills in its own entries when the program loads (a registration in
// its own file), so every game has them from its first frame; an entry that no part filled
// in answers "nothing stands" and does nothing. Every program links the whole game library
// (hopa_game_whole in CMakeLists.txt), so no part's file, and no registration, is left out
// for want of a call into it. Whether a box stands and whether the scene is interactable
// the platform knows itself.

#include <functional>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/object_ref.h"
#include "platform/value.h"

namespace ui_state {

struct Answers {
    // The inventory bar (gameplay/hopa_ui).
    std::function<bool()> bar_stands;
    std::function<bool()> bar_shown;  // standing, fully faded in and taking clicks
    std::function<platform::ObjectRef()> bar_root;
    std::function<platform::ObjectRef()> bar_inventory_pane;
    std::function<void(bool immediate)> hide_bar;
    std::function<void()> destroy_bar;
    std::function<void(const std::string& item)> add_item;  // into the inventory, with its box
    // The minigame frame (gameplay/minigame_ui).
    std::function<bool()> minigame_frame_stands;
    std::function<platform::Object*()> minigame_frame_root;
    std::function<platform::ObjectRef()> minigame_frame_pane;
    // The journal (gameplay/journal).
    std::function<bool()> journal_open;
    std::function<void(platform::Object& parent, const std::string& category)> open_journal;
    // The tutorial (gameplay/hopa_tutorial).
    std::function<bool()> tutorial_modal;
    std::function<void()> stop_tutorial;
    // Hints (gameplay/hint_system, hint_guided).
    std::function<void()> cancel_hint_animation;
    std::function<void()> stop_auto_guided_hint;
    std::function<platform::ObjectRef()> guided_hint_arrow;
    std::function<platform::ObjectRef()> guided_hint_item_arrow;
    // Achievements (gameplay/achievements), which a harder difficulty closes.
    std::function<void()> disable_higher_tier_achievements;
    // The combiner (gameplay/combiner).
    std::function<void()> close_combiner;
    // The item pickup flight (gameplay/item_pickup_animation).
    std::function<void(const platform::Value& found, const std::string& anim_type)> found_item;
    // The walk labels (frontend/switch_scene_label).
    std::function<void(const std::string& scene, double x, double y, const std::string& key)>
        show_walk_label;
    std::function<void(const std::string& scene)> hide_walk_label;
};
// The entries the parts filled in; for the parts to fill in, not for their readers.
Answers& answers();
// The names of the entries that no part filled in, in the record's order.
std::vector<std::string> unanswered();

// --- Read by the lower floors ---
bool barStands();
bool barShown();
platform::ObjectRef barRoot();           // empty while no bar stands
platform::ObjectRef barInventoryPane();  // empty while no bar stands
void hideBar(bool immediate);
void destroyBar();
void addItem(const std::string& item);
bool minigameFrameStands();
platform::Object* minigameFrameRoot();  // null while no frame stands
platform::ObjectRef minigameFramePane();
bool journalOpen();
void openJournal(platform::Object& parent, const std::string& category);
bool tutorialModal();
void stopTutorial();
void cancelHintAnimation();
void stopAutoGuidedHint();
platform::ObjectRef guidedHintArrow();
platform::ObjectRef guidedHintItemArrow();
void closeCombiner();
void disableHigherTierAchievements();
void foundItem(const platform::Value& found, const std::string& anim_type);
void showWalkLabel(const std::string& scene, double x, double y, const std::string& key);
void hideWalkLabel(const std::string& scene);

// A box stands (the platform's box queue has an active box), and its type ("" for none).
bool boxStands();
std::string boxType();
// The scene is neither locked nor in a transition.
bool sceneInteractable();

}  // namespace ui_state
