/*
 * Turns short requests, such as moving x to a value at a speed, into parameter tables for the
 * animator constructors, and runs the alpha flickers. A preset usually goes through on(), which
 * reads the property's present value as the start, and then preset(), which works out offset,
 * amplitude and timing for the chosen curve. A flicker keeps its own state under a key that
 * includes the scene: attaching creates the state, and the animator function advances it when
 * called. The state must therefore exist before the first step, and the registered names must
 * match those put in custom_func.
 */
#include "game/foundation/objects/animation_presets.h"

#include <cmath>
#include <utility>

#include "game/core/game.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/util/const.h"
#include "game/foundation/util/numbers.h"

using platform::Object;
using platform::ObjectRef;
using platform::Table;
using platform::Value;

namespace {

using Constructor = ObjectRef (*)(Table&);

// The curve of a preset. Sin starts fast and slows into the end, Lin keeps one speed, and Cos
// starts slowly and is fastest at the end. Sin2 follows the sine with a starting speed of 0 and
// takes its rate as an acceleration.
enum class Form { Sin, Lin, Cos, Sin2 };

// The value the property has now; a channel that was never tinted is full.
double currentValue(const Object& o, const char* property) {
    // The string_view makes == compare the text; two plain character pointers would compare by
    // address.
    bool channel = std::string_view(property) == "red" || std::string_view(property) == "green" ||
                   std::string_view(property) == "blue";
    return o.number(property, channel ? const_::MAX_RGB_COMPONENT_VALUE : 0);
}

// One animator of the form from c to dest; `rate` is the speed or the acceleration. The
// table is built in one go, in the order the animator takes its parameters: a delay of 0,
// an empty name and what the form does not use are left out (a table drops an entry of
// nothing).
ObjectRef preset(Constructor attach, Form form, Object& o, double c, double dest, double rate,
                 double delay, const std::string& name) {
    const bool cosine = form == Form::Cos, linear = form == Form::Lin;
    // The rate is scaled by the same constant that Sin and Sin2 use as their length in periods.
    // Lin takes the rate unscaled.
    const double quarter_rate = rate * const_::PERIODS_QUARTER;
    // From 100 to 300, Sin has offset 100 and amplitude 200, so its quarter-wave peak is 300. Cos
    // has offset 300 and amplitude -200: its timer times its speed is (1 / rate) * rate *
    // PERIODS_QUARTER, so it begins at the peak, 300 - 200 = 100, and ends at half a period, where
    // the sine is 0 and the offset alone remains.
    Table p{{1, Value(o.ref())},
            {"delay", delay != 0 ? Value(delay) : Value()},
            {"name", name.empty() ? Value() : Value(name)},
            {"func", linear ? "linear" : "sine"},
            {"timer", cosine ? Value(1 / rate) : Value()},
            {"periods", linear   ? const_::PERIODS_ONE
                        : cosine ? const_::PERIODS_HALF
                                 : const_::PERIODS_QUARTER},
            {"offset", cosine ? dest : c},
            {"amplitude", cosine ? c - dest : dest - c},
            {"speed", linear               ? rate
                      : form == Form::Sin2 ? 0
                                           : quarter_rate},
            {"acceleration", form == Form::Sin2 ? Value(quarter_rate) : Value()}};
    return attach(p);
}

ObjectRef on(Constructor attach, const char* property, Form form, Object& o, double dest,
             double rate, double delay, const std::string& name) {
    // The start value is read now, not when the delay ends. If something else changes the property
    // during the delay, the animator still counts from the old value; whenDelayEnds() is the way
    // to read it late.
    return preset(attach, form, o, currentValue(o, property), dest, rate, delay, name);
}

// --- Flicker states ---

std::string currentSceneName() {
    platform::Scene* scene = game::platform().scenes.current();
    return scene ? scene->name() : std::string();
}

std::string currentSceneFullName() {
    platform::Scene* scene = game::platform().scenes.current();
    return scene ? scene->fullName() : std::string();
}

// Puts the current scene's name after the first part of the full name, so same-named animators in
// two scenes keep separate states. In scene "hall", "a.b.c" becomes "a.hall.b.c", and "a", which
// has no dot, becomes "a.hall.a". The end of the name is kept, which the "__retain" test relies
// on.
std::string sceneKey(const std::string& full_name) {
    std::size_t dot = full_name.find('.');
    std::string scene = currentSceneName();
    if (dot == std::string::npos) return full_name + "." + scene + "." + full_name;
    return full_name.substr(0, dot) + "." + scene + full_name.substr(dot);
}

// A random whole number in [lo, hi].
double randWhole(double lo, double hi) {
    // The bounds are rounded inwards: 2.3 to 5.7 draws from 3 to 5. A range with no whole number
    // in it, such as 0.2 to 0.8, gives lo as it is.
    double a = std::ceil(lo), b = std::floor(hi);
    if (a > b) return lo;
    return static_cast<double>(randInt(static_cast<std::int64_t>(a), static_cast<std::int64_t>(b)));
}

// One step of a flicker; `soft` sends every fall all the way down.
double flickerStep(FlickerStates& states, const std::string& full_name, bool soft) {
    // The key is built from the scene that is current now, so a state made under another scene's
    // name is not found, and the answer is 0.
    auto it = states.find(sceneKey(full_name));
    if (it == states.end()) return 0;
    FlickerState& s = it->second;
    // A pause holds the value and leaves the state as it is, so the flicker resumes from the same
    // point.
    if (game::platform().scenes.isPaused()) return s.current_value;
    if (!s.count_down) {
        // The speed is added per call and is not scaled by elapsed time.
        s.current_value += s.custom_speed;
        // Overshoot is cut back to the target. With offset 50, speed 30 and target 120 the values
        // run 50, 80, 110, then 120 instead of 140, and the fall that follows aims at a whole
        // number from 50 to 120, or at 50 when soft.
        if (s.current_value >= s.target_value) {
            double peak = s.target_value;
            s.count_down = true;
            s.current_value = peak;
            s.target_value = soft ? s.custom_offset : randWhole(s.custom_offset, peak);
        }
    } else {
        s.current_value -= s.custom_speed;
        if (s.current_value <= s.target_value) {
            double low = s.target_value;
            s.count_down = false;
            s.current_value = low;
            // The next rise ends somewhere between the low just reached and the top of the range,
            // so with offset 50 and amplitude 100 it never aims above 150.
            s.target_value = randWhole(low, s.custom_offset + s.custom_amplitude);
        }
    }
    return s.current_value;
}

// Attaches the flicker of `func` and gives the object its first value at once.
void attachFlicker(Table& params, const char* func, FlickerStates& states,
                   double (*value)(const std::string&, double)) {
    // Must be set before attaching, since the constructor receives the table in the next step. The
    // text has to be a name that registerCustomAnimatorFunctions() registers.
    params.set("custom_func", func);
    std::string full_name = attachCustomAnimator(params, states);
    // Asking for the value also takes a step, so a fresh flicker with offset 50 and speed 30 shows
    // 80 at first, or its target if that is lower. The state is already in place because
    // attachCustomAnimator() has stored it.
    if (Object* animator = game::platform().tree.find(full_name))
        if (Object* target = animator->parent()) target->set("alpha", value(full_name, 0));
}

}  // namespace

