/*
 * Makes one object follow another by adding up small moves. aim() records where the leading object
 * stands in a shared space, and each pass() compares its present place with that record, shifts
 * the child by the difference and stores the new place. The child's offset is therefore kept, and
 * moves it makes on its own survive.
 */
#include "game/foundation/objects/object_tracker.h"

#include "game/core/game.h"
#include "game/core/typed_event.h"
#include "game/foundation/objects/copies_and_logging.h"
#include "platform/error.h"

namespace event {

namespace {

platform::Object& spaceOf(const platform::ObjectRef& common_parent) {
    platform::Object* ancestor = common_parent.get();
    return ancestor ? *ancestor : game::platform().tree.top();
}

platform::Point positionIn(const platform::Object& object, const platform::Object& space) {
    return object.transformPoint({object.pivotX(), object.pivotY()}, space);
}

}  // namespace

// Both checks come before any assignment, so a failed re-aim leaves a running tracker on its old
// pair.
void TrackerEvent::aim(const platform::ObjectRef& parent, const platform::ObjectRef& child) {
    if (!parent.exists()) throw platform::ScriptError("Parameter 'parent_object' must exist!");
    if (!child.exists()) throw platform::ScriptError("Parameter 'child_object' must exist!");
    parent_object = parent;
    child_object = child;
    common_parent = platform::ObjectRef(findCommonParent(*parent, *child));
    last = positionIn(*parent, spaceOf(common_parent));
}

void TrackerEvent::pass(Params&) {
    platform::Object* parent = parent_object.get();
    platform::Object* child = child_object.get();
    if (!parent || !child) return;
    // An empty handle means that no common ancestor was found, which is a lasting state; only a
    // handle that was set and has died calls for a new aim.
    if (common_parent != platform::ObjectRef() && !common_parent.exists()) {
        aim(parent_object, child_object);  // the ancestor went: measure anew
        return;
    }
    const platform::Object& space = spaceOf(common_parent);
    const platform::Point now = positionIn(*parent, space);
    if (now.x == last.x && now.y == last.y) return;
    const platform::Object* child_space = child->parent();
    // Both points are converted and then subtracted, so the offset between the spaces cancels out
    // and only scale and turning count. Under a child's parent scaled by 2, a move from 100 to 110
    // shifts the child by 5.
    platform::Point from = child_space ? space.transformPoint(last, *child_space) : last;
    platform::Point to = child_space ? space.transformPoint(now, *child_space) : now;
    child->setPosition(child->x() + to.x - from.x, child->y() + to.y - from.y);
    last = now;
}

bool TrackerEvent::kill(Params&) {
    return !parent_object.exists() || !child_object.exists();
}

TrackerPtr genObjectTracker(TrackerParams params) {
    TrackerPtr record = makeOwnRecord<TrackerEvent>();
    // Aiming comes before the record is added, so a raised error leaves no tracker behind.
    record->aim(params.parent_object, params.child_object);
    record->name = std::move(params.name);
    addUpdateEvent(record);
    return record;
}

TrackerPtr objectTracker(const platform::ObjectRef& parent_object,
                         const platform::ObjectRef& child_object, const std::string& name) {
    if (!name.empty())
        if (TrackerPtr running = recordOf<TrackerEvent>(get(name))) {
            running->aim(parent_object, child_object);
            return running;
        }
    return genObjectTracker({parent_object, child_object, name});
}

}  // namespace event
