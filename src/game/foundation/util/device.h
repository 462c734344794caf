#pragma once
// What the game asks of the platform and the device it runs on: the platform's name and
// the input mode (both forced by the setting `debug_force_platform` when set), whether the
// device or computer is a weak one, and the achievements posted.

#include <string>
#include <vector>

#include "platform/value.h"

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

// The platform name (`debug_force_platform` when set) is one of the names.
bool currentPlatformIs(const std::vector<std::string>& names);
// The input mode; "touch" when `debug_force_platform` forces "ios" or "android".
std::string getWrappedInputMode();
// Fewer than 2 cores, textures under 2000, a display under 1280 x 800.
bool runningOnLowEndComputer();
// The thresholds: {cpuCores = 2, maxTextureSize = 2000, displayResolution = {x, y}}.
platform::Table lowEndThresholds();
// On "mobile": the root's on-screen width plus height is 800 or less.
bool isMobileLowRes();
bool isAchievementPosted(const std::string& id);  // always false
