#pragma once
// Animation presets: take one property of an object from its present value c to `dest`
// with one animator, and the two custom flicker animators.
//
// Forms (speed s, acceleration a, through the animator value offset + amplitude * f(phase)):
// - sin: "sine", a quarter period at speed s/4 from c by dest - c: dest after 1/s seconds,
//   easing into it.
// - lin: "linear", one period at speed s from c by dest - c: dest after 1/s seconds at an
//   even pace (mended: the quarter period and quarter speed of sin stopped a quarter of
//   the way).
// - cos: "sine" from phase 1/4 to 1/2 (timer 1/s) at speed s/4, offset dest, amplitude
//   c - dest: dest after 1/s seconds, starting slowly.
// - "2" forms: sin from rest with acceleration a/4: dest after sqrt(2/a) seconds.
// Each returns its animator; the brightness presets return red, green and blue.
//
// Flickers: an alpha animator whose value the platform asks of "alpha_flicker" or
// "soft_alpha_flicker" on every update. Their running states live in the Game, filed under
// the animator's scene key ("<before first dot>.<scene name>.<after first dot>"); a state
// of another scene is dropped at the next attach, and one whose key ends in "__retain"
// carries on when the scene's entry point attaches it again.

#include <array>
#include <functional>
#include <map>
#include <string>

#include "platform/object.h"
#include "platform/object_ref.h"
#include "platform/value.h"

// --- Presets: (object, dest, speed or acceleration, delay, name) ---
using Rgb = std::array<platform::ObjectRef, 3>;  // red, green, blue

platform::ObjectRef sinResizerW(platform::Object& o, double dest, double speed, double delay = 0,
                                const std::string& name = "");
platform::ObjectRef sinResizerH(platform::Object& o, double dest, double speed, double delay = 0,
                                const std::string& name = "");
platform::ObjectRef sinFader(platform::Object& o, double dest, double speed, double delay = 0,
                             const std::string& name = "");
platform::ObjectRef sinFader2(platform::Object& o, double dest, double acceleration,
                              double delay = 0, const std::string& name = "");
platform::ObjectRef sinRedChanger(platform::Object& o, double dest, double speed, double delay = 0,
                                  const std::string& name = "");
platform::ObjectRef sinGreenChanger(platform::Object& o, double dest, double speed,
                                    double delay = 0, const std::string& name = "");
platform::ObjectRef sinBlueChanger(platform::Object& o, double dest, double speed, double delay = 0,
                                   const std::string& name = "");
platform::ObjectRef sinRedChanger2(platform::Object& o, double dest, double acceleration,
                                   double delay = 0, const std::string& name = "");
platform::ObjectRef sinGreenChanger2(platform::Object& o, double dest, double acceleration,
                                     double delay = 0, const std::string& name = "");
platform::ObjectRef sinBlueChanger2(platform::Object& o, double dest, double acceleration,
                                    double delay = 0, const std::string& name = "");
// The three channels with the same dest, speed and delay, unnamed (the name is ignored).
Rgb sinBrightnessChanger(platform::Object& o, double dest, double speed, double delay = 0,
                         const std::string& name = "");
Rgb sinBrightnessChanger2(platform::Object& o, double dest, double acceleration, double delay = 0,
                          const std::string& name = "");

platform::ObjectRef linMoveX(platform::Object& o, double dest, double speed, double delay = 0,
                             const std::string& name = "");
platform::ObjectRef sinMoveX(platform::Object& o, double dest, double speed, double delay = 0,
                             const std::string& name = "");
platform::ObjectRef cosMoveX(platform::Object& o, double dest, double speed, double delay = 0,
                             const std::string& name = "");
platform::ObjectRef sinMoveX2(platform::Object& o, double dest, double acceleration,
                              double delay = 0, const std::string& name = "");
platform::ObjectRef linMoveY(platform::Object& o, double dest, double speed, double delay = 0,
                             const std::string& name = "");
