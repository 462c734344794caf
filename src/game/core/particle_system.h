#pragma once
// The particle-system builder of the event helpers. Particle effects are objects of the
// platform (the constructors Particle, ParticleSystem, ParticleSpace and ParticleEmitter,
// and createSpacedParticle, which wires the three): they run on the platform's clock and
// need no event, so the builder only checks that it was given parameters.

#include "platform/value.h"

namespace event {

// Raises "parameters must exist!" for nothing; builds no record and returns none.
void genParticleSystem(const platform::Value& params);

}  // namespace event
