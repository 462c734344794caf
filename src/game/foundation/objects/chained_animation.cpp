/*
 * Runs groups of animators in sequence as one update event. genChainedAnimation checks the steps
 * and builds the record, whose constructor calls start to disable the waiting steps and launch the
 * first. After that pass compares the current step's time left with the next step's delay and
 * enables that step when its turn comes. The fields current, past_end and end_seen carry the
 * progress between calls.
 */
#include "game/foundation/objects/chained_animation.h"

#include "game/core/event_helpers.h"
#include "game/core/typed_event.h"
#include "game/foundation/objects/font_fitting.h"
#include "platform/error.h"

namespace event {

namespace {

void enable(const std::vector<platform::ObjectRef>& animations, bool on) {
    for (const platform::ObjectRef& animator : animations)
        if (platform::Object* a = animator.get()) a->set("enabled", on);
}

// Seconds left of the step's first animator as the chain counts them.
double timeLeft(const ChainStep& step) {
    // An empty step has no front element to read; 0 makes it count as ended.
    if (step.animations.empty()) return 0;
    platform::Object* first = step.animations.front().get();
    if (!first || first->get("ended").truthy()) return 0;
    return getAnimatonRemaningTime(*first);
}

// The first step now or after its delay; every later step waits its turn.
void start(const ChainedAnimationEvent& chain) {
    const std::vector<ChainStep>& steps = chain.steps;
    for (std::size_t s = 1; s < steps.size(); ++s) enable(steps[s].animations, false);
    if (steps.empty()) return;
    const ChainStep& first = steps.front();
    if (first.delay == 0) {
        enable(first.animations, true);
        return;
    }
    enable(first.animations, false);
    // The list is copied into the callback, so the delayed start does not depend on the chain
    // record still existing.
    delayedEvent([animations = first.animations] { enable(animations, true); }, first.delay);
}

}  // namespace

void ChainedAnimationEvent::addAnimation(const std::vector<platform::ObjectRef>& animations) {
    enable(animations, false);
    steps.push_back({animations, 0});
}

void ChainedAnimationEvent::pass(Params& params) {
    // Written as current + 1 because size() - 1 would wrap around for a chain without steps.
    if (current + 1 < steps.size()) {
        const double left = timeLeft(steps[current]);
        if (left <= 0) {
            // The frame that first finds the end adds nothing, since it is unknown how much of it
            // lay past the end; counting begins with the next one.
            if (end_seen) past_end += params.k;
            end_seen = true;
        }
        // With delay 1 the step starts once past_end exceeds 1; with delay -0.5 it starts when
        // less than 0.5 seconds are left. The comparison is strict, so delay 0 waits for the
        // second frame after the end is seen. At most one step starts per call.
        if (left - past_end + steps[current + 1].delay < 0) {
            ++current;
            // Both belong to the step just left and must be cleared, or the next one would start
            // with time already counted.
            past_end = 0;
            end_seen = false;
            enable(steps[current].animations, true);
        }
    }
    if (current + 1 >= steps.size()) params.last_call = true;
}

bool ChainedAnimationEvent::kill(Params&) {
    return false;
}

ChainPtr genChainedAnimation(std::optional<ChainedAnimationParams> params) {
    if (!params) throw platform::ScriptError("parameters must exist!");
    std::vector<ChainStep>& steps = params->steps;
    // Only the first step is held to this; a later negative delay is an overlap with the step
    // before.
    if (!steps.empty() && steps.front().delay < 0)
        throw platform::ScriptError(
            "time travel not implemented in current universe, initial delay can't be negative!");
    for (std::size_t s = 0; s < steps.size(); ++s)
        for (std::size_t a = 0; a < steps[s].animations.size(); ++a)
            if (!steps[s].animations[a].exists())
                throw platform::ScriptError("animatior at index " + std::to_string(s + 1) + ", " +
                                            std::to_string(a + 1) + " does not exist!");
    ChainPtr record = makeOwnRecord<ChainedAnimationEvent>();
    record->name = std::move(params->name);
    record->steps = std::move(steps);
    // The record owns this callback, so a shared pointer in it would keep the record alive for
    // good.
    record->constructor = [chain = std::weak_ptr<ChainedAnimationEvent>(record)](Params&) {
        if (ChainPtr self = chain.lock()) start(*self);
    };
    return record;
}

ChainPtr chainedAnimation(ChainedAnimationParams params) {
    if (!params.name.empty())
        if (ChainPtr running = recordOf<ChainedAnimationEvent>(get(params.name))) return running;
    ChainPtr record = genChainedAnimation(std::move(params));
    addUpdateEvent(record);
    return record;
}

}  // namespace event
