#pragma once
// The object tracker: moves a child object along with a parent object that is not its
// parent in the tree. The tracker takes the nearest common ancestor of the two and each
// frame carries the parent object's move, measured in that ancestor's space, over to the
// child. It ends when either object is gone.
//
// Decisions:
// - The parent object's position is its pivot point, which its own turning and scaling
//   leave in place.
// - The move is carried into the child's parent's space, so the child keeps with the
//   parent object on screen however the two branches are scaled or turned.
// - Two objects without a common ancestor up to the interface root are measured in the
//   space of the tree's top object; when the ancestor goes while both objects live, the
//   tracker takes their new one and measures from there, moving nothing in that frame.

#include <memory>
#include <string>

#include "game/core/event_manager.h"
#include "platform/geometry.h"

namespace event {

struct TrackerEvent : EventRecord {
    platform::ObjectRef parent_object{};
    platform::ObjectRef child_object{};
    platform::ObjectRef common_parent{};  // none: the top object's space
    platform::Point last{};               // the parent object's position there

    // Aims at two objects; raises as genObjectTracker.
    void aim(const platform::ObjectRef& parent, const platform::ObjectRef& child);
    void pass(Params& params);
    bool kill(Params& params);
};
using TrackerPtr = std::shared_ptr<TrackerEvent>;

struct TrackerParams {
    platform::ObjectRef parent_object{};
    platform::ObjectRef child_object{};
    std::string name{};
};

// Adds the tracker and returns it. Raises "Parameter 'parent_object' must exist!" or
// "Parameter 'child_object' must exist!".
TrackerPtr genObjectTracker(TrackerParams params);
// The same under a name; a running tracker of that name is re-aimed at the two objects
// and returned.
TrackerPtr objectTracker(const platform::ObjectRef& parent_object,
                         const platform::ObjectRef& child_object, const std::string& name = "");

}  // namespace event
