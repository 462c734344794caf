#pragma once
// Layers hidden by a named state's step: a declarative table of a scene's layer objects,
// each with the ranges of steps of one machine in which it is hidden, applied once per
// build.
//
//   namespace boat = step::zoom_motorboat;
//   const scenekit::LayerState<boat::Machine> kLayers[] = {
//       {"lid", {{boat::remove_the_lid, boat::turn_engine_handle}}},
//       {"screws", {{boat::remove_the_lid, boat::turn_engine_handle}, {boat::done, boat::done}}}};
//   scenekit::setLayerStates(state::zoom_motorboat, kLayers, lookup);
//
// A range holds its first and last step, both included; the object is hidden (alpha 0)
// while the variable's value lies from the first step's number to the last's. The table
// only hides: a layer outside its ranges keeps the alpha its layout gave it. A range's
// steps and the variable are typed by one machine, so a range cannot name another's step.
//
// Decisions:
// - A step the loaded machine does not have, or a range whose last step comes before its
//   first, is a ScriptError naming the layer: a misspelt range would otherwise hide nothing.
// - A layer whose object is gone (a found hidden object) is passed over.

#include <functional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/scenekit/names.h"
#include "platform/object_ref.h"
#include "platform/value.h"

namespace scenekit {

template <class Machine>
struct StepRange {
    StepOf<Machine> first, last;
};

template <class Machine>
struct LayerState {
    std::string_view obj;
    std::vector<StepRange<Machine>> not_visible;
};

namespace detail {
// Whether the value lies within the range, by the machine's steps (name to number).
bool rangeHides(std::string_view obj, const platform::Table& steps, Step first, Step last,
                double value);
// The loaded steps of the variable's machine; ScriptError when there are none.
const platform::Table& machineSteps(std::string_view machine);
void hideLayer(std::string_view obj,
               const std::function<platform::ObjectRef(std::string_view)>& lookup);
}  // namespace detail

// Whether the layer is hidden at the step value, by the machine's steps (name to number).
template <class Machine>
bool layerHidden(const LayerState<Machine>& layer, const platform::Table& steps, double value) {
    bool hidden = false;
    for (const StepRange<Machine>& range : layer.not_visible)
        hidden = detail::rangeHides(layer.obj, steps, range.first, range.last, value) || hidden;
    return hidden;
}

// Hides the layers that layerHidden names for the variable's value; `lookup` gives a
// layer's object (empty when it is gone).
template <class Machine>
void setLayerStates(StepVar<Machine> var,
                    std::span<const LayerState<std::type_identity_t<Machine>>> layers,
                    const std::function<platform::ObjectRef(std::string_view)>& lookup) {
    const platform::Table& steps = detail::machineSteps(var.machine);
    const double value = var.number();
    for (const LayerState<Machine>& layer : layers)
        if (layerHidden(layer, steps, value)) detail::hideLayer(layer.obj, lookup);
}

}  // namespace scenekit
