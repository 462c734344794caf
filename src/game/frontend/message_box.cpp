#include "game/frontend/message_box.h"

#include <algorithm>

#include "game/core/game.h"

namespace ui {

namespace {

constexpr const char* kCloseButton = "message_box_close";

// The place in `open` of the active box; open.size() when none.
std::size_t activeSlot(const MessageBoxState& state) {
    std::size_t best = state.open.size();
    for (std::size_t i = 0; i < state.open.size(); ++i)
        if (best == state.open.size() || *state.open[i].priority > *state.open[best].priority)
            best = i;
    return best;
}

const MessageBoxParams* activeBox() {
    const MessageBoxState& state = ui::messageBoxState();
    const std::size_t slot = activeSlot(state);
    return slot == state.open.size() ? nullptr : &state.open[slot];
}

// The stand-in's face of the active box: one button on the interface root.
void showActive() {
    platform::Platform& p = game::platform();
    if (platform::Object* old = p.tree.find(std::string("ui.") + kCloseButton)) old->destroy();
    const MessageBoxParams* active = activeBox();
    if (!active) return;
    platform::Object& root = p.tree.root();
    platform::Object& button = p.tree.create("TextImageButton", root,
                                             platform::Table{{"name", kCloseButton},
                                                             {"text_key", active->text_key},
                                                             {"w", 300},
                                                             {"h", 80},
                                                             {"x", (root.w() - 300) / 2},
                                                             {"y", (root.h() - 80) / 2},
                                                             {"z_order", 5000}});
    button.bind("Click", [](platform::Object&, const platform::Args&) { closeActiveMessageBox(); });
}

}  // namespace

void messageBox(MessageBoxParams params) {
    MessageBoxState& state = ui::messageBoxState();
    if (!params.priority) {
        double top = 0;
        for (const MessageBoxParams& asked : state.asked) top = std::max(top, *asked.priority);
        params.priority = top + 1;
    }
    state.asked.push_back(params);
    state.open.push_back(std::move(params));
    showActive();
}

bool isMessageBoxActive() {
    return !ui::messageBoxState().open.empty();
}

std::string activeMessageBoxType() {
    const MessageBoxParams* active = activeBox();
    return active ? active->type : std::string();
}

void closeActiveMessageBox() {
    MessageBoxState& state = ui::messageBoxState();
    const std::size_t slot = activeSlot(state);
    if (slot == state.open.size()) return;
    MessageBoxParams closed = std::move(state.open[slot]);
    state.open.erase(state.open.begin() + static_cast<std::ptrdiff_t>(slot));
    showActive();
    if (closed.close_callback) closed.close_callback();
}

void cancelActiveMessageBox() {
    MessageBoxState& state = ui::messageBoxState();
    if (state.open.empty()) return;
    game::platform().sounds.play("ui.defaultMsgBoxButton");
    ++state.cancelled;
    closeActiveMessageBox();
}

}  // namespace ui

namespace ui {

MessageBoxState& messageBoxState() {
    return game::current().state<MessageBoxState>();
}

}  // namespace ui
