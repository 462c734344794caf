#pragma once
// Particle effects, on the simulated clock:
//   "ParticleSystem"   a particle file (`filename`, particle_library.h) at x, y, w, h
//   "ParticleSpace"    a named space of a system (`space`: its name in the file; `system`:
//                      the system object) that holds the particles its emitters give off
//   "ParticleEmitter"  a named emitter (`emitter`: its name in the file) that feeds a space
//                      (`space`: the space object) while it emits
//   "Particle"         a whole effect in one object: every emitter of its file (`filename`)
//                      feeding the effect itself
// Each particle is born, lives its `life` and goes; the renderer draws them as their
// emitter's definition says (particle_library.h), from where they were born, their age and
// their serial number alone, so the same run draws the same particles. A particle is born
// in its emitter's box as it stands at the birth, in the frame of the space, and stays
// where it was born when the emitter moves on (a moving emitter leaves a trail); an
// emitter without a size gives off over its whole space's box, and an effect over its own
// box. What the game can see is which effect is where, whether it still emits and how many
// particles are out (`particle_count`, read only).
//
// Time: the space (or the effect) moves its particles on once per frame, as a ticker of
// the tree: first the particles out age and those past their life go, then each emitter
// that emits gives off its rate times the frame's emitting time, the fraction carried to
// the next frame. An emitter's `duration` counts emitting time only.
//
// Decisions:
// - `system` and `space` name their object by a handle or by a text: the object's name in
//   the binding object's own namespace first, else a full name. The binding is taken when
//   the object is made and again when the property is written; an object it does not find
//   binds nothing (an emitter without a space gives off nothing). An emitter reads its
//   `emitter` name and its definition when it binds to its space.
// - An emitter (or effect) starts emitting unless made with `emitting` 0 (or false); the
//   property reads 1 or 0. Switching it off keeps the object: the particles already out
//   die away while the effect stays on screen. An emitter that goes leaves its particles
//   in the space to die away too.
// - `enabled` false holds a space or an effect still (nothing ages, nothing is born); an
//   emitter that is not enabled gives off nothing. Inside a paused pausable object they
//   stand still as animators do.
// - "Particle" raises "ParticleSystemExpired" once, in the frame in which it no longer
//   emits (switched off, or every emitter's duration is over) and its last particle went.
// - The system keeps its other properties as given.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/object.h"
#include "platform/particle_library.h"
#include "platform/ring_buffer.h"

namespace platform {

class ObjectTree;

// One emitter's particles.
class ParticleFlow {
public:
    struct Particle {
        double born = 0;           // on the flow's clock
        std::uint64_t serial = 0;  // 0, 1, 2, ... in the order of birth
        Rect from;                 // where it was born, in the frame of its space or effect
    };

    explicit ParticleFlow(EmitterDefinition definition = {}) : definition_(definition) {}

    // One frame: ageing, then the births of the frame's emitting time when `emitting`, in
    // the box `from`.
    void advance(double dt, bool emitting, Rect from = {});
    std::size_t alive() const { return births_.size(); }
    // The emitter's duration is over (never for an endless one).
    bool spent() const;
    const EmitterDefinition& definition() const { return definition_; }
    // The particles out, oldest first; a particle's age is clock() - born.
    const RingBuffer<Particle>& particles() const { return births_; }
    double clock() const { return clock_; }

private:
    EmitterDefinition definition_;
    double clock_ = 0;             // seconds this flow has run
    double emitted_for_ = 0;       // seconds of emitting
    double owed_ = 0;              // the fraction of a birth carried to the next frame
    std::uint64_t born_ = 0;       // particles given off so far
    RingBuffer<Particle> births_;  // oldest first
};

class ParticleSystem : public Object {
public:
    ParticleSystem(ObjectTree& tree, std::string kind, const ParticleLibrary* library)
        : Object(tree, std::move(kind)), library_(library) {}
    const ParticleDefinition& definition() const { return *definition_; }

protected:
    void onCreated(const Table& properties) override;
    bool setOwn(std::string_view name, const Value& value) override;

private:
    void load(const std::string& filename);
    const ParticleLibrary* library_;
    std::shared_ptr<const ParticleDefinition> definition_ =
        std::make_shared<const ParticleDefinition>();
    bool created_ = false;
};

class ParticleEmitter;

class ParticleSpace : public Object {
public:
    using Object::Object;
    std::size_t particleCount() const;
    std::size_t particleCount(const Object& emitter) const;
    // The flows of its emitters, in the order they were attached.
    std::vector<const ParticleFlow*> flows() const;
    // The emitter feeds this space from now on (again: its flow starts anew).
    void attach(ParticleEmitter& emitter);
    void detach(const Object& emitter);
    std::vector<std::string> propertyNames() const override;

protected:
    void onCreated(const Table& properties) override;
    void tick(const Tick& tick) override;
    bool getOwn(std::string_view name, Value& out) const override;
    bool setOwn(std::string_view name, const Value& value) override;

private:
    struct Feed {
        ObjectRef emitter;
        ParticleFlow flow;
    };
    EmitterDefinition emitterDefinition(const std::string& emitter) const;
    // Where an emitter's particles are born now, in this space's frame.
    Rect birthBox(const Object& emitter) const;
    Value system_binding_;
    ObjectRef system_;
    std::vector<Feed> feeds_;
    bool created_ = false;
};

class ParticleEmitter : public Object {
public:
    using Object::Object;
    bool emitting() const { return emitting_; }
    void setEmitting(bool on) { emitting_ = on; }
    // The particles it gave off that are still out in its space.
    std::size_t particleCount() const;
    std::vector<std::string> propertyNames() const override;

protected:
    void onCreated(const Table& properties) override;
    bool getOwn(std::string_view name, Value& out) const override;
    bool setOwn(std::string_view name, const Value& value) override;

private:
    void bind();
    bool emitting_ = true;
    Value space_binding_;
    ObjectRef space_;
    bool created_ = false;
};

// "Particle": a file's whole effect in one object.
class ParticleEffect : public Object {
public:
    ParticleEffect(ObjectTree& tree, std::string kind, const ParticleLibrary* library)
        : Object(tree, std::move(kind)), library_(library) {}
    bool emitting() const { return emitting_; }
    void setEmitting(bool on) { emitting_ = on; }
    std::size_t particleCount() const;
    const std::vector<ParticleFlow>& flows() const { return flows_; }
    bool expired() const { return expired_; }
    std::vector<std::string> propertyNames() const override;

protected:
    void onCreated(const Table& properties) override;
    void tick(const Tick& tick) override;
    bool getOwn(std::string_view name, Value& out) const override;
    bool setOwn(std::string_view name, const Value& value) override;

private:
    void load(const std::string& filename);
    bool givesOff() const;  // emitting, with an emitter whose duration is not over
    const ParticleLibrary* library_;
    std::vector<ParticleFlow> flows_;
    bool emitting_ = true;
    bool expired_ = false;
    bool created_ = false;
};

// Switches an emitter or an effect on or off; anything else is left alone.
void setEmitterEnabled(Object& object, bool on);

// Registers the four kinds; without a library every file runs on the defaults.
void registerParticleKinds(ObjectTree& tree, const ParticleLibrary* library = nullptr);

}  // namespace platform
