/*
 * Makes a copy by reading an object's current property values into a table, dropping what a copy
 * must not take over, laying the caller's differences on top and handing the result to
 * createObject. The differences come after the clean-up, so they may bring back a dropped entry
 * such as `name`. `parent` is set last and overrules one given there.
 */
#include "game/foundation/objects/object_copies.h"

#include "game/foundation/objects/object_kinds.h"

platform::Table getObjectParams(const platform::Object& object) {
    platform::Table params;
    for (const std::string& name : object.propertyNames()) {
        platform::Value v = object.get(name);
        if (!v.isNil()) params.set(name, v);
    }
    return params;
}

platform::Table& setupParamsForCopy(platform::Table& params, const std::string& object_type) {
    for (const char* key : {"name", "rect", "duration", "full_name"}) params.take(key);
    if (params.get("text_key").asText("x").empty()) params.take("text_key");
    if (object_type == "VideoObject")
        for (const char* key : {"image", "videoHeight", "videoWidth"}) params.take(key);
    return params;
}

// The differences reach the top object only: the recursion hands its children an empty table and
// the new copy as their parent.
platform::ObjectRef getObjectCopyRecursive(const platform::Object& object,
                                           const platform::Table& diff, platform::Object* parent) {
    platform::Table params = getObjectParams(object);
    setupParamsForCopy(params);
    for (const auto& [k, v] : diff.entries()) params.set(k, v);
    params.set("parent", parent ? parent : object.parent());
    platform::ObjectRef copy = createObject(object.kind(), params);
    for (const auto& child : object.children()) {
        if (child->kind() == "ActionMap" || child->destroyed()) continue;
        getObjectCopyRecursive(*child, {}, copy.get());
    }
    return copy;
}

platform::ObjectRef getObjectCopy(const platform::Object& object, const platform::Table& diff,
                                  const std::string& object_type) {
    // The clean-up goes by the type to be made, not by the source's kind.
    std::string type = object_type.empty() ? object.kind() : object_type;
    platform::Table params = getObjectParams(object);
    setupParamsForCopy(params, type);
    for (const auto& [k, v] : diff.entries()) params.set(k, v);
    params.set("parent", object.parent());
    return createObject(type, params);
}
