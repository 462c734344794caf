#include "game/frontend/message_box.h"

#include <algorithm>

#include "game/game.h"

namespace ui {

void messageBox(MessageBoxParams params) {
    MessageBoxState& state = game::current().messageBoxes();
    if (!params.priority) {
        double top = 0;
        for (const MessageBoxParams& asked : state.asked) top = std::max(top, *asked.priority);
        params.priority = top + 1;
    }
    state.asked.push_back(std::move(params));
}

bool isMessageBoxActive() {
    return game::current().messageBoxes().active;
}

std::string getActiveMessageBoxType() {
    return game::current().messageBoxes().active_type;
}

}  // namespace ui
