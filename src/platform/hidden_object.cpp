/*
 * Turns a click into one write to a variable, followed by the events that tell of it. The write
 * comes first and the events last, so a click whose write fails leaves the object to be found
 * later. The value written lives in a member that the property hooks here serve under the name
 * `value`.
 */
#include "platform/hidden_object.h"

#include "platform/error.h"
#include "platform/image_box.h"

namespace platform {

HiddenObject::HiddenObject(ObjectTree& tree, std::string kind, Variables& variables)
    : Object(tree, std::move(kind)), variables_(variables) {}

std::vector<std::string> HiddenObject::propertyNames() const {
    std::vector<std::string> names = Object::propertyNames();
    // A value set to nil counts as not set, so it is left out here just as getOwn() denies it.
    if (!value_.isNil()) names.emplace_back("value");
    return names;
}

bool HiddenObject::getOwn(std::string_view name, Value& out) const {
    if (name != "value" || value_.isNil()) return false;
    out = value_;
    return true;
}

bool HiddenObject::setOwn(std::string_view name, const Value& value) {
    if (name != "value") return false;
    value_ = value;
    return true;
}

void HiddenObject::onClick(Point top) {
    if (found_) return;
    std::string var = text("var");
    if (var.empty()) throw ScriptError("HiddenObject '" + fullName() + "' has no var");
    // Found before the write: a listener of the variable that clicks again finds nothing.
    found_ = true;
    try {
        variables_.set(var, value_);
    } catch (...) {
        found_ = false;  // a value the variable refuses finds nothing
        throw;
    }
    set("hit_test", "disabled_recursive");
    raise("Found");
    Object::onClick(top);
}

void HiddenObject::onCreated(const Table& properties) {
    takeImageSize(*this, properties);
}

void registerHiddenObjectKind(ObjectTree& tree, Variables& variables) {
    tree.registerKind("HiddenObject", [&variables](ObjectTree& t, const std::string& kind) {
        return std::make_shared<HiddenObject>(t, kind, variables);
    });
}

}  // namespace platform
