#pragma once
// The timed colour overlay with a caption that chapters lay between two moments of the
// story: it fades in over the scene, the caption follows, and then the scene is switched
// or the caller is called back.
//
// Decisions:
// - An overlay colour that is not six hexadecimal digits raises ScriptError
//   "createSceneTransitionOverlay: overlay_color '<colour>' is not six hexadecimal digits"
//   before anything is made.
// - The overlay is returned, so that a caller may take it away early.

#include <functional>
#include <string>

#include "platform/object_ref.h"

namespace game {

struct SceneTransitionOverlayParams {
    std::string overlay_color = "000000";  // six hexadecimal digits
    double overlay_delay = 0;              // seconds before the overlay fades in
    std::string text_key{};                // the caption's text key
    std::string font = "default2x:1.5";
    std::string text_color = "white";
    double label_delay = 3;                   // seconds before the caption fades in
    std::string destination_scene{};          // "" : the current scene's full name at the call
    double fade_time = 2;                     // of that switch, seconds
    std::function<void()> return_callback{};  // called instead of the switch when given
    double return_delay = 2;  // seconds between the caption's full appearance and the end
};

// An ImageBox of the colour on the scene's root object (its size, z-order 600, alpha 0)
// with a bordered Label of the caption; zooms the scene view out at speed 0.5; fades both
// in; once the caption's animators have ended, after return_delay seconds (a scene delayed
// call) calls return_callback, else switches to destination_scene with fade_time.
platform::ObjectRef createSceneTransitionOverlay(SceneTransitionOverlayParams params);

}  // namespace game
