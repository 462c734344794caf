#pragma once
// A look at another scene for a while: the game shows `switch_scene`, then comes back.
//
// The system's interface bars are hidden for the look and shown again afterwards when the
// device lets them; a timed safe lock covers the look and both fades. While the look lasts,
// `resume_scene` keeps naming the scene to come back to, so a save during it resumes there.
// A look cut short by the main menu does not switch back.

#include <optional>
#include <string>

// Switches to switch_scene with a fade of swap_duration (default 2 seconds) and after
// `duration` seconds back to return_scene (default: the current scene) with the same fade,
// through the system event "scene_preview_event".
void scenePreview(const std::string& switch_scene, double duration,
                  std::optional<double> swap_duration = {}, std::string return_scene = {});
