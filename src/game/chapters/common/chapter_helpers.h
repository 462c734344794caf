#pragma once
// Helpers that the scenes of several chapters share: a floating text that rises and fades
// over the scene, drop-in and drop-out animations, the removal of a tool once both its
// uses are done, and a watcher that makes a dog bark when its idle video passes a moment.
//
// Decisions:
// - floatingText's fade delay is 1 / speed - 0.5, at least 0: it depends on the drift's
//   speed alone, so any amplitude (0 included) fades at the same time; a speed of 0
//   raises ScriptError "floatingText: speed must not be 0".
// - The fade-outs are linear alpha animators with an explicit start: the floating text's
//   from 255 (a preset would start from the 0 the label has while it fades in), the
//   drop-out's from the object's alpha at the call.
// - The barker reads the clip's time from its `position` (seconds), or from
//   `time_position` on an object that is not a loaded clip, and its `playback_state`
//   ("playing", ...).
// - The flashlight overlay has a file of its own (flashlight_overlay.h); `dn` is the debug
//   banner's short name (runtime/debug_notification.h). There is no debug query
//   getState: no chapter defines its table or variable.

#include <optional>
#include <string>

#include "platform/object.h"
#include "platform/object_ref.h"

// --- Floating text ---
struct FloatingTextParams {
    std::string text_key{};          // required; the label is text_key + "_tmp_label"
    std::optional<double> x{}, y{};  // position of the label
    double w = 200, h = 75;          // size of the label
    double font_size = 0.75;         // font "default2x:" + this
    std::string text_color{"FFFFFF"};
    platform::Object* parent = nullptr;  // default: the current scene's root object
    double amplitude = -20;              // vertical drift
    double speed = 0.5;                  // of the drift
    std::optional<double> fade_delay{};  // default 1 / speed - 0.5, at least 0
    std::optional<double>
        destroy_delay{};  // given: no drift; destroyed this long after the fade-in
    bool unlock = false;  // unlock the scene at the end
    bool reset = false;   // then reset it
};
// Creates the label, fades it in, drifts and fades it out (or keeps it destroy_delay
// seconds), destroys it and unlocks or resets as asked. Returns the label.
platform::ObjectRef floatingText(const FloatingTextParams& params);

// --- Drop-in and drop-out ---
struct DropParams {
    double amplitude = 0.25;
    double speed = 4;               // ANIM_SPEED_VERY_FAST
    std::optional<double> angle{};  // degrees
};
// Shrinks from 1 + amplitude to 1 while fading in; turns into its angle when one is given.
void placeObjectOnScene(platform::Object& obj, const DropParams& params = {});
// Grows from its scale while fading out; turns on by the angle when one is given. The
// object stays.
void removeObjectFromScene(platform::Object& obj, const DropParams& params = {});

// --- Tools ---
// Removes pocket_knife, razor or screwdriver_2 from the inventory once both variables of
// its row are 1; any other item raises "removeItemIfNoLongerNeeded unhandled item: <item>".
void removeItemIfNoLongerNeeded(const std::string& item);

// --- Dog barker ---
// Plays `soundname` each time the idle video's time passes the window [start, start +
// range] while it plays and its tag is not "paused". Scene-scoped; ends when the scene
// changes or the video goes.
void attachDogBarker(const platform::ObjectRef& videoDogIdle, double bark_start_time,
                     double bark_start_time_range, const std::string& soundname = "dog_bark");
