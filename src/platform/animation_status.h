#pragma once
// Whether objects are animating: what the game's animation watches ask every frame.
//
// Decisions:
// - The animators themselves are not part of this platform yet. Whatever drives an object
//   (an animator, a tween, a video) reports here when one of its animations starts and
//   when it ends, and the queries answer from that record.
// - Only the object's own animations count, not those of its children.
// - An ended animation stays counted as one the object has, as an expired animator stays
//   attached to its object.

#include <cstdint>
#include <unordered_map>

namespace platform {

class Object;

class AnimationStatus {
public:
    using Id = std::uint64_t;

    AnimationStatus() = default;
    AnimationStatus(const AnimationStatus&) = delete;
    AnimationStatus& operator=(const AnimationStatus&) = delete;

    // An animation of the object starts; it runs until finish() is given its id.
    Id start(const Object& object);
    // Ends a running animation; an unknown or ended id is ignored.
    void finish(Id id);

    // Some animation of the object runs.
    bool isAnimating(const Object& object) const;
    // The object has animations, running or ended.
    bool hasAnimators(const Object& object) const;
    // The object has animations and none of them runs any more.
    bool allAnimatorsExpired(const Object& object) const;

private:
    struct Counts {
        int running = 0;
        int total = 0;
    };
    const Counts* countsOf(const Object& object) const;

    std::unordered_map<std::uint64_t, Counts> by_object_;  // by object serial
    std::unordered_map<Id, std::uint64_t> running_;        // animation id -> object serial
    Id next_id_ = 0;
};

}  // namespace platform
