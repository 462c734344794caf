#pragma once
// Shaking the whole view (or one object) with a horizontal and a vertical sine mover, and
// putting it back exactly where it was. The update event "shakeViewport_cleanup" watches
// the shake; its name is the flag that one runs, so only one runs at a time.
//
// Parameters (one table): `amplitude` (a pair {horizontal, vertical}, or a number that
// shakes vertically only), `periods`, `speed` (all required), `acceleration` and `delay`
// (optional, for both movers) and `parent` (the object; default the viewport).
//
// The shake ends when every animator of the target has ended (not only the movers); the
// target then tweens back to where it began if it is off. A scene transition ends it at
// once, where it stands.

#include "platform/value.h"

namespace util {

inline constexpr const char* kShakeEvent = "shakeViewport_cleanup";

// A shake runs (its cleanup event exists).
bool isViewportShaking();
// Starts a shake; refused with a warning while one runs; ScriptError for a missing
// required parameter, before anything is attached.
void shakeViewport(const platform::Table& params);

}  // namespace util
