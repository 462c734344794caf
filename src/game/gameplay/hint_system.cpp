#include "game/gameplay/hint_system.h"

#include <memory>

#include "game/core/game.h"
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

bool isCheatProfile() {
    platform::Platform& p = game::platform();
    const platform::Value name = p.settings.get("chtr_profile");
    return !name.isNil() && !p.profiles.currentName().empty() &&
           name.toString() == p.profiles.currentName();
}

platform::ObjectRef getGuidedHintArrow() {
    return {};
}

platform::ObjectRef getGuidedHintItemArrow() {
    return {};
}

}  // namespace hint
