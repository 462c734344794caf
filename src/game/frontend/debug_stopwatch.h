#pragma once
// The developer's stopwatch ui.createDebugStopwatch: a draggable window "debug_stopwatch"
// on the interface root (full name "ui.debug_stopwatch", z-order 700) with Start/Stop,
// Lap and Reset, a close button and a lap list. It counts in the update event
// "debug_stopwatch_updateEvent", a system event that runs while the game is paused. The
// debug keys open and close it with F11 while the setting `debug_mode` is 1.
//
// Decisions:
// - force_position places the window's top-left corner (Reset builds the new window where
//   the old one stood).

#include <optional>
#include <string>

#include "platform/geometry.h"
#include "platform/object_ref.h"

namespace ui {

inline constexpr const char* kDebugStopwatch = "ui.debug_stopwatch";
inline constexpr const char* kStopwatchEvent = "debug_stopwatch_updateEvent";
inline constexpr double kStopwatchSize = 400;
inline constexpr int kStopwatchZOrder = 700;

// The open stopwatch (module state, held by the Game).
struct StopwatchState {
    platform::ObjectRef window, mainLabel, lapArea, lapLabel, startButton;
    double count = 0;  // seconds
    int run = 0;
};
StopwatchState& stopwatchState();

// With `toggle` and the window open, closes it with its animation; otherwise builds a new
// one (closing any old one at once first), at force_position or centred on the root.
// Without create_instantly it opens with a small growth and starts counting at once.
void createDebugStopwatch(bool toggle, bool create_instantly,
                          std::optional<platform::Point> force_position = std::nullopt);
// The stopwatch's buttons, as their clicks run them.
void stopwatchStartStop();
void stopwatchLap();
void stopwatchReset();
void closeDebugStopwatch(bool animated);
// Seconds as the stopwatch shows them: two decimals at most, halves going up, and at
// least one ("5.10", "12.0", "3.14").
std::string formatStopwatchTime(double seconds);

// The developer's colour mixer: a panel "debug_color_mixer" on the interface root whose
// red, green and blue bars tint the current scene's images, videos, hidden objects,
// particle systems and buttons. A second call replaces the panel.
platform::ObjectRef createDebugColorMixerPanel();

}  // namespace ui
