#pragma once
// Story state as scenes read and write it: the persisted step of a named-state machine
// through its typed step variable, and the plain variables beside it.
//
//   state::hatch.at(step::hatch::done)        // the variable holds that step
//   state::hatch.past(step::hatch::pry_open_the_hatch)  // a step beyond it
//   state::hatch.before(step::hatch::done)    // a step before it: not yet there
//   state::hatch.write(step::hatch::done)     // writes, no rebuild of the scene
//   state::hatch.finish(step::hatch::done)    // writes and rebuilds the scene
//   taken(var::zcs_ho_rope_taken)             // a hidden object's flag is 1
//   flagged(var::backalley_ladder_placed)     // a step's flag is 1
//   write(var::x, 1); finish(var::x, 1);      // a plain variable, silent or with a rebuild
//
// A step variable takes only steps of its own machine: comparing it with another machine's
// step does not compile. The words live with the types on the foundation floor
// (game/foundation/state/names.h), where the chapters' generated names are declared.

#include "game/scenekit/names.h"

namespace scenekit {

using names::finish;
using names::flagged;
using names::taken;
using names::write;

}  // namespace scenekit
