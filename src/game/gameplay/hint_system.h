#pragma once
// The hint system `hint`: what start-up, the scene lifecycle and the scene actions call of it
// so far. The hints themselves come with the gameplay systems.

#include "platform/object_ref.h"

namespace hint {

// Registers the hint system with the module manager as "hopaHintSystem"; it has none of
// the module hooks, so it takes part in no broadcast.
void init();
// Ends auto-guiding (the scene-lock callback calls it); nothing guides yet.
void stopAutoShowGuidedHint();
// Shows the guided hint again when the hint system was auto-guiding; nothing guides yet.
void autoShowGuidedHint();
// The guided-hint walk arrow, else nothing; no arrow is shown yet.
platform::ObjectRef getGuidedHintArrow();
// The item-use hint arrow, else nothing; no arrow is shown yet.
platform::ObjectRef getGuidedHintItemArrow();
// Stops the sparkle trail of a running hint; no hint animates yet.
void cancelHintAnimation();
// The active profile is a cheat profile: its name is the setting `chtr_profile` (an absent
// setting matches none). The build's own list of cheat names comes with the hints.
bool isCheatProfile();

}  // namespace hint
