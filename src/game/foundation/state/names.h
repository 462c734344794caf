#pragma once
// Typed names of a chapter's data: its variables, its action-map colours and the steps of
// its named states, with the variables that hold a named state's step. A chapter's names
// are constants of these types, so that a misspelt name, or a step compared with a variable
// of another machine, fails to compile instead of passing silently.
//
//   namespace step::hatch { struct Machine; inline constexpr StepOf<Machine> done{"hatch", "done"};
//   } namespace state { inline constexpr StepVar<step::hatch::Machine>
//   hatch{"chapter1_hatch_states", "hatch"}; }
//
// The story words on a step variable (at, past, before, write, finish) read and write the
// persisted variable by the step numbers of the loaded named states; scenes reach them
// through scenekit/story.h.

#include <string>
#include <string_view>

#include "platform/value.h"

namespace names {

// A persisted variable of the chapter's lib/vars/<chapter>.vars. It passes as its name to
// the game's setters and generators, which take names.
struct Var {
    std::string_view name;
    operator std::string() const { return std::string(name); }
};

// A colour of an action map in one of the chapter's layouts: the scene's own ("Street",
// for Street/Street.layout) or one of its zooms ("Attic/zoomScenes/desk").
struct Color {
    std::string_view layout;
    std::string_view hex;  // six upper-case hex digits
};

// A step of a named-state machine: `step` of the table "namedState_<machine>".
struct Step {
    std::string_view machine;
    std::string_view step;
};

// A step typed by its machine: `Machine` is a tag type declared once per machine.
template <class Machine>
struct StepOf : Step {
    constexpr StepOf(std::string_view machine_name, std::string_view step_name)
        : Step{machine_name, step_name} {}
};

// The table of a step's machine ("namedState_riverside") and the step's number in the
// loaded named states; ScriptError "unknown named state ..." when they hold no such step.
std::string machineTable(Step step);
int number(Step step);

// The variable's value, and its number (0 for a text); the game's report for an undeclared
// name.
platform::Value value(Var var);
double number(Var var);

// A hidden object's flag is 1: the object was found.
bool taken(Var flag);
// A step's flag is 1: the step was done (placed, opened, read).
bool flagged(Var flag);

// Writes a variable without a rebuild of the scene (write), or writes it and rebuilds the
// scene (finish).
void write(Var var, const platform::Value& value);
void finish(Var var, const platform::Value& value);

// A persisted variable that holds a step of one named-state machine.
template <class Machine>
struct StepVar {
    Var var;
    std::string_view machine;

    constexpr StepVar(std::string_view var_name, std::string_view machine_name)
        : var{var_name}, machine(machine_name) {}

    // The variable's number (0 for a text).
    double number() const { return names::number(var); }
    // The variable holds that step.
    bool at(StepOf<Machine> step) const { return number() == names::number(step); }
    // The variable holds a step beyond that one.
    bool past(StepOf<Machine> step) const { return number() > names::number(step); }
    // The variable holds a step before that one: not yet there.
    bool before(StepOf<Machine> step) const { return number() < names::number(step); }
    // Writes the step without a rebuild of the scene.
    void write(StepOf<Machine> step) const { names::write(var, names::number(step)); }
    // Writes the step and rebuilds the scene.
    void finish(StepOf<Machine> step) const { names::finish(var, names::number(step)); }
};

}  // namespace names
