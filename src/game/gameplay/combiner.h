#pragma once
// The item combiner `combiner`: what start-up calls of it so far. The combiner itself
// comes with the gameplay systems.

namespace combiner {

// Sets the combiner's glow, centre and slot image names from the inventory bar's texture
// prefix; nothing reads them before the combiner stands, so nothing is kept yet.
void initCombinerConfig();
// Forgets and destroys the open combiner; true when one was open. None opens yet.
bool killCurrentCombiner();

}  // namespace combiner
