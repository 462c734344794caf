#pragma once
// Layers shown and hidden by a named state's step: a declarative table of a scene's layer
// objects, each with the ranges of steps of one machine in which it is hidden, or in which
// alone it is shown, applied once per build.
//
//   namespace boat = step::zoom_motorboat;
//   const scenekit::LayerState<boat::Machine> kLayers[] = {
//       {"lid", {{boat::remove_the_lid, boat::turn_engine_handle}}},
//       {"screws", {{boat::remove_the_lid, boat::turn_engine_handle}, {boat::done, boat::done}}}};
//   scenekit::setLayerStates(state::zoom_motorboat, kLayers, lookup);
//
// A range holds its first and last step, both included; the object is hidden (alpha 0)
// while the variable's value lies from the first step's number to the last's. A layer
// given only `not_visible` ranges keeps the alpha its layout gave it outside them. One
// given `visible` ranges is shown (alpha 255) within them and hidden everywhere else: the
// form for a picture the layout keeps at alpha 0 until its step comes, such as an opened
// lid beside the closed one:
//
//   {.obj = "lid_open", .visible = {{box::lid_opened, box::done}}},
//
// `not_visible` wins where both hold. A range's steps and the variable are typed by one
// machine, so a range cannot name another's step.
//
// Decisions:
// - A step the loaded machine does not have, or a range whose last step comes before its
//   first, is a ScriptError naming the layer: a misspelt range would otherwise hide nothing.
// - A layer whose object is gone (a found hidden object) is passed over.

#include <functional>
#include <optional>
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
    std::vector<StepRange<Machine>> not_visible{};
    std::vector<StepRange<Machine>> visible{};
};

namespace detail {
// Whether the value lies within the range, by the machine's steps (name to number).
bool rangeHolds(std::string_view obj, const platform::Table& steps, Step first, Step last,
                double value);
// The loaded steps of the variable's machine; ScriptError when there are none.
const platform::Table& machineSteps(std::string_view machine);
void setLayerAlpha(std::string_view obj,
                   const std::function<platform::ObjectRef(std::string_view)>& lookup, int alpha);

// Whether the value lies within any of the ranges; every range is checked, so a misspelt
// one is an error at any value.
template <class Machine>
bool inRanges(std::string_view obj, const std::vector<StepRange<Machine>>& ranges,
              const platform::Table& steps, double value) {
    bool in = false;
    for (const StepRange<Machine>& range : ranges)
        in = rangeHolds(obj, steps, range.first, range.last, value) || in;
    return in;
}
}  // namespace detail

// The alpha the table gives the layer at the step value, by the machine's steps (name to
// number): 0 where it is hidden, 255 within a `visible` range, none where the layout's
// alpha stands.
template <class Machine>
std::optional<int> layerAlpha(const LayerState<Machine>& layer, const platform::Table& steps,
                              double value) {
    const bool hidden = detail::inRanges(layer.obj, layer.not_visible, steps, value);
    if (layer.visible.empty()) return hidden ? std::optional<int>(0) : std::nullopt;
    const bool shown = detail::inRanges(layer.obj, layer.visible, steps, value);
    return shown && !hidden ? 255 : 0;
}

// Whether the layer is hidden at the step value.
template <class Machine>
bool layerHidden(const LayerState<Machine>& layer, const platform::Table& steps, double value) {
    return layerAlpha(layer, steps, value) == 0;
}

// Gives the layers the alpha that layerAlpha names for the variable's value; `lookup`
// gives a layer's object (empty when it is gone).
template <class Machine>
void setLayerStates(StepVar<Machine> var,
                    std::span<const LayerState<std::type_identity_t<Machine>>> layers,
                    const std::function<platform::ObjectRef(std::string_view)>& lookup) {
    const platform::Table& steps = detail::machineSteps(var.machine);
    const double value = var.number();
    for (const LayerState<Machine>& layer : layers)
        if (const std::optional<int> alpha = layerAlpha(layer, steps, value))
            detail::setLayerAlpha(layer.obj, lookup, *alpha);
}

}  // namespace scenekit
