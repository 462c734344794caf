#include "game/runtime/game_helpers.h"

#include "game/game.h"

namespace game {

bool isDebugModeEnabled() {
    platform::Platform& p = current().platform();
    return p.log.debug() && p.variables.get("debugMode") == platform::Value(1);
}

bool isLowEndDevice() {
    platform::Platform& p = current().platform();
    const platform::Value setting = p.settings.get("low_end_device");
    if (setting == platform::Value(1) || setting == platform::Value("1")) return true;
    if (p.device.platformName() == "ios") return p.device.is32Bit();
    return p.device.memoryMB() <= 512;
}

}  // namespace game
