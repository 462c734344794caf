#include "game/gameplay/journal.h"

#include "game/game.h"

namespace ui {

namespace journal {

bool isOpened() {
    return game::current().journal().opened;
}

void close() {
    State& state = game::current().journal();
    if (!state.opened) return;
    state.opened = false;
    ++state.closes;
}

}  // namespace journal

namespace map {

bool isOpened() {
    return game::current().map().opened;
}

void close() {
    State& state = game::current().map();
    if (!state.opened) return;
    state.opened = false;
    ++state.closes;
}

}  // namespace map

}  // namespace ui
