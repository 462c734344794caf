#include "game/runtime/item_pickup_animation.h"

#include <memory>

#include "game/runtime/module_manager.h"

namespace itemPickupAnimation {

void init() {
    auto module = std::make_shared<mmng::ModuleRecord>();
    module->name = "itemPickupAnimation";
    mmng::register_(std::move(module));
}

}  // namespace itemPickupAnimation
