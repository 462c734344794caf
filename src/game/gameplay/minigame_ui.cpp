#include "game/gameplay/minigame_ui.h"

#include "game/core/game.h"

namespace ui::minigameUI {

bool isActive() {
    return ui::minigameUI::state().active;
}

void destroy() {
    ui::minigameUI::state().active = false;
}

platform::Object* getRoot() {
    return nullptr;
}

}  // namespace ui::minigameUI

namespace ui::minigameUI {

State& state() {
    return game::current().state<State>();
}

}  // namespace ui::minigameUI
