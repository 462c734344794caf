#pragma once
// The pause menu and game interface `ui.gameUI`: what the scene actions ask of it so far.

#include <string>

namespace ui::gameUI {

// Prepares the hidden scene-name label of a scene of the current chapter: removes an object
// "switch_scene_label_" + scene if there is one, then makes on the scene's secondary root a
// hidden image of that name ("ui.ui/walk_rollover", hit testing off, z-order 1501) holding a
// centred label with the text of "ui.SCENE_NAME_" + the scene's name in upper case, in the
// font "default:1.2", the image widened to the text's width plus 50.
void createSwitchSceneLabel(const std::string& scene);
// Shows that label centred on the point (scene-root units) with its bottom edge there,
// 30 higher for a "walk_s..." cursor key (75 with the game's own cursor); nothing when the
// label does not exist.
void showSwitchSceneLabel(const std::string& scene, double x, double y,
                          const std::string& cursor_key);
// Hides that label when it exists.
void hideSwitchSceneLabel(const std::string& scene);

}  // namespace ui::gameUI
