/*
 * Combines the log's debug flag with a stored variable, read afresh each call.
 */
#include "game/core/debug_mode.h"

#include "game/core/game.h"

namespace game {

bool isDebugModeEnabled() {
    platform::Platform& p = platform();
    return p.log.debug() && p.variables.get("debugMode") == platform::Value(1);
}

}  // namespace game
