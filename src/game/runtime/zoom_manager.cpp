#include "game/runtime/zoom_manager.h"

#include <memory>

#include "game/runtime/module_manager.h"

namespace zoomManager {

void init() {
    auto module = std::make_shared<mmng::ModuleRecord>();
    module->name = "zoomManager";
    mmng::register_(std::move(module));
}

}  // namespace zoomManager
