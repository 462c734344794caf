#include "platform/particles.h"

#include <memory>

#include "platform/error.h"
#include "platform/object_tree.h"

namespace platform {

bool ParticleEmitter::getOwn(std::string_view name, Value& out) const {
    if (name != "emitting") return false;
    out = Value(emitting_ ? 1 : 0);
    return true;
}

bool ParticleEmitter::setOwn(std::string_view name, const Value& value) {
    if (name != "emitting") return false;
    if (value.isBool())
        emitting_ = value.asBool();
    else if (value.isNumber())
        emitting_ = value.asNumber() != 0;
    else
        throw ScriptError("emitting of " + fullName() + " is neither a number nor a boolean");
    return true;
}

std::vector<std::string> ParticleEmitter::propertyNames() const {
    std::vector<std::string> names = Object::propertyNames();
    names.push_back("emitting");
    return names;
}

void setEmitterEnabled(Object& object, bool on) {
    if (auto* emitter = dynamic_cast<ParticleEmitter*>(&object)) emitter->setEmitting(on);
}

void registerParticleKinds(ObjectTree& tree) {
    tree.registerKind("ParticleEmitter", [](ObjectTree& t, const std::string& kind) {
        return std::make_shared<ParticleEmitter>(t, kind);
    });
}

}  // namespace platform
