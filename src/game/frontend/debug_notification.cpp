/*
 * Both calls put a heading before the message and write it to the platform's log, one as info and
 * one as a warning; the parent and the hold time are ignored.
 */
#include "game/frontend/debug_notification.h"

#include "game/core/game.h"

namespace ui {

void debugNotification(const std::string& message, platform::Object*, std::optional<double>) {
    platform::Log& log = game::platform().log;
    if (log.debug()) log.info("//// Debug: " + message);
}

void debugCritical(const std::string& message, platform::Object*) {
    platform::Log& log = game::platform().log;
    if (log.debug()) log.warning("//// Warning: " + message);
}

}  // namespace ui
