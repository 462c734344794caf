#include "game/gameplay/chapter_map.h"

#include "game/core/game.h"

namespace ui::map {

void open(platform::Object&) {
    State& state = ui::map::state();
    ++state.opens;
    state.opened = true;
}

bool isOpened() {
    return ui::map::state().opened;
}

void close() {
    State& state = ui::map::state();
    if (!state.opened) return;
    state.opened = false;
    ++state.closes;
}

State& state() {
    return game::current().state<State>();
}

}  // namespace ui::map
