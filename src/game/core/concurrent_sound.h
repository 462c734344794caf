#pragma once
// Concurrent sounds: a sound that many things may start at once (a row of clicks, a
// pile of falling stones) plays at most `maximum` times within its play time. The window
// is the event "concurrent_fx_" + the sound's name, which counts the plays it let through
// in its params' user field `fx_current_active_sounds`.
//
// Decisions:
// - A sound the platform does not know has a play time of 0: its window closes at the next
//   frame.

#include <optional>
#include <string>

namespace event {

// Plays the sound unless `maximum` copies started within its play time; a window older
// than `overlap_delay` (absent: twice the sound's duration) starts anew.
void playConcurrentSound(const std::string& sound, int maximum = 1,
                         std::optional<double> overlap_delay = std::nullopt);

}  // namespace event
