#include "game/frontend/message_box.h"

#include <algorithm>

#include "game/game.h"

namespace ui {

namespace {

constexpr const char* kCloseButton = "message_box_close";

// The stand-in's face of the active box: one button on the interface root.
void showActive() {
    platform::Platform& p = game::current().platform();
    if (platform::Object* old = p.tree.find(std::string("ui.") + kCloseButton)) old->destroy();
    const std::vector<MessageBoxParams>& open = game::current().messageBoxes().open;
    if (open.empty()) return;
    platform::Object& root = p.tree.root();
    platform::Object& button = p.tree.create("TextImageButton", root,
                                             platform::Table{{"name", kCloseButton},
                                                             {"text_key", open.front().text_key},
                                                             {"w", 300},
                                                             {"h", 80},
                                                             {"x", (root.w() - 300) / 2},
                                                             {"y", (root.h() - 80) / 2},
                                                             {"z_order", 5000}});
    button.bind("Click", [](platform::Object&, const platform::Args&) { closeActiveMessageBox(); });
}

}  // namespace

void messageBox(MessageBoxParams params) {
    MessageBoxState& state = game::current().messageBoxes();
    if (!params.priority) {
        double top = 0;
        for (const MessageBoxParams& asked : state.asked) top = std::max(top, *asked.priority);
        params.priority = top + 1;
    }
    state.asked.push_back(params);
    state.open.push_back(std::move(params));
    if (state.open.size() == 1) showActive();
}

bool isMessageBoxActive() {
    return !game::current().messageBoxes().open.empty();
}

std::string activeMessageBoxType() {
    const std::vector<MessageBoxParams>& open = game::current().messageBoxes().open;
    return open.empty() ? "" : open.front().type;
}

void closeActiveMessageBox() {
    std::vector<MessageBoxParams>& open = game::current().messageBoxes().open;
    if (open.empty()) return;
    MessageBoxParams closed = std::move(open.front());
    open.erase(open.begin());
    showActive();
    if (closed.close_callback) closed.close_callback();
}

void cancelActiveMessageBox() {
    MessageBoxState& state = game::current().messageBoxes();
    if (state.open.empty()) return;
    game::current().platform().sounds.play("ui.defaultMsgBoxButton");
    ++state.cancelled;
    closeActiveMessageBox();
}

}  // namespace ui
