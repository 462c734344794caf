#pragma once
// Particle effects: "ParticleSystem" (a particle file, `filename`, at x, y, w, h), a named
// "ParticleSpace" of a system (`space`, the system object in `system`) and a named
// "ParticleEmitter" in a space (`emitter`, the space object in `space`) that may be
// switched on and off. Headless the particles themselves are not simulated: what the
// game can see is which effect is where and whether its emitter still emits.
//
// Decisions:
// - An emitter starts emitting unless it is made with `emitting` 0 (or false); the
//   property reads 1 or 0. Switching it off keeps the object, so the particles already
//   out may die away while the effect stays on screen.
// - The system and the space keep their properties as given.

#include <string>

#include "platform/object.h"

namespace platform {

class ObjectTree;

class ParticleEmitter : public Object {
public:
    using Object::Object;
    bool emitting() const { return emitting_; }
    void setEmitting(bool on) { emitting_ = on; }
    std::vector<std::string> propertyNames() const override;

protected:
    bool getOwn(std::string_view name, Value& out) const override;
    bool setOwn(std::string_view name, const Value& value) override;

private:
    bool emitting_ = true;
};

// Switches an emitter object on or off; anything that is not an emitter is left alone.
void setEmitterEnabled(Object& object, bool on);

// Registers "ParticleEmitter" (the system and the space are plain kinds).
void registerParticleKinds(ObjectTree& tree);

}  // namespace platform
