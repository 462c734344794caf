#include "game/gameplay/combiner.h"

#include "game/game.h"

namespace combiner {

void initCombinerConfig() {}

bool isCombinerOpened() {
    return game::current().combiner().opened;
}

void closeActiveCombiner() {
    State& state = game::current().combiner();
    if (!state.opened) return;
    state.opened = false;
    ++state.closes;
}

bool killCurrentCombiner() {
    State& state = game::current().combiner();
    if (!state.opened) return false;
    state.opened = false;
    return true;
}

}  // namespace combiner
