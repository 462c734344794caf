#pragma once
// The game-wide tests of the `game` namespace that the runtime asks during start-up and
// every frame: the game-level debug mode and the low-end device. The rest of the
// namespace's helpers come with the components that call them.

namespace game {

// The persisted `debugMode` is 1 and the platform runs in its debug mode.
bool isDebugModeEnabled();
// The setting `low_end_device` is 1; else on "ios" a 32-bit build; else a device memory of
// at most 512 MB.
bool isLowEndDevice();

}  // namespace game
