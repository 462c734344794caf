#pragma once
// Layers hidden by a named state's step: a declarative table of a scene's layer objects,
// each with the ranges of steps in which it is hidden, applied once per build.
//
//   const scenekit::LayerState kLayers[] = {
//       {"lid", {{"remove_the_lid", "turn_engine_handle"}}},
//       {"screws", {{"remove_the_lid", "turn_engine_handle"}, {"done", "done"}}}};
//   scenekit::setLayerStates(var::boat_states, "namedState_zoom_motorboat", kLayers, lookup);
//
// A range holds its first and last step, both included; the object is hidden (alpha 0)
// while the variable's value lies from the first step's number to the last's. The table
// only hides: a layer outside its ranges keeps the alpha its layout gave it.
//
// Decisions:
// - A step the machine does not have, or a range whose last step comes before its first,
//   is a ScriptError naming the layer: a misspelt range would otherwise hide nothing.
// - A layer whose object is gone (a found hidden object) is passed over.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/scenekit/names.h"
#include "platform/object_ref.h"
#include "platform/value.h"

namespace scenekit {

struct StepRange {
    std::string_view first, last;
};

struct LayerState {
    std::string_view obj;
    std::vector<StepRange> not_visible;
};

// Whether the layer is hidden at the step value, by the machine's steps (name to number).
bool layerHidden(const LayerState& layer, const platform::Table& steps, double value);

// Hides the layers that layerHidden names for the variable's value; `lookup` gives a
// layer's object (empty when it is gone).
void setLayerStates(Var var, const std::string& machine_table, std::span<const LayerState> layers,
                    const std::function<platform::ObjectRef(std::string_view)>& lookup);

}  // namespace scenekit
