#pragma once
// The object rotator: turns an object at a speed in degrees a second, optionally speeding
// up to its maximum, for a time or a number of degrees, or for ever.
//
// Decisions:
// - The speed never passes `max_speed`: an acceleration step that would overshoot ends on
//   it, so the maximum is one.
// - The fields are the record's own; a caller may change them while the rotator runs.

#include <memory>
#include <optional>
#include <string>

#include "game/core/event_manager.h"

namespace event {

struct RotatorEvent : EventRecord {
    platform::ObjectRef object{};
    double max_speed = 0;  // degrees a second; the sign is the direction
    double starting_speed = 0;
    std::optional<double> acceleration{};  // absent: max_speed from the start
    double start_time = 0;                 // where the elapsed time starts
    double duration = -1;                  // -1: endless
    std::optional<double> degrees{};       // a limit on the total turn
    Condition user_kill{};
    // --- Running state ---
    double speed = 0;
    double elapsed = 0;
    double turned = 0;

    void pass(Params& params);
    bool kill(Params& params);
};
using RotatorPtr = std::shared_ptr<RotatorEvent>;

struct RotatorParams {
    platform::ObjectRef object{};
    std::optional<double> max_speed{};
    double starting_speed = 0;
    std::optional<double> acceleration{};
    double start_time = 0;
    double duration = -1;
    std::optional<double> degrees{};
    EventRecord::Condition kill_condition{};
    std::string name{};
};

// Raises "Parameters 'object' and 'max_speed' must exist!".
RotatorPtr genObjectRotator(RotatorParams params);
// Adds a rotator of the object at max_speed; a running rotator of that name is returned
// as it is.
RotatorPtr objectRotator(const platform::ObjectRef& object, double max_speed,
                         const std::string& name = "");

}  // namespace event
