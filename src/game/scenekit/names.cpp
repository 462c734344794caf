#include "game/scenekit/names.h"

#include "game/foundation/state/named_states.h"
#include "game/foundation/state/vars.h"

namespace scenekit {

platform::Value value(Var var) {
    return getVarValue(std::string(var.name));
}

double number(Var var) {
    const platform::Value v = value(var);
    return v.isNumber() ? v.asNumber() : 0;
}

std::string layoutFile(Color color) {
    const std::string layout(color.layout);
    if (layout.find('/') != std::string::npos) return layout + ".layout";
    return layout + "/" + layout + ".layout";
}

std::string machineTable(Step step) {
    return "namedState_" + std::string(step.machine);
}

int number(Step step) {
    return named_states::step(machineTable(step), std::string(step.step));
}

}  // namespace scenekit
