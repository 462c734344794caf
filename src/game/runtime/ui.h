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

#include <functional>
#include <optional>
#include <string>

#include "platform/geometry.h"
#include "platform/value.h"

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
    platform::Args scene_update_args;   // the frame time for the scene's update hook
};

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

}  // namespace ui
