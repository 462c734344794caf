#include "game/gameplay/hopa_ui.h"

#include "game/foundation/listener.h"
#include "game/frontend/message_box.h"
#include "game/game.h"
#include "game/runtime/ui_predicates.h"

namespace ui::hopaUI {

void init() {
    Game& game = game::current();
    State& state = game.hopaUI();
    game.platform().variables.removeListener(state.items_listener);
    state.items_listener = game.platform().variables.addListener(
        "items", [](const std::string&, const platform::Value&) {
            game::current().hopaUI().refresh_pane = true;
        });
    for (const char* list : {"onDiaryEntryAdded", "onHintExecuted"})
        listener::register_(
            listener::eventLists(), list, [](const platform::Value&) { return platform::Value(); },
            {.functionName = std::string("hopaUI.") + list, .key = std::string("hopaUI.") + list});
}

bool isActive() {
    return game::current().hopaUI().active || root();
}

bool isVisible() {
    const State& state = game::current().hopaUI();
    return state.active && state.visible;
}

void hide(bool) {
    State& state = game::current().hopaUI();
    state.hidden = true;
    state.visible = false;
}

void show() {
    State& state = game::current().hopaUI();
    state.hidden = false;
    if (!state.active) return;
    state.visible = true;
    ++state.shows;
}

void destroy() {
    State& state = game::current().hopaUI();
    state.active = false;
    state.visible = false;
}

void onHint() {
    ++game::current().hopaUI().hints;
}

void addItem(const std::string& item) {
    game::current().platform().sounds.play("ui.item_found_generic");
    ui::MessageBoxParams box;
    box.type = "hopaItem";
    box.text_key = "ui.obj_" + item;
    box.close_callback = [item] { game::current().platform().inventory.add(item); };
    ui::messageBox(std::move(box));
}

std::string getHopaUiTexturePrefix() {
    return isMobile() ? "ui.hopauimobile/" : "ui.hopaui/";
}

platform::ObjectRef root() {
    return game::current().platform().tree.findRef("ui.hopaUI_layout_container");
}

}  // namespace ui::hopaUI
