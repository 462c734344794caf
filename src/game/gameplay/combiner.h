#pragma once
// The item combiner `combiner`: what start-up and the key callbacks call of it so far. The
// combiner itself comes with the gameplay systems; until then whether its ring is open is
// set in its State and its closes are counted there.

namespace combiner {

// Module state (held by the Game).
struct State {
    bool opened = false;  // the ring is on screen
    int closes = 0;       // closeActiveCombiner calls that closed one
};
// The item combiner of the running game.
State& state();

// Sets the combiner's glow, centre and slot image names from the inventory bar's texture
// prefix; nothing reads them before the combiner stands, so nothing is kept yet.
void initCombinerConfig();
// The combiner's ring is on screen.
bool isCombinerOpened();
// Closes the open combiner; nothing when none is open.
void closeActiveCombiner();
// Forgets and destroys the open combiner; true when one was open.
bool killCurrentCombiner();

}  // namespace combiner
