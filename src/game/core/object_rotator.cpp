/*
 * Turns an object a little on each pass until a time or angle limit is reached or kill ends it.
 * genObjectRotator checks the parameters and fills a record without starting it; objectRotator
 * also adds it to the update events. The running speed, elapsed time and turn live in the record,
 * so each pass continues from the last.
 */
#include "game/core/object_rotator.h"

#include <cmath>

#include "game/core/typed_event.h"
#include "platform/error.h"

namespace event {

void RotatorEvent::pass(Params& params) {
    platform::Object* o = object.get();
    if (!o) return;
    const double k = params.k;
    // Uses the speed from before this pass's acceleration, which takes effect from the next pass
    // on.
    double angle = o->angle() + speed * k;
    elapsed += k;
    if (degrees) turned += std::abs(speed) * k;
    // Both limits are strict, so a step that lands exactly on one does not end the rotation.
    const bool over_time = duration != -1 && elapsed > duration;
    const bool over_turn = degrees && turned > std::abs(*degrees);
    if (over_time || over_turn) {
        params.last_call = true;
        // Takes back the overshoot so that the turn ends exactly on the limit: with degrees 90 and
        // turned at 94, the angle goes back by 4. A time overrun is not trimmed.
        if (over_turn) {
            const double direction = (speed != 0 ? speed : max_speed) < 0 ? -1 : 1;
            angle -= direction * (turned - std::abs(*degrees));
            turned = std::abs(*degrees);
        }
        o->setAngle(angle);
        return;
    }
    if (acceleration && std::abs(speed) < std::abs(max_speed)) {
        // The sign of the acceleration decides which way the speed moves, and max_speed caps only
        // its size. With a maximum of 90, 80 plus a gain of 15 ends at 90.
        speed += *acceleration * k;
        if (std::abs(speed) > std::abs(max_speed)) speed = std::copysign(max_speed, speed);
    }
    // Brings 365 to 5 and -365 to 355, but leaves angles from -360 to 360 as they are.
    if (std::abs(angle) > 360) {
        angle = std::fmod(angle, 360);
        if (angle < 0) angle += 360;
    }
    o->setAngle(angle);
}

bool RotatorEvent::kill(Params& params) {
    return !object.exists() || (user_kill && user_kill(params));
}

RotatorPtr genObjectRotator(RotatorParams params) {
    if (!params.object.exists() || !params.max_speed)
        throw platform::ScriptError("Parameters 'object' and 'max_speed' must exist!");
    RotatorPtr record = makeOwnRecord<RotatorEvent>();
    record->name = std::move(params.name);
    record->object = std::move(params.object);
    record->max_speed = *params.max_speed;
    record->starting_speed = params.starting_speed;
    record->acceleration = params.acceleration;
    record->start_time = params.start_time;
    record->duration = params.duration;
    record->degrees = params.degrees;
    record->user_kill = std::move(params.kill_condition);
    // Without acceleration, starting_speed has no effect on the motion.
    record->speed = params.acceleration ? params.starting_speed : *params.max_speed;
    record->elapsed = params.start_time;
    return record;
}

RotatorPtr objectRotator(const platform::ObjectRef& object, double max_speed,
                         const std::string& name) {
    // When a running rotator is found, the object and max_speed passed here are not applied to it.
    // Without a name, each call adds another rotator.
    if (!name.empty())
        if (RotatorPtr running = recordOf<RotatorEvent>(get(name))) return running;
    RotatorPtr record = genObjectRotator({.object = object, .max_speed = max_speed, .name = name});
    addUpdateEvent(record);
    return record;
}

}  // namespace event
