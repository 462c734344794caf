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
    state.queued.push_back(state.asked.size());
    state.asked.push_back(std::move(params));
}

namespace {

// The place in `queued` of the active box; queued.size() when none.
std::size_t activeSlot(const MessageBoxState& state) {
    std::size_t best = state.queued.size();
    for (std::size_t i = 0; i < state.queued.size(); ++i)
        if (best == state.queued.size() ||
            *state.asked[state.queued[i]].priority > *state.asked[state.queued[best]].priority)
            best = i;
    return best;
}

}  // namespace

std::string activeMessageBoxType() {
    const MessageBoxState& state = game::current().messageBoxes();
    const std::size_t slot = activeSlot(state);
    return slot == state.queued.size() ? std::string() : state.asked[state.queued[slot]].type;
}

void cancelActiveMessageBox() {
    MessageBoxState& state = game::current().messageBoxes();
    const std::size_t slot = activeSlot(state);
    if (slot == state.queued.size()) return;
    game::current().platform().sounds.play("ui.defaultMsgBoxButton");
    state.queued.erase(state.queued.begin() + static_cast<std::ptrdiff_t>(slot));
}

}  // namespace ui
