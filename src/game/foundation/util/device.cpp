#include "game/foundation/util/device.h"

#include "game/core/game.h"

namespace game {

bool isLowEndDevice() {
    platform::Platform& p = platform();
    const platform::Value setting = p.settings.get("low_end_device");
    if (setting == platform::Value(1) || setting == platform::Value("1")) return true;
    if (p.device.platformName() == "ios") return p.device.is32Bit();
    return p.device.memoryMB() <= 512;
}

}  // namespace game
