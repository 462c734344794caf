#include "game/runtime/item_pickup_animation.h"

namespace itemPickupAnimation {

// The flight comes with its component; until then it is never registered as a module, so
// hidden objects do not bind their finds to it.
void onHiddenObjectFound(const platform::Value&, const std::string&) {}

}  // namespace itemPickupAnimation
