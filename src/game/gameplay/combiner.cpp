#include "game/gameplay/combiner.h"

#include "game/core/game.h"

namespace combiner {

void initCombinerConfig() {}

bool isCombinerOpened() {
    return combiner::state().opened;
}

void closeActiveCombiner() {
    State& state = combiner::state();
    if (!state.opened) return;
    state.opened = false;
    ++state.closes;
}

bool killCurrentCombiner() {
    State& state = combiner::state();
    if (!state.opened) return false;
    state.opened = false;
    return true;
}

}  // namespace combiner

namespace combiner {

State& state() {
    return game::current().state<State>();
}

}  // namespace combiner
