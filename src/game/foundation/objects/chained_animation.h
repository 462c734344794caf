#pragma once
// Chained animations: groups of animators started one after the other. Each step is a
// list of animators and a delay; a step starts once the first animator of the step before
// has ended and then the step's delay has passed (a negative delay starts it that long
// before the end). The chain's event ends once its last step has started.
//
// Decisions:
// - The time past the end of a step's first animator is measured by the chain, from the
//   first frame that finds it ended: an animator's time left stops at 0 when it ends, so it
//   cannot say how long ago that was. A step of delay 0 starts in the frame after that.
// - An animator that has ended, or has gone, has no time left; a step without animators
//   counts as ended.
// - addAnimation makes its animators the chain's new last step (delay 0), disabled until
//   their turn; on a chain that has ended they stay disabled.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/event_manager.h"

namespace event {

struct ChainStep {
    std::vector<platform::ObjectRef> animations{};  // animator objects
    double delay = 0;                               // seconds
};

struct ChainedAnimationEvent : EventRecord {
    std::vector<ChainStep> steps{};
    std::size_t current = 0;  // the step running now
    double past_end = 0;      // seconds since the current step's first animator ended
    bool end_seen = false;

    // Disables the animators and adds them to the chain as its last step.
    void addAnimation(const std::vector<platform::ObjectRef>& animations);
    void pass(Params& params);
    bool kill(Params& params);
};
using ChainPtr = std::shared_ptr<ChainedAnimationEvent>;

struct ChainedAnimationParams {
    std::vector<ChainStep> steps{};
    std::string name{};
};

// The chain; once added it enables its first step (at once, or through a delayed event
// after the step's delay) and disables the others. Raises "parameters must exist!" without params,
// "time travel not implemented in current universe, initial delay can't be negative!" and
// "animatior at index <step>, <position> does not exist!" (counted from 1); nothing is changed
// then.
ChainPtr genChainedAnimation(std::optional<ChainedAnimationParams> params);
// Builds and adds a chain; a running chain of that name is returned as it is.
ChainPtr chainedAnimation(ChainedAnimationParams params);

}  // namespace event
