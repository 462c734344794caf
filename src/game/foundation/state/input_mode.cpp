/*
 * Keeps the input mode in the running Game, not in a global.
 */
#include "game/foundation/state/input_mode.h"

#include "game/core/game.h"

namespace ui {

InputState& inputState() {
    return game::current().state<InputState>();
}

}  // namespace ui
