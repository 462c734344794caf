/*
 * Shakes an object with two sine movers and watches them from an update event until the shake is
 * over. shakeViewport records the resting position, attaches the movers and registers the event;
 * watchShake then runs on its updates, and sets `done` for the kill condition to see. The state
 * between updates lives in one shared Watch.
 */
#include "game/foundation/objects/viewport_shake.h"

#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/messages.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/memoisers_and_device.h"
#include "platform/animator.h"
#include "platform/tweens.h"

namespace util {

namespace {

// `started` separates a shake that has not begun animating from one that has ended; both look idle
// to isAnimating.
struct Watch {
    platform::ObjectRef root;
    platform::ObjectRef movers[2];
    bool done = false;
    bool started = false;
    double viewportX = 0, viewportY = 0;
};

platform::ObjectRef attachMover(bool horizontal, platform::Object& target, double amplitude,
                                const platform::Table& params) {
    platform::Table mover{{"func", "sine"},
                          {"periods", params.get("periods")},
                          {"amplitude", amplitude},
                          {"speed", params.get("speed")}};
    mover.set(1, platform::Value(&target));
    // Optional keys are copied only when given, so an absent one stays absent for the mover.
    for (const char* key : {"acceleration", "delay"})
        if (params.has(key)) mover.set(key, params.get(key));
    return horizontal ? attachMoverX(mover) : attachMoverY(mover);
}

void watchShake(Watch& w) {
    platform::Platform& p = game::platform();
    platform::Object* target = w.root.get();
    // This way out skips the return to the recorded position; a target that still exists only
    // loses its animators.
    if (!target || p.scenes.inTransition()) {
        w.done = true;
        if (target) destroyObjectAnimators(*target);
        return;
    }
    bool animating = platform::isAnimating(*target);
    if (!w.started && animating) w.started = true;
    if (!w.started || animating) return;
    // The movers go before the tween starts, so that neither can pull against it.
    for (platform::ObjectRef& m : w.movers)
        if (platform::Object* o = m.get()) o->destroy();
    if (target->x() != w.viewportX || target->y() != w.viewportY)
        platform::moveTo(*target, w.viewportX, w.viewportY, 10);
    w.done = true;
}

}  // namespace

bool isViewportShaking() {
    return event::exists(kShakeEvent);
}

void shakeViewport(const platform::Table& params) {
    // A second shake would take the displaced position for the resting one and put the target back
    // in the wrong place.
    if (isViewportShaking()) {
        warning("util.shakeViewport can't be executed while viewport is shaking");
        return;
    }
    platform::Platform& p = game::platform();
    platform::ObjectRef given = params.get("parent").asObject();
    platform::Object& target = given.get() ? *given.get() : p.tree.viewport();
    if (!params.has("amplitude")) error("util.shakeViewport: amplitude param missing");
    if (!params.has("periods")) error("util.shakeViewport: periods param missing");
    if (!params.has("speed")) error("util.shakeViewport: speed param missing");
    platform::Value amplitude = params.get("amplitude");
    // A plain 20 gives 0 across and 20 down; the pair {5, 20} gives 5 across and 20 down.
    double ax = 0, ay = amplitude.asNumber();
    if (amplitude.isTable()) {
        ax = amplitude.asTable()->get(1).asNumber();
        ay = amplitude.asTable()->get(2).asNumber();
    }
    auto watch = std::make_shared<Watch>();
    // The position is read before the movers are attached, while the target is still at rest.
    watch->root = target.ref();
    watch->viewportX = target.x();
    watch->viewportY = target.y();
    watch->movers[0] = attachMover(true, target, ax, params);
    watch->movers[1] = attachMover(false, target, ay, params);
    event::EventRecord record;
    record.name = kShakeEvent;
    // Both callbacks hold the shared pointer, which keeps the Watch alive after this function
    // returns.
    record.f = [watch](event::Params&) { watchShake(*watch); };
    record.kill_condition = [watch](event::Params&) { return watch->done; };
    event::addUpdateEvent(std::move(record));
}

}  // namespace util
