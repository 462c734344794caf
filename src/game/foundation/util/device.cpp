#include "game/foundation/util/device.h"

#include <algorithm>
#include <cmath>

#include "game/core/game.h"

namespace {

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
    if (!forced.isNil() && (forced.toString() == "ios" || forced.toString() == "android"))
        return "touch";
    return game::platform().pointer.inputMode();
}

bool runningOnLowEndComputer() {
    const platform::Device& d = game::platform().device;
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
    return std::floor(r.w() * r.scaleX() + r.h() * r.scaleY()) <= 800;
}

bool isAchievementPosted(const std::string&) {
    return false;
}
