/*
 * Does the work behind the layer table templates that needs no machine type: finds a machine's
 * steps by its name, turns step names into numbers, tests a value against a range of them, and
 * sets an object's alpha if the lookup yields one.
 */
#include "game/scenekit/layer_states.h"

#include <string>

#include "game/foundation/state/named_states.h"
#include "platform/error.h"
#include "platform/object.h"

namespace scenekit::detail {

namespace {

double stepNumber(std::string_view obj, const platform::Table& steps, std::string_view step) {
    const platform::Value number = steps.get(std::string(step));
    if (!number.isNumber())
        throw platform::ScriptError("layer '" + std::string(obj) + "': no step '" +
                                    std::string(step) + "' in its named state");
    return number.asNumber();
}

}  // namespace

bool rangeHolds(std::string_view obj, const platform::Table& steps, Step first, Step last,
                double value) {
    // Both ends are looked up before the value is compared, so a misspelt last step throws even
    // for a value below the first.
    const double from = stepNumber(obj, steps, first.step);
    const double to = stepNumber(obj, steps, last.step);
    if (to < from)
        throw platform::ScriptError("layer '" + std::string(obj) + "': the range " +
                                    std::string(first.step) + " to " + std::string(last.step) +
                                    " runs backwards");
    // With steps numbered 2 and 4, the values 2, 3 and 4 hold and 5 does not.
    return value >= from && value <= to;
}

// Returns a reference into what named_states holds, not a copy.
const platform::Table& machineSteps(std::string_view machine) {
    const std::string table = "namedState_" + std::string(machine);
    const platform::Table* steps = named_states::find(table);
    if (!steps) throw platform::ScriptError("setLayerStates: no named state " + table);
    return *steps;
}

void setLayerAlpha(std::string_view obj,
                   const std::function<platform::ObjectRef(std::string_view)>& lookup, int alpha) {
    if (platform::ObjectRef object = lookup(obj)) object->setAlpha(alpha);
}

}  // namespace scenekit::detail