platform::ObjectRef sinMoveY(platform::Object& o, double dest, double speed, double delay = 0,
                             const std::string& name = "");
platform::ObjectRef cosMoveY(platform::Object& o, double dest, double speed, double delay = 0,
                             const std::string& name = "");
platform::ObjectRef sinMoveY2(platform::Object& o, double dest, double acceleration,
                              double delay = 0, const std::string& name = "");

platform::ObjectRef sinScaleX(platform::Object& o, double dest, double speed, double delay = 0,
                              const std::string& name = "");
platform::ObjectRef cosScaleX(platform::Object& o, double dest, double speed, double delay = 0,
                              const std::string& name = "");
platform::ObjectRef sinScaleX2(platform::Object& o, double dest, double acceleration,
                               double delay = 0, const std::string& name = "");
platform::ObjectRef sinScaleY(platform::Object& o, double dest, double speed, double delay = 0,
                              const std::string& name = "");
platform::ObjectRef sinScaleY2(platform::Object& o, double dest, double acceleration,
                               double delay = 0, const std::string& name = "");

platform::ObjectRef linRotate(platform::Object& o, double dest, double speed, double delay = 0,
                              const std::string& name = "");
platform::ObjectRef sinRotate(platform::Object& o, double dest, double speed, double delay = 0,
                              const std::string& name = "");
platform::ObjectRef cosRotate(platform::Object& o, double dest, double speed, double delay = 0,
                              const std::string& name = "");
// Ends at dest within the turn the angle is in: c - (c mod 360) + dest (floored mod).
platform::ObjectRef sinRotate2(platform::Object& o, double dest, double acceleration,
                               double delay = 0, const std::string& name = "");
// Ends at dest itself.
platform::ObjectRef sinRotate2b(platform::Object& o, double dest, double acceleration,
                                double delay = 0, const std::string& name = "");

// --- Presets made when their delay ends ---
// Calls `make` with the object once `delay` seconds have passed on the clock its animators
// run on, unless the object is gone by then. A preset made there starts from what the
// object shows at that time; one called now with the delay starts from what it shows now,
// and jumps when something else moves the property meanwhile (a fade-out called while the
// fade-in runs starts from the fade-in's first value).
void whenDelayEnds(const platform::ObjectRef& object, double delay,
                   std::function<void(platform::Object&)> make);

// --- Custom animators ---
struct FlickerState {
    std::string location;  // full name of the scene it was made in
    double custom_offset = 0;
    double custom_amplitude = 0;
    double custom_speed = 0;
    double current_value = 0;
    double target_value = 0;
    bool count_down = false;
};
// By scene key; ordered so that runs are reproducible.
using FlickerStates = std::map<std::string, FlickerState>;

// The states of both value functions (held by the Game).
struct AnimationPresetsState {
    FlickerStates alpha_flicker;
    FlickerStates soft_alpha_flicker;
};
// The animation presets of the running game.
AnimationPresetsState& animationPresetsState();

// Entry 1 the object, `offset`, `amplitude`, `speed`, optional `name`, `delay`, `periods`:
// the alpha flickers between offset and offset + amplitude, set at once to its first value.
void attachAlphaFlicker(platform::Table& params);
// The same, each fall going all the way down to offset.
void attachSoftAlphaFlicker(platform::Table& params);
// Attaches the alpha animator named by the table's `custom_func` and files its state;
// returns the animator's full name.
std::string attachCustomAnimator(platform::Table& params, FlickerStates& states);
// Drops the states made in other scenes than the current one.
void cleanupOldAnimators(FlickerStates& states);
// The value functions: the alpha for an animator's full name (0 without a state). The time
// is not used: the value moves by custom_speed on each call, and not while paused.
double alpha_flicker(const std::string& full_name, double time);
double soft_alpha_flicker(const std::string& full_name, double time);
// Makes both value functions known to the platform by name.
void registerCustomAnimatorFunctions();
