#pragma once
// Two aids that mark a scene's clickable places. Sparkles: a small star twinkles every few
// seconds over each action-map colour whose action has the cursor "look", while the
// persisted option `sparkles_enabled` is 1. Walk hints (`whint`): a pulsing walk icon over
// each colour whose action's cursor contains "walk"; the inventory bar creates and removes
// them while `walk_hints_enabled` is 1.
//
// Decisions:
// - Hotspots are typed records, so the namespace's non-action values that the walk skips
//   cannot occur among them.
// - Each twinkle first removes the animators of the twinkle before, so a sparkle carries
//   three animators at most however long the scene stays.
// - A sparkle's chain runs on scene delayed calls: it ends with the scene, as its sparkle
//   does.
// - An action map counts as rectangular for walk icons unless its `shape` is "ellipse".

#include <string>
#include <vector>

#include "platform/object_ref.h"

namespace platform {
class Object;
}

namespace sparkles {

inline constexpr const char* sparkle_image = "ui.ui/add_sparkle";
inline constexpr bool SPARKLES_ENABLED = true;  // the module's master switch
inline constexpr double SPARKLE_SIZE = 26;

// Makes a hidden sparkle visible; the seconds until its next twinkle, 4 to 5.5.
double getSparkleDelay(platform::Object& sparkle);
// Creates the missing sparkles of the current scene (see the top).
void updateSparkleSystem();
// One twinkle of the sparkle of that full name, then the next one scheduled.
void animateSparkle(const std::string& obj_name, bool force = false);
// The module's scene hooks: sparkles outside menus and "HOG" scenes, while the bar is up.
void onSceneChangedSparkles(const std::string& new_scene, const std::string& prev_scene);
void onSceneResetSparkles();
// Registers the module "sparkles_modul" with the module manager.
void init();

}  // namespace sparkles

namespace whint {

inline constexpr double HINT_ICON_SCALE = 0.5;
inline constexpr double HINT_ICON_ALPHA = 220;

// Module state (held by the Game).
struct State {
    std::vector<platform::ObjectRef> icons;  // in creation order
};
// The walk icons of the running game.
State& state();

// Replaces the walk icons by new ones; `immediate`: without the appear animation.
void createWalkHints(bool immediate = false);
// Removes the walk icons; `immediate`: at once, else they fade and shrink first.
void destroyWalkHints(bool immediate = false);

}  // namespace whint
