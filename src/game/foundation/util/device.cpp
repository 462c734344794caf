/*
 * Answers questions about the device by reading settings and platform objects afresh on nearly
 * every call. The exceptions are the measured insets and the orientation, which stay in
 * DeviceState once known. Insets take the longest path: pixels from the device are logged, scaled
 * to interface units, rounded, logged again and cached.
 */
#include "game/foundation/util/device.h"

#include <algorithm>
#include <cmath>

#include "game/core/game.h"

namespace {

// The forced name reaches currentPlatformIs through here; isLowEndDevice and getScreenUIOffsets
// ask the device itself, so forcing a platform doesn't change their answers.
std::string platformName() {
    platform::Value forced = game::platform().settings.get("debug_force_platform");
    if (!forced.isNil()) return forced.toString();
    return game::platform().device.platformName();
}

}  // namespace

namespace game {

bool isLowEndDevice() {
    platform::Platform& p = platform();
    const platform::Value setting = p.settings.get("low_end_device");
    // Accepts the setting as a number or as text. Any other value, 0 included, doesn't force "no"
    // but falls through to the hardware tests.
    if (setting == platform::Value(1) || setting == platform::Value("1")) return true;
    if (p.device.platformName() == "ios") return p.device.is32Bit();
    return p.device.memoryMB() <= 512;
}

void hideInterfaceBars() {
    platform().device.setInterfaceBarsHidden(true);
}

void showInterfaceBarsWhereAllowed() {
    platform::Device& device = platform().device;
    if (device.interfaceBarsMayShow()) device.setInterfaceBarsHidden(false);
}

}  // namespace game

bool currentPlatformIs(const std::vector<std::string>& names) {
    std::string name = platformName();
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string getWrappedInputMode() {
    platform::Value forced = game::platform().settings.get("debug_force_platform");
    // Forcing any other platform name leaves the pointer's real input mode in place.
    if (!forced.isNil() && (forced.toString() == "ios" || forced.toString() == "android"))
        return "touch";
    return game::platform().pointer.inputMode();
}

bool runningOnLowEndComputer() {
    const platform::Device& d = game::platform().device;
    // One failed limit is enough. The same numbers are written out again in lowEndThresholds, so
    // change both together.
    return d.cores() < 2 || d.maxTextureSize() < 2000 || d.displayWidth() < 1280 ||
           d.displayHeight() < 800;
}

platform::Table lowEndThresholds() {
    return platform::Table{{"cpuCores", 2},
                           {"maxTextureSize", 2000},
                           {"displayResolution", platform::tbl({{"x", 1280}, {"y", 800}})}};
}

bool isMobileLowRes() {
    if (game::platform().device.idiom() != "mobile") return false;
    const platform::Object& r = game::platform().tree.root();
    // The floor lets a sum just above 800 pass: 800.9 counts as 800, while 801 does not.
    return std::floor(r.w() * r.scaleX() + r.h() * r.scaleY()) <= 800;
}

bool isAchievementPosted(const std::string&) {
    return false;
}

namespace ui {

namespace {

// Half up: a fraction of 0.5 or more goes up.
double roundHalfUp(double n) {
    return std::floor(n + 0.5);
}

std::string insetsText(const char* what, const ScreenOffsets& o) {
    // The cast drops fractions, so the raw line may show less than the exact inset; the scaled
    // values are already whole.
    auto n = [](double v) { return std::to_string(static_cast<long long>(v)); };
    return std::string(what) + " UI offsets: left: " + n(o.left) + ", top: " + n(o.top) +
           ", right: " + n(o.right) + ", bottom: " + n(o.bottom);
}

ScreenOffsets measuredOffsets(platform::Platform& p) {
    const platform::Device::Insets& px = p.device.screenInsets();
    ScreenOffsets raw{px.left, px.top, px.right, px.bottom};
    p.log.info(insetsText("Screen", raw));
    // The interface is 1024 units high, and the one factor from the height serves all four sides.
    // A window 512 high gives 2, so an inset of 45 pixels becomes 90 units.
    double k = 1024 / p.windowHeight();
    ScreenOffsets scaled{roundHalfUp(raw.left * k), roundHalfUp(raw.top * k),
                         roundHalfUp(raw.right * k), roundHalfUp(raw.bottom * k)};
    p.log.info(insetsText("Scaled", scaled));
    return scaled;
}

}  // namespace

DeviceState& deviceState() {
    return game::current().state<DeviceState>();
}

bool isMobile() {
    return game::platform().device.idiom() == "mobile";
}

bool usesGameCursor() {
    return game::platform().settings.get("game_cursor").asNumber(0) == 1;
}

bool isTablet() {
    return game::platform().device.idiom() == "tablet";
}

bool isVertical() {
    DeviceState& s = deviceState();
    // A value already stored with is_vertical_known set is returned as it stands; otherwise the
    // first call settles it as false.
    if (!s.is_vertical_known) {
        s.is_vertical = false;
        s.is_vertical_known = true;
    }
    return s.is_vertical;
}

ScreenOffsets getScreenUIOffsets() {
    DeviceState& s = deviceState();
    // Later inset changes go unseen until offsets_cached is cleared.
    if (s.offsets_cached) return s.offsets;
    platform::Platform& p = game::platform();
    const std::string& name = p.device.platformName();
    if (name == "ios" || name == "android") {
        s.offsets = measuredOffsets(p);
        s.offsets_cached = true;
        return s.offsets;
    }
    platform::Value iphonex = p.settings.get("iphonex");
    // The setting must be a number here: the text "1" fails isNumber and gives zero insets.
    if (isMobile() && iphonex.isNumber() && iphonex.asNumber() == 1) return kNotchInsets;
    return {};
}

namespace hopaUI {

std::string getHopaUiTexturePrefix() {
    return isMobile() ? "ui.hopauimobile/" : "ui.hopaui/";
}

}  // namespace hopaUI

}  // namespace ui
