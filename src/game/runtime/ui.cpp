/*
 * Ignores the platform's frame calls until the frame function is installed.
 */
#include "game/runtime/ui.h"

#include "game/game.h"

namespace ui {

void update(double timeDelta) {
    if (game::current().ui().frame_installed) _update(timeDelta);
}

}  // namespace ui
