/*
 * Checks that particle parameters were given and raises an error for nil.
 */
#include "game/core/particle_system.h"

#include "platform/error.h"

namespace event {

void genParticleSystem(const platform::Value& params) {
    if (params.isNil()) throw platform::ScriptError("parameters must exist!");
}

}  // namespace event
