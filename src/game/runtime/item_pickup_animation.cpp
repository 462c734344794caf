#include "game/runtime/item_pickup_animation.h"

#include <memory>

#include "game/runtime/module_manager.h"

namespace itemPickupAnimation {

void init() {
    auto module = std::make_shared<mmng::ModuleRecord>();
    module->name = "itemPickupAnimation";
    mmng::register_(std::move(module));
}

// The flight comes with its component: a find lands in the inventory through the scene's own
// "Found" handler until then.
void onHiddenObjectFound(const platform::Value&, const std::string&) {}

}  // namespace itemPickupAnimation
