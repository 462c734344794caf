/*
 * Copies a template into a new instance, runs its constructor and later finds the instance again
 * from its `this`. createInstance wraps a weak pointer in a callable, and thisOf recognises that
 * callable by its C++ type.
 */
#include "game/foundation/objects/instances.h"
#include "game/foundation/util/table_copies.h"

#include <memory>

namespace {

using platform::Table;
using platform::TablePtr;
using platform::Value;

// The self-reference, held weakly: called, it gives the instance while it lives.
struct SelfReference {
    std::weak_ptr<Table> instance;
    Value operator()(const platform::Args&) const { return Value(instance.lock()); }
};

}  // namespace

TablePtr createInstance(const Table& src, const Table& diff) {
    auto instance = std::make_shared<Table>(getModifiedCopyOfTableRecursive(src, diff));
    const Value self = Value(platform::Function(SelfReference{instance}));
    instance->set("this", self);
    const Value constructor = instance->get("constructor");
    if (constructor.isNil()) return instance;
    // `this` must be in the record before the call; a missing or non-table record is replaced by
    // an empty one.
    Value params = instance->get("constructor_params");
    if (!params.isTable()) params = Value(Table::make());
    params.asTable()->set("this", self);
    constructor.call({params});
    // Removed only after the constructor returns, so it still sees both fields; if it throws, no
    // instance is returned.
    instance->take("constructor");
    instance->take("constructor_params");
    return instance;
}

TablePtr thisOf(const Value& self) {
    if (!self.isFunction()) return nullptr;
    // Only a self-reference is asked: any other function is not run.
    const SelfReference* reference = self.asFunction()->target<SelfReference>();
    return reference ? reference->instance.lock() : nullptr;
}
