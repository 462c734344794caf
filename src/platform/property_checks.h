#pragma once
// Checks of property values shared by the object kinds: a wrong type names the property.

#include <string>
#include <string_view>

#include "platform/error.h"
#include "platform/value.h"

namespace platform {

inline std::string quoted(std::string_view name) {
    return std::string("'").append(name).append("'");
}

inline double requireNumber(std::string_view name, const Value& value) {
    if (!value.isNumber())
        throw ScriptError("property " + quoted(name) + " takes a number, not a " +
                          value.typeName());
    return value.asNumber();
}

}  // namespace platform
