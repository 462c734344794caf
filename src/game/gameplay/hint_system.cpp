#include "game/gameplay/hint_system.h"

#include <memory>

#include "game/core/module_manager.h"

namespace hint {

void init() {
    auto module = std::make_shared<mmng::ModuleRecord>();
    module->name = "hopaHintSystem";
    mmng::register_(std::move(module));
}

void stopAutoShowGuidedHint() {}

void autoShowGuidedHint() {}

void cancelHintAnimation() {}

platform::ObjectRef getGuidedHintArrow() {
    return {};
}

platform::ObjectRef getGuidedHintItemArrow() {
    return {};
}

}  // namespace hint
