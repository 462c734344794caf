/*
 * Turns typed names into the strings that the named-state tables and the variable getter and
 * setters take; the flag tests build on number(Var).
 */
#include "game/foundation/state/names.h"

#include "game/foundation/state/named_states.h"
#include "game/foundation/state/vars.h"

namespace names {

std::string machineTable(Step step) {
    return "namedState_" + std::string(step.machine);
}

int number(Step step) {
    return named_states::step(machineTable(step), std::string(step.step));
}

platform::Value value(Var var) {
    return getVarValue(std::string(var.name));
}

double number(Var var) {
    const platform::Value v = value(var);
    // A stored true also gives 0, so it fails the flag tests, and a value that is no number
    // compares equal to a step numbered 0.
    return v.isNumber() ? v.asNumber() : 0;
}

bool taken(Var flag) {
    return number(flag) == 1;
}

bool flagged(Var flag) {
    // Exactly 1 counts: a flag holding 2 reads as not done.
    return number(flag) == 1;
}

void write(Var var, const platform::Value& value) {
    setVarValueSilent(std::string(var.name), value);
}

void finish(Var var, const platform::Value& value) {
    setVarValue(std::string(var.name), value);
}

}  // namespace names
