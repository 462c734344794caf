/*
 * Counts particles being born and dying over time; nothing is drawn here. ParticleFlow does the
 * arithmetic for one emitter definition, and the objects around it decide when it runs. In the
 * split form an emitter binds to a space, the space binds to a system, and the system holds the
 * definition read from the library; the space owns the flows and advances them in its tick.
 * ParticleEffect is the compact form, which owns its flows and raises an event when it has run
 * out. Bindings given by name are resolved on creation or when the property is set, so the object
 * named must exist by then.
 */
#include "platform/particles.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/error.h"
#include "platform/object_tree.h"

namespace platform {

namespace {

// Absorbs the rounding of summed frame times, so that a particle due exactly now is not put off to
// the next tick.
constexpr double kEpsilon = 1e-9;

bool onOff(const Object& object, const Value& value) {
    if (value.isBool()) return value.asBool();
    if (value.isNumber()) return value.asNumber() != 0;
    throw ScriptError("emitting of " + object.fullName() + " is neither a number nor a boolean");
}

// The object a `system` or `space` property names (see the header).
Object* boundObject(const Object& from, const Value& binding) {
    if (binding.isObject()) return binding.asObject().get();
    // An empty text or a value of another type binds nothing; the callers then hold an empty
    // reference.
    if (!binding.isText() || binding.asText().empty()) return nullptr;
    const std::string name(binding.asText());
    const std::string& ns = from.treeNamespace();
    // The object's own namespace goes first: "smoke" asked for from inside "ui" tries "ui.smoke"
    // and then "smoke". A name that is already full is found by the second lookup.
    if (!ns.empty())
        if (Object* found = from.tree().find(ns + "." + name)) return found;
    return from.tree().find(name);
}

bool standsStill(const Object& object, const Tick& tick) {
    return !object.enabled() || (tick.holders_present && object.heldByPause(tick.program_paused));
}

std::string filenameOf(const Table& properties) {
    const Value& filename = properties.get("filename");
    return std::string(filename.asText());
}

}  // namespace

// --- ParticleFlow ---

void ParticleFlow::advance(double dt, bool emitting, Rect from) {
    clock_ += dt;
    // All births of a flow share one life and are added in time order, so the oldest is at the
    // front and the loop can stop at the first one still living.
    while (!births_.empty() && clock_ - births_.front().born >= definition_.life - kEpsilon)
        births_.pop_front();
    if (!emitting) return;
    double active = dt;
    // Only the part of the step within the duration counts: with a duration of 1, 0.9 already
    // emitted and a step of 0.25, active is 0.1. Once the duration is used up the clamp gives 0.
    if (definition_.duration >= 0)
        active = std::clamp(definition_.duration - emitted_for_, 0.0, dt);
    emitted_for_ += active;
    // Fractions are carried over, so the rate holds at any frame length. At rate 10 and steps of
    // 0.25, 2.5 are owed, 2 are born and 0.5 stays; the next step owes 3 and 3 are born.
    owed_ += definition_.rate * active;
    const double born = std::floor(owed_ + kEpsilon);
    // The epsilon can round up to one more than was owed, which would leave a tiny negative rest.
    owed_ = std::max(0.0, owed_ - born);
    // The whole batch gets the time at the end of the step, and each birth keeps the box of that
    // moment, so moving the emitter later leaves earlier births where they were.
    for (double i = 0; i < born; ++i) births_.push_back({clock_, born_++, from});
}

// A flow without a limit is never spent; one with duration 0 is spent from the start.
bool ParticleFlow::spent() const {
    return definition_.duration >= 0 && emitted_for_ >= definition_.duration - kEpsilon;
}

// --- ParticleSystem ---

void ParticleSystem::onCreated(const Table& properties) {
    created_ = true;
    load(filenameOf(properties));
}

bool ParticleSystem::setOwn(std::string_view name, const Value& value) {
    // Before creation nothing is loaded here, since onCreated loads the file from the creation
    // properties.
    if (name == "filename" && created_) load(std::string(value.asText()));
    return false;  // kept as given
}

void ParticleSystem::load(const std::string& filename) {
    if (library_) definition_ = library_->definition(filename);
}

// --- ParticleSpace ---

std::size_t ParticleSpace::particleCount() const {
    std::size_t count = 0;
    for (const Feed& feed : feeds_) count += feed.flow.alive();
    return count;
}

std::size_t ParticleSpace::particleCount(const Object& emitter) const {
    for (const Feed& feed : feeds_)
        if (feed.emitter.get() == &emitter) return feed.flow.alive();
    return 0;
}

std::vector<const ParticleFlow*> ParticleSpace::flows() const {
    std::vector<const ParticleFlow*> out;
    for (const Feed& feed : feeds_) out.push_back(&feed.flow);
    return out;
}

// The space's own "space" property picks the part of the system's definition. Without a bound
// ParticleSystem the emitter gets the defaults.
EmitterDefinition ParticleSpace::emitterDefinition(const std::string& emitter) const {
    auto* system = dynamic_cast<ParticleSystem*>(system_.get());
    if (!system) return {};
    return system->definition().space(text("space")).emitter(emitter);
}

Rect ParticleSpace::birthBox(const Object& emitter) const {
    // An emitter with neither width nor height fills the whole space. One with a single side, say
    // 0 by 20, keeps its own box, turned into the space's coordinates.
    if (emitter.w() <= 0 && emitter.h() <= 0) return {0, 0, w(), h()};
    return emitter.transformRect({0, 0, emitter.w(), emitter.h()}, *this);
}

// Detaching first keeps one feed for each emitter, and drops the particles of the earlier one. The
// definition is looked up once, here; a system bound later serves emitters attached after it.
void ParticleSpace::attach(ParticleEmitter& emitter) {
    detach(emitter);
    feeds_.push_back({emitter.ref(), ParticleFlow(emitterDefinition(emitter.text("emitter")))});
}

void ParticleSpace::detach(const Object& emitter) {
    std::erase_if(feeds_, [&](const Feed& feed) { return feed.emitter.get() == &emitter; });
}

void ParticleSpace::onCreated(const Table&) {
    created_ = true;
    system_ = ObjectRef(boundObject(*this, system_binding_));
    startTicking();
}

void ParticleSpace::tick(const Tick& tick) {
    Object::tick(tick);  // its tweens
    // A disabled or paused space freezes its particles too: their clock does not move, so they do
    // not age.
    if (standsStill(*this, tick)) return;
    for (Feed& feed : feeds_) {
        auto* emitter = dynamic_cast<ParticleEmitter*>(feed.emitter.get());
        // An emitter that is off, held or gone stops giving births, but its flow still advances so
        // that the particles already born can die.
        const bool gives_off = emitter && emitter->emitting() && !standsStill(*emitter, tick);
        feed.flow.advance(tick.dt, gives_off, gives_off ? birthBox(*emitter) : Rect{});
    }
    // The feed of a destroyed emitter stays until its last particle is gone.
    std::erase_if(feeds_, [](const Feed& f) { return !f.emitter.exists() && f.flow.alive() == 0; });
}

bool ParticleSpace::getOwn(std::string_view name, Value& out) const {
    if (name == "system")
        out = system_binding_;
    else if (name == "particle_count")
        out = Value(particleCount());
    else
        return false;
    return true;
}

bool ParticleSpace::setOwn(std::string_view name, const Value& value) {
    // Throwing keeps the name from being stored as a plain property, which is what returning false
    // would lead to.
    if (name == "particle_count") throw ScriptError("particle_count is read only");
    if (name != "system") return false;
    system_binding_ = value;
    if (created_) system_ = ObjectRef(boundObject(*this, value));
    return true;
}

std::vector<std::string> ParticleSpace::propertyNames() const {
    std::vector<std::string> names = Object::propertyNames();
    names.push_back("system");
    return names;
}

// --- ParticleEmitter ---

std::size_t ParticleEmitter::particleCount() const {
    auto* space = dynamic_cast<ParticleSpace*>(space_.get());
    return space ? space->particleCount(*this) : 0;
}

// Leaves the old space before the new one is looked up, so an emitter feeds one space at most. If
// the binding names no ParticleSpace, the emitter stays unbound and counts 0 particles.
void ParticleEmitter::bind() {
    if (auto* old = dynamic_cast<ParticleSpace*>(space_.get())) old->detach(*this);
    space_ = ObjectRef(boundObject(*this, space_binding_));
    if (auto* space = dynamic_cast<ParticleSpace*>(space_.get())) space->attach(*this);
}

void ParticleEmitter::onCreated(const Table&) {
    created_ = true;
    bind();
}

bool ParticleEmitter::getOwn(std::string_view name, Value& out) const {
    if (name == "emitting")
        out = Value(emitting_ ? 1 : 0);
    else if (name == "space")
        out = space_binding_;
    else if (name == "particle_count")
        out = Value(particleCount());
    else
        return false;
    return true;
}

bool ParticleEmitter::setOwn(std::string_view name, const Value& value) {
    if (name == "emitting") {
        emitting_ = onOff(*this, value);
        return true;
    }
    if (name == "particle_count") throw ScriptError("particle_count is read only");
    if (name == "space") {
        space_binding_ = value;
        if (created_) bind();
        return true;
    }
    return false;
}

std::vector<std::string> ParticleEmitter::propertyNames() const {
    std::vector<std::string> names = Object::propertyNames();
    names.push_back("emitting");
    names.push_back("space");
    return names;
}

// --- ParticleEffect ---

std::size_t ParticleEffect::particleCount() const {
    std::size_t count = 0;
    for (const ParticleFlow& flow : flows_) count += flow.alive();
    return count;
}

bool ParticleEffect::givesOff() const {
    return emitting_ && std::any_of(flows_.begin(), flows_.end(),
                                    [](const ParticleFlow& f) { return !f.spent(); });
}

// Starts over: living particles are dropped and the expiry event may be raised again. The emitters
// of all spaces in the file are put into one list, since an effect has no space to choose by.
void ParticleEffect::load(const std::string& filename) {
    flows_.clear();
    expired_ = false;
    std::shared_ptr<const ParticleDefinition> definition =
        library_ ? library_->definition(filename) : std::make_shared<const ParticleDefinition>();
    for (const auto& [space_name, space] : definition->spaces)
        for (const auto& [emitter_name, emitter] : space.emitters) flows_.emplace_back(emitter);
    if (flows_.empty()) flows_.emplace_back();  // the defaults
}

void ParticleEffect::onCreated(const Table& properties) {
    created_ = true;
    load(filenameOf(properties));
    startTicking();
}

void ParticleEffect::tick(const Tick& tick) {
    Object::tick(tick);  // its tweens
    if (standsStill(*this, tick)) return;
    // Taken before the flows advance, so the step in which the last one runs out still emits; each
    // flow cuts the step to its own duration.
    const bool gives_off = givesOff();
    for (ParticleFlow& flow : flows_) flow.advance(tick.dt, gives_off, {0, 0, w(), h()});
    // The effect ends when nothing more will be born and nothing is alive, also when it was
    // switched off. At rate 10, duration 1 and life 0.5, with ticks of 0.25, the last births come
    // at 1.0 and the event at 1.5.
    if (expired_ || givesOff() || particleCount() > 0) return;
    // Set before the event is raised, so that it comes once for each load.
    expired_ = true;
    raise("ParticleSystemExpired");  // last: the handler may destroy the effect
}

bool ParticleEffect::getOwn(std::string_view name, Value& out) const {
    if (name == "emitting")
        out = Value(emitting_ ? 1 : 0);
    else if (name == "particle_count")
        out = Value(particleCount());
    else
        return false;
    return true;
}

bool ParticleEffect::setOwn(std::string_view name, const Value& value) {
    if (name == "emitting") {
        emitting_ = onOff(*this, value);
        return true;
    }
    if (name == "particle_count") throw ScriptError("particle_count is read only");
    // Loads the new file at once, yet returns false so that the name is also kept as an ordinary
    // property.
    if (name == "filename" && created_) load(std::string(value.asText()));
    return false;
}

std::vector<std::string> ParticleEffect::propertyNames() const {
    std::vector<std::string> names = Object::propertyNames();
    names.push_back("emitting");
    return names;
}

// --- Kinds ---

void setEmitterEnabled(Object& object, bool on) {
    if (auto* emitter = dynamic_cast<ParticleEmitter*>(&object)) emitter->setEmitting(on);
    if (auto* effect = dynamic_cast<ParticleEffect*>(&object)) effect->setEmitting(on);
}

// The factories hold the bare library pointer and pass it to the objects, so the library must
// outlive both. It may be null: effects then run on the defaults. Spaces and emitters get no
// library, because they reach definitions through the system they are bound to.
void registerParticleKinds(ObjectTree& tree, const ParticleLibrary* library) {
    tree.registerKind("ParticleSystem", [library](ObjectTree& t, const std::string& kind) {
        return std::make_shared<ParticleSystem>(t, kind, library);
    });
    tree.registerKind("ParticleSpace", [](ObjectTree& t, const std::string& kind) {
        return std::make_shared<ParticleSpace>(t, kind);
    });
    tree.registerKind("ParticleEmitter", [](ObjectTree& t, const std::string& kind) {
        return std::make_shared<ParticleEmitter>(t, kind);
    });
    tree.registerKind("Particle", [library](ObjectTree& t, const std::string& kind) {
        return std::make_shared<ParticleEffect>(t, kind, library);
    });
}

}  // namespace platform
