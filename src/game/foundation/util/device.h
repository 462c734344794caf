#pragma once
// What the game asks of the device it runs on.

namespace game {

// The setting `low_end_device` is 1; else on "ios" a 32-bit build; else a device memory of
// at most 512 MB.
bool isLowEndDevice();

// --- The system's interface bars (status and navigation bars over the game) ---
// Every helper that puts something alone on screen hides and shows them by this one rule:
// hidden at the start, shown again at the end only where the device lets them show.
void hideInterfaceBars();
void showInterfaceBarsWhereAllowed();

}  // namespace game
