/*
 * Resolves handles through a weak pointer plus the destroyed flag, so that a handle never keeps
 * its object alive.
 */
#include "platform/object_ref.h"

#include "platform/error.h"
#include "platform/object.h"

namespace platform {

ObjectRef::ObjectRef(const std::shared_ptr<Object>& object)
    : object_(object), serial_(object ? object->serial() : 0) {}

// While the object's constructor runs, weak_from_this() is still empty: a handle made there keeps
// the serial but never resolves.
ObjectRef::ObjectRef(Object* object)
    : object_(object ? object->weak_from_this() : std::weak_ptr<Object>()),
      serial_(object ? object->serial() : 0) {}

bool ObjectRef::exists() const {
    return get() != nullptr;
}

Object* ObjectRef::get() const {
    // A destroyed object may outlive its destruction while one of its handlers runs.
    std::shared_ptr<Object> object = object_.lock();
    return object && !object->destroyed() ? object.get() : nullptr;
}

Object* ObjectRef::operator->() const {
    Object* object = get();
    if (!object) throw ScriptError("attempt to use an object that no longer exists");
    return object;
}

}  // namespace platform
