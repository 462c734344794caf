#pragma once
// What the game asks of the device it runs on.

namespace game {

// The setting `low_end_device` is 1; else on "ios" a 32-bit build; else a device memory of
// at most 512 MB.
bool isLowEndDevice();

}  // namespace game
