#pragma once
// The scene kit's spelling of a chapter's typed names (game/foundation/state/names.h): the
// chapters' own constants are made by the build from their data
// (game/foundation/names/<chapter>.h).

#include "game/foundation/state/names.h"

namespace scenekit {

using names::Color;
using names::machineTable;
using names::number;
using names::Step;
using names::StepOf;
using names::StepVar;
using names::value;
using names::Var;

}  // namespace scenekit
