#pragma once
// The harmonic animator: moves one property of an object by a sum of sines,
// base + amplitude * sum(sin(f * t * speed) * a) / sum(|a|), for a time or for ever.
//
// Decisions:
// - Harmonics whose amplitudes are all 0 move nothing: the property stays at its base
//   (the sum is not divided by 0).
// - Re-aiming a running animator at another object takes the base again from that
//   object, as a new animator would.
// - The fields are the record's own; a caller may change them while it runs.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game/core/event_manager.h"

namespace event {

struct Harmonic {
    double f = 0;  // frequency
    double a = 1;  // amplitude
};

struct HarmonicEvent;
// A fixed number, or a function asked each pass.
using HarmonicSpeed = std::variant<std::monostate, double, std::function<double(HarmonicEvent&)>>;

struct HarmonicEvent : EventRecord {
    platform::ObjectRef animated_object{};
    std::string property{};
    std::vector<Harmonic> harmonics{};
    double amplitude = 1;
    double offset = 0;
    bool inherit_property = false;  // the base is the property's value plus offset
    double delay = 0;
    HarmonicSpeed speed{};
    // --- Running state ---
    double base = 0;
    double elapsed = 0;

    // Aims at another object and takes the base from it; raises as genHarmonicAnimator.
    void aim(const platform::ObjectRef& object);
    void pass(Params& params);
    bool kill(Params& params);
};
using HarmonicPtr = std::shared_ptr<HarmonicEvent>;

struct HarmonicParams {
    platform::ObjectRef animated_object{};
    std::string property{};
    std::vector<Harmonic> harmonics{};
    double amplitude = 1;
    double offset = 0;
    bool inherit_property = false;
    double delay = 0;
    HarmonicSpeed speed{};             // required
    std::optional<double> duration{};  // seconds; -1 (PERIODS_INFINITE) is endless
    std::string name{};
};

// A timed record with the harmonic motion. Raises, in this order: "Parameter
// 'animated_object' must exist!", "Parameter 'property' must be defined", "Parameter
// <property> does no exist!", "Parameter 'harmonics' must be defined", "Parameters 'f' and
// 'duration' must be defined!", "Parameter 'speed' must be defined".
HarmonicPtr genHarmonicAnimator(HarmonicParams params);
// Adds one with the object, property, harmonics and name filled into `params`; a running
// one of that name is re-aimed at the object and returned.
HarmonicPtr harmonicAnimator(const platform::ObjectRef& object, const std::string& property,
                             std::vector<Harmonic> harmonics, const std::string& name,
                             HarmonicParams params);

}  // namespace event
