/*
 * Makes the container's pause flag readable and writable as the property "paused"; for any other
 * name both accessors return false and leave their arguments alone.
 */
#include "platform/pausable_object.h"

#include "platform/error.h"

namespace platform {

PausableObject::PausableObject(ObjectTree& tree, std::string kind) : Object(tree, std::move(kind)) {
    markHolder();
}

std::vector<std::string> PausableObject::propertyNames() const {
    std::vector<std::string> names = Object::propertyNames();
    names.emplace_back("paused");
    return names;
}

bool PausableObject::getOwn(std::string_view name, Value& out) const {
    if (name != "paused") return false;
    out = paused_;
    return true;
}

bool PausableObject::setOwn(std::string_view name, const Value& value) {
    if (name != "paused") return false;
    // Any number but zero pauses, so 0.5 and -1 do too; another type throws before paused_
    // changes.
    if (value.isBool())
        paused_ = value.asBool();
    else if (value.isNumber())
        paused_ = value.asNumber() != 0;
    else
        throw ScriptError(std::string("property 'paused' takes a boolean, not a ") +
                          value.typeName());
    return true;
}

}  // namespace platform
