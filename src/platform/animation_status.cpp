/*
 * Keeps two counts for each object, under its serial: animations running and animations ever
 * started. start returns an id that leads finish back to the object, and the queries only read the
 * counts. Since total never goes down, an object whose animations ended differs from one that had
 * none.
 */
#include "platform/animation_status.h"

#include "platform/object.h"

namespace platform {

AnimationStatus::Id AnimationStatus::start(const Object& object) {
    Counts& counts = by_object_[object.serial()];
    ++counts.running;
    ++counts.total;
    const Id id = ++next_id_;
    running_.emplace(id, object.serial());
    return id;
}

void AnimationStatus::finish(Id id) {
    auto it = running_.find(id);
    if (it == running_.end()) return;
    --by_object_[it->second].running;
    // Forgetting the id keeps a second finish from lowering the running count again.
    running_.erase(it);
}

const AnimationStatus::Counts* AnimationStatus::countsOf(const Object& object) const {
    auto it = by_object_.find(object.serial());
    return it == by_object_.end() ? nullptr : &it->second;
}

bool AnimationStatus::isAnimating(const Object& object) const {
    const Counts* counts = countsOf(object);
    return counts && counts->running > 0;
}

bool AnimationStatus::hasAnimators(const Object& object) const {
    const Counts* counts = countsOf(object);
    return counts && counts->total > 0;
}

bool AnimationStatus::allAnimatorsExpired(const Object& object) const {
    const Counts* counts = countsOf(object);
    return counts && counts->total > 0 && counts->running == 0;
}

}  // namespace platform
