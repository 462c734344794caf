/*
 * Looks up constants by name at run time, going through the compile-time list from the front;
 * get() raises for a missing name and has() only answers.
 */
#include "game/foundation/util/const.h"

#include <string>

#include "platform/error.h"

namespace const_ {

namespace {
const Entry* lookup(std::string_view name) {
    for (const Entry& e : entries)
        if (e.name == name) return &e;
    return nullptr;
}
}  // namespace

platform::Value get(std::string_view name) {
    const Entry* e = lookup(name);
    if (!e) throw platform::ScriptError("Unknown constant '" + std::string(name) + "'");
    // A text entry's number is just the default 0.
    if (e->is_text) return platform::Value(e->text);
    return platform::Value(e->number);
}

bool has(std::string_view name) {
    return lookup(name) != nullptr;
}

}  // namespace const_
