#pragma once
// The game's entry points that the platform calls: set-up, start, the frame and the scene
// lifecycle callbacks, with the scene-lock callbacks that the game's own lock observer
// raises.
//
// Start (ui_startup.cpp): setup sizes the root and picks the texture variants; init fixes
// the scene viewport, creates the fonts, registers the runtime modules in their fixed
// order ("listener", "cursor", "event_modul", "itemPickupAnimation", "zoomManager",
// "hopaHintSystem", "sparkles_modul"), configures the gameplay components, loads the
// player's profile, installs the frame function and adds the scene-lock observer.
// Frame (ui_frame.cpp): loading screen, modules, the onUpdate list, play time, the scene's
// own update, the network-time check, the diagnostics hook and the pointer-moved test.
//
// Decisions:
// - A profile that fails to load on a run that is not the first is moved aside as a kept
//   backup (Profiles::retire), not deleted: the player still sees it gone, the next start
//   counts as a first run and the box "ui.PROFILE_CORRUPTED_TEXT" shows on the next frame,
//   but the files stay for a mend by hand. The settings are saved at once.
// - No profile named in the settings is nothing to load, not a failure.
// - The diagnostics hook is empty unless an outside harness installs one.
// - The current scene's callback lists are emptied when a scene activates.
// - Scene lifecycle (ui_scene_callbacks.cpp, ui_tutorial_offer.cpp): the scene roots are
//   scene layers of the tree, so a reset keeps them and clears only what the scene built in
//   them. Writes of `resume_scene`, `visited_scenes` and the tutorial flags are direct:
//   they rebuild nothing. The tutorial offer waits in one system update event,
//   "tutorial_question_wait_event"; while it waits no second one is added, so one question
//   is queued however many scene changes come before the scene settles.
// - A scene change made while paused raises the warning banner (ui::debugCritical) when
//   the window has focus.

#include <functional>
#include <optional>
#include <string>

#include "platform/geometry.h"
#include "platform/value.h"

namespace platform {
class Platform;
}

namespace ui {

// Module state of start-up and the frame (held by the Game).
struct State {
    bool frame_installed = false;                 // init has installed the frame function
    double time_counter = 0;                      // seconds of play not yet counted
    std::optional<platform::Point> last_pointer;  // absent at start
    // An outside diagnostics harness may install its frame hook here; the game never does.
    std::function<void(double timeDelta)> diagnostics_update;
    platform::Value update_param;       // {timeDelta} for onUpdate, reused every frame
    platform::Value global_time_param;  // {timeDelta} for onUpdateGlobalTime
};
// The interface state of the running game.
State& state();

// Gives the platform the key, pointer, input-mode, window, focus and close callbacks
// (key_callbacks.h, input_callbacks.h).
void installInputCallbacks(platform::Platform& platform);

// --- Start and frame ---
void setup();                    // once, before init
void init();                     // once, before the first frame: the start sequence
void update(double timeDelta);   // the platform's frame call: _update once init installed it
void _update(double timeDelta);  // the frame function
void setupRootObject(double w, double h);  // root 1024 high, 4/3 to 16/9 as wide, scaled
void setupVantrelViewport();               // the scene viewport 1820 x 1024
void initModules();                        // the runtime modules in their order
void updateElapsedTime(double timeDelta);  // play time into `play_time`
void updateGlobalTime();                   // the network-time check

// --- Scene lifecycle (full scene names) ---
// The update event that waits to ask "ui.TUTORIAL_QUESTION".
inline constexpr const char* kTutorialQuestionEvent = "tutorial_question_wait_event";

void OnSceneTransitionBegan(const std::string& new_scene, const std::string& prev_scene);
void OnSceneChanging(const std::string& new_scene, const std::string& prev_scene);
void OnSceneActivating(const std::string& new_scene);
void OnSceneActivated(const std::string& new_scene);
void OnSceneChanged(const std::string& new_scene, const std::string& prev_scene);
void OnSceneTransitionEnded();  // the modules get no broadcast of it
void OnSceneResetting();
void OnSceneReset();
// Raised only by the scene-lock observer: the modules' hooks, then ui's list, then the
// current scene's own list.
void OnSceneLocked();
void OnSceneUnlocked();
void OnDebugSlotLoad();  // the hook for a debug save slot: nothing
// The two scene roots of the current scene under its root_object (the platform's scene
// root): "primary_scene_root" (ImageBox, z-order 1, the scene's picture when its chapter
// has one) becomes root_object, "secondary_scene_root" (Container, z-order 100, hit test
// off) secondary_root_object, and the platform's root parent_root_object.
void createSecondaryRootObject();
// The text before the first dot, or the whole name without one.
std::string chapterPart(const std::string& full_name);
// The chapter of a full name; "" without a dot, for "menu." names and ".HOG"/".Fennock".
std::string getFilteredChapterName(const std::string& s);
// The tutorial step of the changed callback: in a chapter scene (not
// "prologue.IntroVideo") with the tutorial enabled, not complete and not running, start it
// when the player opted in, else wait to ask.
void onSceneChangedConfig(const std::string& new_scene, const std::string& prev_scene);
// Sets `tutorial_opted_in` and runs a tutorial instance with the idiom's step list.
void startTutorial();

}  // namespace ui
