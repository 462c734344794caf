/*
 * Gives start-up an init to call; its body is empty.
 */
#include "game/runtime/notifications.h"

namespace ui::notifications {

void init() {}

}  // namespace ui::notifications
