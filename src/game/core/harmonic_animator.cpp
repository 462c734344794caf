/*
 * Moves a numeric property of an object along a weighted sum of sines around a base value.
 * harmonicAnimator() re-aims the running record of the given name, or has genHarmonicAnimator()
 * check the parameters and build one, which it then adds as an update event. From then on pass()
 * advances the clock and writes the property, while kill() counts the duration down and tells when
 * the record is done.
 */
#include "game/core/harmonic_animator.h"

#include <cmath>

#include "game/core/typed_event.h"
#include "platform/error.h"

namespace event {

namespace {

void requireTarget(const platform::ObjectRef& object, const std::string& property) {
    if (!object.exists()) throw platform::ScriptError("Parameter 'animated_object' must exist!");
    if (property.empty()) throw platform::ScriptError("Parameter 'property' must be defined");
    if (!object->has(property))
        throw platform::ScriptError("Parameter " + property + " does no exist!");
}

}  // namespace

// The check comes first, so a raise leaves the old target and base in place. The clocks are
// untouched: a re-aimed animator keeps its phase and remaining time.
void HarmonicEvent::aim(const platform::ObjectRef& object) {
    requireTarget(object, property);
    animated_object = object;
    base = inherit_property ? object->number(property) + offset : offset;
}

void HarmonicEvent::pass(Params& params) {
    platform::Object* o = animated_object.get();
    if (!o) return;
    elapsed += params.k;
    if (elapsed < delay) {
        // The base is read anew during the delay, so the motion starts from the value last seen
        // before it ended.
        base = inherit_property ? o->number(property) + offset : offset;
        return;
    }
    const double t = elapsed - delay;
    // The rate scales the whole time since the delay, not just this step: at t = 10, going from 1
    // to 1.1 shifts the phase of f = 1 from 10 to 11 at once.
    const double rate = std::holds_alternative<double>(speed)
                            ? std::get<double>(speed)
                            : std::get<std::function<double(HarmonicEvent&)>>(speed)(*this);
    double sum = 0;
    double norm = 0;
    for (const Harmonic& h : harmonics) {
        sum += std::sin(h.f * t * rate) * h.a;
        norm += std::abs(h.a);
    }
    // Dividing by the norm keeps the swing within the amplitude: weights 3 and -1 with sines 1 and
    // -1 give 4 / 4.
    o->set(property, base + (norm > 0 ? amplitude * sum / norm : 0));
}

bool HarmonicEvent::kill(Params& params) {
    if (!animated_object.exists()) return true;
    // Time spent in the delay counts too.
    params.time_remaining -= params.k;
    if (params.infinite || params.time_remaining > 0) return false;
    params.time_remaining = 0;
    return true;
}

HarmonicPtr genHarmonicAnimator(HarmonicParams params) {
    requireTarget(params.animated_object, params.property);
    if (params.harmonics.empty())
        throw platform::ScriptError("Parameter 'harmonics' must be defined");
    if (!params.duration)
        throw platform::ScriptError("Parameters 'f' and 'duration' must be defined!");
    const bool fixed = std::holds_alternative<double>(params.speed);
    const auto* asked = std::get_if<std::function<double(HarmonicEvent&)>>(&params.speed);
    if (!fixed && !(asked && *asked))
        throw platform::ScriptError("Parameter 'speed' must be defined");
    HarmonicPtr record = makeOwnRecord<HarmonicEvent>();
    record->name = std::move(params.name);
    record->property = std::move(params.property);
    record->harmonics = std::move(params.harmonics);
    record->amplitude = params.amplitude;
    record->offset = params.offset;
    record->inherit_property = params.inherit_property;
    record->delay = params.delay;
    record->speed = std::move(params.speed);
    record->params.infinite = *params.duration == -1;
    record->params.duration = record->params.infinite ? 0 : *params.duration;
    record->params.time_remaining = record->params.duration;
    // Comes last, since it reads the property, offset and inherit_property set above.
    record->aim(params.animated_object);
    return record;
}

HarmonicPtr harmonicAnimator(const platform::ObjectRef& object, const std::string& property,
                             std::vector<Harmonic> harmonics, const std::string& name,
                             HarmonicParams params) {
    if (!name.empty())
        if (HarmonicPtr running = recordOf<HarmonicEvent>(get(name))) {
            // The other arguments are ignored here; the record keeps its harmonics, speed and
            // duration.
            running->aim(object);
            return running;
        }
    params.animated_object = object;
    params.property = property;
    params.harmonics = std::move(harmonics);
    params.name = name;
    HarmonicPtr record = genHarmonicAnimator(std::move(params));
    addUpdateEvent(record);
    return record;
}

}  // namespace event