// --- Presets ---

ObjectRef sinResizerW(Object& o, double dest, double speed, double delay, const std::string& name) {
    // In this family of presets the constructor and the property name must describe the same
    // channel: the name decides only where the start value is read, while the constructor decides
    // what is animated.
    return on(attachResizerX, "w", Form::Sin, o, dest, speed, delay, name);
}
ObjectRef sinResizerH(Object& o, double dest, double speed, double delay, const std::string& name) {
    return on(attachResizerY, "h", Form::Sin, o, dest, speed, delay, name);
}
ObjectRef sinFader(Object& o, double dest, double speed, double delay, const std::string& name) {
    return on(attachAlphaChanger, "alpha", Form::Sin, o, dest, speed, delay, name);
}
// The third argument is an acceleration here, as in the other presets whose names end in 2;
// passing a speed would give a different duration.
ObjectRef sinFader2(Object& o, double dest, double acceleration, double delay,
                    const std::string& name) {
    return on(attachAlphaChanger, "alpha", Form::Sin2, o, dest, acceleration, delay, name);
}
ObjectRef sinRedChanger(Object& o, double dest, double speed, double delay,
                        const std::string& name) {
    return on(attachRedChanger, "red", Form::Sin, o, dest, speed, delay, name);
}
ObjectRef sinGreenChanger(Object& o, double dest, double speed, double delay,
                          const std::string& name) {
    return on(attachGreenChanger, "green", Form::Sin, o, dest, speed, delay, name);
}
ObjectRef sinBlueChanger(Object& o, double dest, double speed, double delay,
                         const std::string& name) {
    return on(attachBlueChanger, "blue", Form::Sin, o, dest, speed, delay, name);
}
ObjectRef sinRedChanger2(Object& o, double dest, double acceleration, double delay,
                         const std::string& name) {
    return on(attachRedChanger, "red", Form::Sin2, o, dest, acceleration, delay, name);
}
ObjectRef sinGreenChanger2(Object& o, double dest, double acceleration, double delay,
                           const std::string& name) {
    return on(attachGreenChanger, "green", Form::Sin2, o, dest, acceleration, delay, name);
}
ObjectRef sinBlueChanger2(Object& o, double dest, double acceleration, double delay,
                          const std::string& name) {
    return on(attachBlueChanger, "blue", Form::Sin2, o, dest, acceleration, delay, name);
}
// Each channel starts from its own present value, so a tinted object moves to an even brightness
// of dest. The name is not passed on, and the three animators are created without one.
Rgb sinBrightnessChanger(Object& o, double dest, double speed, double delay, const std::string&) {
    return {sinRedChanger(o, dest, speed, delay), sinGreenChanger(o, dest, speed, delay),
            sinBlueChanger(o, dest, speed, delay)};
}
Rgb sinBrightnessChanger2(Object& o, double dest, double acceleration, double delay,
                          const std::string&) {
    return {sinRedChanger2(o, dest, acceleration, delay),
            sinGreenChanger2(o, dest, acceleration, delay),
            sinBlueChanger2(o, dest, acceleration, delay)};
}

