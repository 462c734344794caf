#include "game/runtime/cursor.h"

#include <memory>

#include "game/runtime/module_manager.h"

namespace cursor {

void init() {
    auto module = std::make_shared<mmng::ModuleRecord>();
    module->name = "cursor";
    mmng::register_(std::move(module));
}

}  // namespace cursor
