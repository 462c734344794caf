#pragma once
// The debug stopwatch window `ui.createDebugStopwatch`: what the debug keys call of it so
// far. The window's title, buttons and counting come with the front end's debug tools;
// until then it is an empty container "debug_stopwatch" under the interface root (full
// name "ui.debug_stopwatch"), so that toggling it can be seen.

#include <optional>

#include "platform/geometry.h"

namespace ui {

inline constexpr const char* kDebugStopwatch = "ui.debug_stopwatch";

// With `toggle` and the window open, closes it; otherwise (re)creates it at the forced
// position or centred in the interface root.
void createDebugStopwatch(bool toggle, bool create_instantly,
                          std::optional<platform::Point> force_position = std::nullopt);

}  // namespace ui
