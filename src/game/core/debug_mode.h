#pragma once
// Whether the game runs in its debug mode, for the developer lines and checks.

namespace game {

// The persisted `debugMode` is 1 and the platform runs in its debug mode.
bool isDebugModeEnabled();

}  // namespace game