ObjectRef linMoveX(Object& o, double dest, double speed, double delay, const std::string& name) {
    return on(attachMoverX, "x", Form::Lin, o, dest, speed, delay, name);
}
ObjectRef sinMoveX(Object& o, double dest, double speed, double delay, const std::string& name) {
    return on(attachMoverX, "x", Form::Sin, o, dest, speed, delay, name);
}
ObjectRef cosMoveX(Object& o, double dest, double speed, double delay, const std::string& name) {
    return on(attachMoverX, "x", Form::Cos, o, dest, speed, delay, name);
}
ObjectRef sinMoveX2(Object& o, double dest, double acceleration, double delay,
                    const std::string& name) {
    return on(attachMoverX, "x", Form::Sin2, o, dest, acceleration, delay, name);
}
ObjectRef linMoveY(Object& o, double dest, double speed, double delay, const std::string& name) {
    return on(attachMoverY, "y", Form::Lin, o, dest, speed, delay, name);
}
ObjectRef sinMoveY(Object& o, double dest, double speed, double delay, const std::string& name) {
    return on(attachMoverY, "y", Form::Sin, o, dest, speed, delay, name);
}
ObjectRef cosMoveY(Object& o, double dest, double speed, double delay, const std::string& name) {
    return on(attachMoverY, "y", Form::Cos, o, dest, speed, delay, name);
}
ObjectRef sinMoveY2(Object& o, double dest, double acceleration, double delay,
                    const std::string& name) {
    return on(attachMoverY, "y", Form::Sin2, o, dest, acceleration, delay, name);
}

ObjectRef sinScaleX(Object& o, double dest, double speed, double delay, const std::string& name) {
    return on(attachScalerX, "scale_x", Form::Sin, o, dest, speed, delay, name);
}
ObjectRef cosScaleX(Object& o, double dest, double speed, double delay, const std::string& name) {
    return on(attachScalerX, "scale_x", Form::Cos, o, dest, speed, delay, name);
}
ObjectRef sinScaleX2(Object& o, double dest, double acceleration, double delay,
                     const std::string& name) {
    return on(attachScalerX, "scale_x", Form::Sin2, o, dest, acceleration, delay, name);
}
ObjectRef sinScaleY(Object& o, double dest, double speed, double delay, const std::string& name) {
    return on(attachScalerY, "scale_y", Form::Sin, o, dest, speed, delay, name);
}
ObjectRef sinScaleY2(Object& o, double dest, double acceleration, double delay,
                     const std::string& name) {
    return on(attachScalerY, "scale_y", Form::Sin2, o, dest, acceleration, delay, name);
}

ObjectRef linRotate(Object& o, double dest, double speed, double delay, const std::string& name) {
    return on(attachRotator, "angle", Form::Lin, o, dest, speed, delay, name);
}
ObjectRef sinRotate(Object& o, double dest, double speed, double delay, const std::string& name) {
    return on(attachRotator, "angle", Form::Sin, o, dest, speed, delay, name);
}
ObjectRef cosRotate(Object& o, double dest, double speed, double delay, const std::string& name) {
    return on(attachRotator, "angle", Form::Cos, o, dest, speed, delay, name);
}
ObjectRef sinRotate2(Object& o, double dest, double acceleration, double delay,
                     const std::string& name) {
    // The amplitude counts from the angle within its turn, so the end is dest in that turn.
    double c = o.angle();
    // Because floor rounds down, the result is from 0 up to a full circle for negative angles too.
    // At 450 with dest 180, within is 90 and the end is 450 + 180 - 90 = 540, which is 180 in the
    // same turn. At -90, within is 270.
    double within = c - std::floor(c / const_::ANGLE_FULL_CIRCLE) * const_::ANGLE_FULL_CIRCLE;
    return preset(attachRotator, Form::Sin2, o, c, c + dest - within, acceleration, delay, name);
}
// Takes dest as a plain angle without regard to turns: from 450 to 180 it rotates back by 270,
// where sinRotate2() would go forward by 90.
ObjectRef sinRotate2b(Object& o, double dest, double acceleration, double delay,
                      const std::string& name) {
    return on(attachRotator, "angle", Form::Sin2, o, dest, acceleration, delay, name);
}

