#pragma once
// The one owner of all state of a run: the platform and every component's module state.
// Free functions of the game reach it through game::current(). One Game runs at a time:
// its construction makes it the current game and its destruction ends that; a test makes
// a fresh one for each case.

#include <string>

#include "game/core/event_manager.h"
#include "game/core/listener.h"
#include "game/core/module_manager.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/state/named_states.h"
#include "game/foundation/state/table_var.h"
#include "game/foundation/state/var_stash.h"
#include "game/foundation/util/functional.h"
#include "game/foundation/util/minigame_include.h"
#include "game/foundation/util/rand2.h"
#include "game/frontend/game_ui.h"
#include "game/frontend/message_box.h"
#include "game/gameplay/combiner.h"
#include "game/gameplay/hopa_tutorial.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/journal.h"
#include "game/gameplay/minigame_ui.h"
#include "game/runtime/cursor.h"
#include "game/runtime/cut_scene.h"
#include "game/runtime/dialogue_pane.h"
#include "game/runtime/dialogue_runner.h"
#include "game/runtime/game_helpers_inventory_items.h"
#include "game/runtime/input_callbacks.h"
#include "game/runtime/item_pickup_animation.h"
#include "game/runtime/notifications.h"
#include "game/runtime/say.h"
#include "game/runtime/sparkles.h"
#include "game/runtime/tooltips.h"
#include "game/runtime/ui.h"
#include "game/runtime/ui_predicates.h"
#include "game/runtime/zoom_manager.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/video_helpers.h"
#include "platform/platform.h"

class Game {
public:
    // Raises ScriptError "a game is already running" while another Game exists.
    explicit Game(const platform::PlatformConfig& config);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    platform::Platform& platform() { return platform_; }
    const platform::Platform& platform() const { return platform_; }

    // --- Module state of the components ---
    mmng::State& modules() { return modules_; }
    const mmng::State& modules() const { return modules_; }
    listener::State& listeners() { return listeners_; }
    event::State& events() { return events_; }
    ui::State& ui() { return ui_; }
    ui::MessageBoxState& messageBoxes() { return message_boxes_; }
    ui::hopaUI::State& hopaUI() { return hopa_ui_; }
    AnimationPresetsState& animationPresets() { return animation_presets_; }
    varstash::State& varStash() { return var_stash_; }                // the flat store's parse
    tablevar::State& tableVars() { return table_vars_; }              // table-variable registry
    util::Rand2State& rand2() { return rand2_; }                      // the seeded generator
    minigame::State& minigames() { return minigames_; }               // registered minigame code
    functional::State& functionalHelpers() { return functional_; }    // tap-storm flag
    ui::SayState& sayBar() { return say_; }                           // the comments said
    zoomManager::State& zoomManager() { return zoom_manager_; }       // the zoom force flag
    hopaTutorial::State& hopaTutorial() { return hopa_tutorial_; }    // the running tutorial
    named_states::State& namedStates() { return named_states_; }      // the chapters' steps
    ui::InputState& input() { return input_; }                        // the input mode
    ui::gameUI::State& gameUI() { return game_ui_; }                  // the pause menu
    ui::journal::State& journal() { return journal_; }                // the journal
    ui::map::State& map() { return map_; }                            // the chapter map
    ui::minigameUI::State& minigameUI() { return minigame_ui_; }      // the minigame frame
    combiner::State& combiner() { return combiner_; }                 // the item combiner
    video_helpers::State& videoHelpers() { return video_helpers_; }   // clips tracked
    cut_scene::State& cutScene() { return cut_scene_; }               // the cut scene
    dlg::State& dialogue() { return dialogue_; }                      // the running dialogue
    ui::dialogueUI::State& dialoguePane() { return dialogue_pane_; }  // its pane
    game::inventoryItems::State& inventoryItems() { return inventory_items_; }  // item hooks
    zoom_scene::State& zoomScenes() { return zoom_scenes_; }  // the open zoom scene
    cursor::State& cursorState() { return cursor_; }          // the cursor picture
    tooltips::State& tooltipState() { return tooltips_; }     // the attached tooltips
    itemPickupAnimation::State& pickupFlights() { return pickup_flights_; }  // running flights
    ui::notifications::State& notifications() { return notifications_; }     // the toasts
    whint::State& walkHints() { return walk_hints_; }                        // the walk icons
    ui::PredicatesState& predicates() { return predicates_; }                // the insets cache
    ui::RateMeState& rateMe() { return rate_me_; }  // where the box was shown

    // --- Wiring ---
    // Makes a scene module known to the platform's scene manager by its full name.
    void registerScene(const std::string& full_name, platform::SceneManager::SceneFactory factory);
    // Gives the platform the game's entry points: the declarations of the persisted
    // variables and the chapters' named states, then ui::setup, ui::init, ui::update, the
    // scene lifecycle callbacks of ui, and ui's key, pointer, window and focus callbacks.
    void installEntryPoints();

private:
    // Marks this Game current for its whole life: first member, so it is set before the
    // platform is made and cleared after everything else is gone.
    class CurrentScope {
    public:
        explicit CurrentScope(Game& game);
        ~CurrentScope();
        CurrentScope(const CurrentScope&) = delete;
        CurrentScope& operator=(const CurrentScope&) = delete;
    };

    CurrentScope current_;
    // Module state before the platform: scenes and closures that the platform destroys may
    // still reach the components while it goes.
    mmng::State modules_;
    listener::State listeners_;
    event::State events_;
    ui::State ui_;
    ui::MessageBoxState message_boxes_;
    ui::hopaUI::State hopa_ui_;
    AnimationPresetsState animation_presets_;
    varstash::State var_stash_;
    tablevar::State table_vars_;
    util::Rand2State rand2_;
    minigame::State minigames_;
    functional::State functional_;
    ui::SayState say_;
    zoomManager::State zoom_manager_;
    hopaTutorial::State hopa_tutorial_;
    named_states::State named_states_;
    ui::InputState input_;
    ui::gameUI::State game_ui_;
    ui::journal::State journal_;
    ui::map::State map_;
    ui::minigameUI::State minigame_ui_;
    combiner::State combiner_;
    video_helpers::State video_helpers_;
    cut_scene::State cut_scene_;
    dlg::State dialogue_;
    ui::dialogueUI::State dialogue_pane_;
    game::inventoryItems::State inventory_items_;
    zoom_scene::State zoom_scenes_;
    cursor::State cursor_;
    tooltips::State tooltips_;
    itemPickupAnimation::State pickup_flights_;
    ui::notifications::State notifications_;
    whint::State walk_hints_;
    ui::PredicatesState predicates_;
    ui::RateMeState rate_me_;
    platform::Platform platform_;
};

namespace game {

// The running game; raises ScriptError "no game is running" when there is none.
Game& current();

}  // namespace game
