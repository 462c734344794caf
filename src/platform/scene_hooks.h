#pragma once
// The fixed hooks and flags a scene offers the game, one typed field each. The platform
// only holds them: the game's runtime reads them and the scenes set them. They live as
// long as the scene's namespace: kept across a reset, fresh at every switch.

#include <functional>
#include <optional>

#include "platform/object_ref.h"

namespace platform {

struct SceneHooks {
    // OnEsc: called by the Esc cascade when nothing above the scene takes the key.
    std::function<void()> OnEsc;
    // OnKeyUp: a key released over the scene, by key code (a cut scene's own Esc handler).
    std::function<void(int keycode)> OnKeyUp;
    // OnFocusChanged: the window gained or lost focus, after the game's own handling.
    std::function<void(bool focused)> OnFocusChanged;
    // OnWindowSizeChanged: the new window size, after the root and cropping were redone.
    std::function<void(double w, double h)> OnWindowSizeChanged;
    // update: once a frame with the frame's time in seconds.
    std::function<void(double timeDelta)> update;

    // __disable_pause_menu: neither Esc nor a focus loss opens the pause menu.
    bool disable_pause_menu = false;
    // __disable_profile_sync: the profile is not saved while it is set.
    bool disable_profile_sync = false;
    // __minigame_ui: a picked-up item fades out over the minigame's panel.
    bool minigame_ui = false;
    // __poj_ui: leaving the scene asks for a confirming tap on an arrow (touch devices).
    bool poj_ui = false;
    // __maxZoomScale: how far the player may zoom into the scene; none: no zoom in.
    std::optional<double> max_zoom_scale;
    // __force_ho_hint: the hint points at this hidden object whatever else is open.
    ObjectRef force_ho_hint;
};

}  // namespace platform
