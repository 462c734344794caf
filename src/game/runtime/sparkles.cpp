/*
 * Registers a named module record without hooks, so the module manager knows the module.
 */
#include "game/runtime/sparkles.h"

#include <memory>

#include "game/runtime/module_manager.h"

namespace sparkles {

void init() {
    auto module = std::make_shared<mmng::ModuleRecord>();
    module->name = "sparkles_modul";
    mmng::register_(std::move(module));
}

}  // namespace sparkles
