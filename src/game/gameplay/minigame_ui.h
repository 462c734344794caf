#pragma once
// The minigame frame `ui.minigameUI`: the bar of every puzzle scene, in place of the
// inventory bar: back, a skip that must first charge, reset, menu, journal and map buttons,
// the puzzle's progress and its one-line description. It counts the solved and skipped
// minigames into the statistics and raises `onMinigameSolved` / `onMinigameSkipped` of
// the events.
//
// A puzzle scene hands its hooks to create() from its entry point, at every build. The
// first create of a visit builds a frame instance; a reset's create only removes the
// inventory bar again and zooms the view out, the instance (its charge, shown progress and
// counting guards) goes on. Every scene change ends the instance.
//
// Decisions:
// - The hooks are a typed record; a missing required one is refused when the instance is
//   built ("function OnBack must be defined in a minigame!"), and the record given at that
//   build serves the whole instance.
// - OnMinigameReset answers whether the puzzle restarted in place; false (or no hook)
//   reloads the scene with a fade of 1 s.

#include <functional>
#include <optional>
#include <string>

#include "game/core/listener.h"
#include "game/foundation/objects/sliding_pane.h"
#include "game/runtime/game_helpers.h"
#include "platform/object_ref.h"

namespace platform {
class Object;
}

namespace ui::minigameUI {

struct MinigameSceneHooks {
    std::function<void()> OnBack = {};              // required
    std::function<void()> OnSkip = {};              // required
    std::function<double()> OnUpdateProgress = {};  // required: 0 .. 1 (more counts as 1)
    std::function<bool()> OnMinigameReset = {};     // optional
};

inline constexpr double kProgressPollSeconds = 0.1;
inline constexpr double kProgressEasePerSecond = 0.5;  // a full bar takes 2 s
inline constexpr const char* kLayout = "ui/minigameUI.layout";
inline constexpr const char* kVerticalLayout = "ui/minigameUI.vertical.layout";

// The skip charge time in seconds by `hint_skip_speed` (1, 2, 3), and in debug.
double SKIP_FILL_TIME(const std::string& selector);

// Module state (held by the Game).
struct State {
    platform::ObjectRef root;  // "minigameUI_layout_container"; empty while no frame stands
    platform::ObjectRef wnd;
    game::LayoutGetter obj;
    platform::ObjectRef pane;
    double pane_normal_y = 0;
    platform::ObjectRef minigameDescLabel;
    std::string currentScene;
    MinigameSceneHooks hooks;
    SlidingPane slide;  // the pane's slides
    listener::Token on_changing = 0, on_transition = 0, on_update = 0;
    int instance = 0;  // counts the frame instances built

    // --- One frame instance ---
    double progress_update_timer = 999;
    double progress_update_last_known_value = 0;
    double skip_fill_timer = 0;
    std::string skip_charge_status = "undefined";  // "filling", "full"
    double last_minigame_progress = 0;
    std::optional<std::string> last_skipped_minigame_scene;
    std::optional<std::string> last_solved_minigame_scene;
};
State& state();

// --- The frame ---
void create(MinigameSceneHooks hooks);
void show();
void hide(bool immediate = false);
void destroy();
// destroy, then create with the hooks of the instance that stood.
void resetUI();
bool isActive();  // the root stands
// The frame's root and pane; none while no frame stands.
platform::Object* getRoot();
platform::ObjectRef pane();
void update(double timeDelta);

// --- Skip charge ---
bool isSkipCharged();
void onSkipCharged();
void dischargeSkip();
double getSkipFillDuration();

// --- Texts ---
std::string determineActiveMinigameTextKey();
void setDescLabelTextKey(const std::string& text_key);
std::string getMinigameUiTexturePrefix();

// --- Controls (minigame_ui_controls.cpp) ---
void onMinigameBack();
void onMinigameSkip();
void onButtonResetMinigame();
void onButtonMenu();
void onButtonJournal();
void onButtonMap();
// The counting when a transition to another scene begins.
void onSceneTransitionBegan(const std::string& new_scene);
// The skip meter's charge, one frame that is neither paused nor in a transition.
void updateSkipCharge(double timeDelta);

}  // namespace ui::minigameUI