// --- Presets made when their delay ends ---

void whenDelayEnds(const ObjectRef& object, double delay, std::function<void(Object&)> make) {
    // An empty handle schedules nothing, and heldByPause() below needs a live object.
    if (!object) return;
    // The clock of the object's animators: one held by a pause waits on the scene's clock,
    // which stands while the platform is paused; any other runs on through a pause.
    const auto kind = object->heldByPause(true) ? platform::SceneManager::CallKind::Scene
                                                : platform::SceneManager::CallKind::Program;
    game::platform().scenes.delayedCall(
        delay,
        [object, make = std::move(make)] {
            // The handle is looked up again when the delay ends, so an object destroyed in the
            // meantime gets no animator. A preset called inside make reads its start value at this
            // moment.
            if (Object* o = object.get()) make(*o);
        },
        kind);
}

// --- Custom animators ---

void cleanupOldAnimators(FlickerStates& states) {
    std::string here = currentSceneFullName();
    // Keys are collected first because erasing an entry inside the range loop would invalidate the
    // iterator it stands on.
    std::vector<std::string> gone;
    for (const auto& [key, state] : states)
        if (state.location != here) gone.push_back(key);
    for (const std::string& key : gone) states.erase(key);
}

std::string attachCustomAnimator(Table& params, FlickerStates& states) {
    // Runs before the new state is stored, so the record sheds what other scenes left behind each
    // time a custom animator is attached to it.
    cleanupOldAnimators(states);
    // The flicker's own numbers must be read before the lines below overwrite them with those of
    // the carrying alpha animator. The caller's table stays changed, so a second flicker needs its
    // three values set again.
    double offset = params.get("offset").asNumber(0);
    double amplitude = params.get("amplitude").asNumber(0);
    double speed = params.get("speed").asNumber(0);
    params.set("offset", 0);
    params.set("amplitude", const_::MAX_ALPHA);
    params.set("speed", const_::ANIM_SPEED_SLOW);
    std::string full_name = attachAlphaChanger(params)->fullName();
    std::string key = sceneKey(full_name);
    // An animator whose name ends in "__retain" keeps the state it already has in this scene and
    // flickers on from there. Any other name starts afresh, even when its key exists.
    if (states.count(key) && key.ends_with("__retain")) return full_name;
    FlickerState fresh;
    fresh.location = currentSceneFullName();
    fresh.custom_offset = offset;
    fresh.custom_amplitude = amplitude;
    fresh.custom_speed = speed;
    fresh.current_value = offset;
    // The first target lies anywhere in the range: offset 50 and amplitude 100 give a whole number
    // from 50 to 150.
    fresh.target_value = randWhole(offset, offset + amplitude);
    states[key] = fresh;
    return full_name;
}

void attachAlphaFlicker(Table& params) {
    attachFlicker(params, "alpha_flicker", animationPresetsState().alpha_flicker, alpha_flicker);
}

void attachSoftAlphaFlicker(Table& params) {
    attachFlicker(params, "soft_alpha_flicker", animationPresetsState().soft_alpha_flicker,
                  soft_alpha_flicker);
}

// The number passed in is ignored: the value depends on the stored state and on how often this is
// called, so an extra call moves the flicker on by a step.
double alpha_flicker(const std::string& full_name, double) {
    return flickerStep(animationPresetsState().alpha_flicker, full_name, false);
}

double soft_alpha_flicker(const std::string& full_name, double) {
    return flickerStep(animationPresetsState().soft_alpha_flicker, full_name, true);
}

void registerCustomAnimatorFunctions() {
    platform::ObjectTree& tree = game::platform().tree;
    // These names are the link to attachFlicker(), which writes the same texts into custom_func; a
    // change to one must be made in both places.
    tree.registerAnimatorFunction("alpha_flicker", alpha_flicker);
    tree.registerAnimatorFunction("soft_alpha_flicker", soft_alpha_flicker);
}

// The states are held by the current game and looked up at each call, so both flicker kinds and
// their attach functions share one record.
AnimationPresetsState& animationPresetsState() {
    return game::current().state<AnimationPresetsState>();
}
