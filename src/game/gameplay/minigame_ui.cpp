#include "game/gameplay/minigame_ui.h"

#include "game/game.h"

namespace ui::minigameUI {

bool isActive() {
    return game::current().minigameUI().active;
}

platform::Object* getRoot() {
    return nullptr;
}

}  // namespace ui::minigameUI
