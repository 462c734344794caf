#include "game/scenekit/layer_states.h"

#include "game/foundation/state/named_states.h"
#include "platform/error.h"
#include "platform/object.h"

namespace scenekit {

namespace {

double stepNumber(const LayerState& layer, const platform::Table& steps, std::string_view step) {
    const platform::Value number = steps.get(std::string(step));
    if (!number.isNumber())
        throw platform::ScriptError("layer '" + std::string(layer.obj) + "': no step '" +
                                    std::string(step) + "' in its named state");
    return number.asNumber();
}

}  // namespace

bool layerHidden(const LayerState& layer, const platform::Table& steps, double value) {
    bool hidden = false;
    for (const StepRange& range : layer.not_visible) {
        const double first = stepNumber(layer, steps, range.first);
        const double last = stepNumber(layer, steps, range.last);
        if (last < first)
            throw platform::ScriptError("layer '" + std::string(layer.obj) + "': the range " +
                                        std::string(range.first) + " to " +
                                        std::string(range.last) + " runs backwards");
        hidden = hidden || (value >= first && value <= last);
    }
    return hidden;
}

void setLayerStates(Var var, const std::string& machine_table, std::span<const LayerState> layers,
                    const std::function<platform::ObjectRef(std::string_view)>& lookup) {
    const platform::Table* steps = named_states::find(machine_table);
    if (!steps) throw platform::ScriptError("setLayerStates: no named state " + machine_table);
    const double value = number(var);
    for (const LayerState& layer : layers) {
        if (!layerHidden(layer, *steps, value)) continue;
        if (platform::ObjectRef object = lookup(layer.obj)) object->setAlpha(0);
    }
}

}  // namespace scenekit
