#pragma once
// The item pickup flight: what start-up asks of it so far. Its frame hook comes with the
// flight itself.

namespace itemPickupAnimation {

// Registers the module "itemPickupAnimation" with the module manager; no hooks yet.
void init();

}  // namespace itemPickupAnimation
