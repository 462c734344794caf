#include "game/gameplay/hopa_ui.h"

#include "game/foundation/listener.h"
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

std::string getHopaUiTexturePrefix() {
    return isMobile() ? "ui.hopauimobile/" : "ui.hopaui/";
}

bool isActive() {
    return game::current().hopaUI().root.exists();
}

platform::Object* getRoot() {
    return game::current().hopaUI().root.get();
}

bool isFullyVisible() {
    return isActive() && game::current().hopaUI().fully_visible;
}

}  // namespace ui::hopaUI
