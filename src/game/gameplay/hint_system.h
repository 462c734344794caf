#pragma once
// The hint system `hint`: what start-up and the scene lifecycle call of it so far. The
// hints themselves come with the gameplay systems.

namespace hint {

// Registers the hint system with the module manager as "hopaHintSystem"; it has none of
// the module hooks, so it takes part in no broadcast.
void init();
// Ends auto-guiding (the scene-lock callback calls it); nothing guides yet.
void stopAutoShowGuidedHint();

}  // namespace hint
