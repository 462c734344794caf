#pragma once
// Typed names of a chapter's data: its variables, its action-map colours and the steps of
// its named states. Each chapter's header gives its names as constants of these types, so
// that a misspelt name fails to compile instead of passing silently, and lists them in a
// ChapterNames that a test checks against the chapter's data (every constant exists there).

#include <span>
#include <string>
#include <string_view>

#include "platform/value.h"

namespace scenekit {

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

// The file of a colour's layout in the chapter's layout folder: "Street/Street.layout" for
// a scene's, "Attic/zoomScenes/desk.layout" for a zoom's.
std::string layoutFile(Color color);

// A step of a named-state machine: `step` of the table "namedState_<machine>".
struct Step {
    std::string_view machine;
    std::string_view step;
};

// The variable's value, and its number (0 for a text); the game's report for an undeclared
// name.
platform::Value value(Var var);
double number(Var var);

// The table of a step's machine ("namedState_riverside") and the step's number in the
// loaded named states; ScriptError "unknown named state ..." when they hold no such step.
std::string machineTable(Step step);
int number(Step step);

// Every name a chapter's header gives, for the check against the data.
struct ChapterNames {
    std::string_view chapter;
    std::span<const Var> vars;
    std::span<const Color> colors;
    std::span<const Step> steps;
};

}  // namespace scenekit
