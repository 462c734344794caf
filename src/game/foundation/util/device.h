#pragma once
// What the game asks of the platform and the device it runs on: the platform's name and
// the input mode (both forced by the setting `debug_force_platform` when set), whether the
// device or computer is a weak one, and the achievements posted; the interface's idiom
// (mobile, tablet, the game's own cursor), its orientation and the screen's safe-area insets.
//
// Decisions:
// - Insets come from the platform's window (Device::screenInsets, pixels) on "ios" and
//   "android" and are cached for the run once measured; the fixed notch insets of the
//   mobile idiom with the setting `iphonex` 1 are not cached.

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

namespace ui {

// How far the screen's safe area lies inside each edge, in interface units.
struct ScreenOffsets {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const ScreenOffsets&) const = default;
};

// Module state (held by the Game).
struct DeviceState {
    bool offsets_cached = false;
    ScreenOffsets offsets;  // the scaled insets once measured on a phone or tablet platform
    bool is_vertical = false;
    bool is_vertical_known = false;
};
// The insets cache of the running game.
DeviceState& deviceState();

inline constexpr ScreenOffsets kNotchInsets{120, 0, 120, 45};

bool isMobile();        // the UI idiom is "mobile"
bool usesGameCursor();  // the setting "game_cursor" is 1: the game draws its own cursor
bool isTablet();        // the UI idiom is "tablet"
bool isVertical();      // the interface is laid out vertically: never in this game
ScreenOffsets getScreenUIOffsets();

namespace hopaUI {
// The folder of the bar's pictures: "ui.hopauimobile/" on the mobile UI idiom, "ui.hopaui/"
// on every other; the cursor and the zooms use them too.
std::string getHopaUiTexturePrefix();
}  // namespace hopaUI

}  // namespace ui
