#include "game/runtime/input_callbacks.h"

#include "game/game.h"

namespace ui {

bool isFocused() {
    return game::current().platform().focused();
}

void OnPointerMoved_manual() {}

}  // namespace ui
