/*
 * Logs a developer warning with its caller's place and can raise the same text; outside debug mode
 * it does neither, even with throwError set.
 */
#include "game/foundation/dev_log.h"

#include "game/game.h"
#include "platform/error.h"

void devWarn(const std::string& text, bool throwError, std::source_location where) {
    platform::Log& log = game::current().platform().log;
    if (!log.debug()) return;
    std::string line = text + " | (devWarn from \"" + where.file_name() + "\" line " +
                       std::to_string(where.line()) + ")";
    log.warning(line);
    if (throwError) throw platform::ScriptError(line);
}
