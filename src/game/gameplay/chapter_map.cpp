#include "game/gameplay/chapter_map.h"

#include <string>

#include "game/core/game.h"
#include "platform/error.h"

namespace ui::map {

void open(platform::Object& parent) {
    State& state = ui::map::state();
    ++state.opens;
    state.opened = true;
    if (state.root) return;
    platform::ObjectTree& tree = game::platform().tree;
    platform::Object& root = tree.create(
        "Container", parent,
        platform::Table{{"name", "mapBase_container"}, {"w", parent.w()}, {"h", parent.h()}});
    platform::Object& button = tree.create("ImageButton", root,
                                           platform::Table{{"name", "mapBase_btn_close"},
                                                           {"image", "ui.map/btn_close"},
                                                           {"x", parent.w() - 160},
                                                           {"y", 40},
                                                           {"w", 100},
                                                           {"h", 100}});
    button.bind("Click", [](platform::Object&, const platform::Args&) { close(); });
    state.root = root.ref();
}

bool isOpened() {
    return ui::map::state().opened;
}

void close() {
    State& state = ui::map::state();
    if (!state.opened) return;
    state.opened = false;
    ++state.closes;
    if (state.root) state.root->destroy();
    state.root = {};
}

bool isMapInTransition() {
    return false;
}

game::LayoutGetter getObjGetter() {
    return [](std::string_view name, bool allowFail) -> platform::ObjectRef {
        platform::Object* root = ui::map::state().root.get();
        platform::Object* found = root ? root->child(name) : nullptr;
        if (!found && !allowFail)
            throw platform::ScriptError("Failed getting object '" + std::string(name) +
                                        "' from layout 'map/mapBase.layout', object not found");
        return found ? found->ref() : platform::ObjectRef{};
    };
}

State& state() {
    return game::current().state<State>();
}

}  // namespace ui::map
