#pragma once
// A handle to an object of the tree that knows when its object is gone. Game code keeps
// these across frames, never raw pointers.

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

class Object;

class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(const std::shared_ptr<Object>& object);
    ObjectRef(Object* object);

    bool exists() const;
    // The object, or null when it is gone.
    Object* get() const;
    Object* operator->() const;  // throws ScriptError when the object is gone
    Object& operator*() const { return *operator->(); }
    explicit operator bool() const { return exists(); }

    // Identity stays after the object is gone: a handle never equals a later object.
    friend bool operator==(const ObjectRef& a, const ObjectRef& b) {
        return a.serial_ == b.serial_;
    }
    std::size_t hash() const { return std::hash<std::uint64_t>()(serial_); }

private:
    std::weak_ptr<Object> object_;
    std::uint64_t serial_ = 0;  // 0 for the empty handle
};

}  // namespace platform
