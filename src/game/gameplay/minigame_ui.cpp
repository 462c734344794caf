#include "game/gameplay/minigame_ui.h"

namespace ui::minigameUI {

bool isActive() {
    return false;
}

platform::Object* getRoot() {
    return nullptr;
}

}  // namespace ui::minigameUI
