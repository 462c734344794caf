/*
 * Copies tables either by plain assignment, which leaves nested tables shared, or by a walk that
 * rebuilds each nested table. copyValue and getCopyOfTableRecursive call each other, one level of
 * nesting per round, and the modifying variants write a second table over such a copy.
 */
#include "game/foundation/util/table_copies.h"

#include <memory>

namespace {

// The recursion ends at values that aren't tables, so a table must not contain itself at any
// depth.
platform::Value copyValue(const platform::Value& v) {
    if (!v.isTable()) return v;
    return platform::Value(
        std::make_shared<platform::Table>(getCopyOfTableRecursive(*v.asTable())));
}

}  // namespace

platform::Table getCopyOfTable(const platform::Table& src) {
    return src;
}

platform::Table getCopyOfTableRecursive(const platform::Table& src) {
    platform::Table out;
    for (const auto& [k, v] : src.entries()) out.set(k, copyValue(v));
    return out;
}

platform::Table getModifiedCopyOfTable(const platform::Table& src, const platform::Table& diff) {
    platform::Table out = src;
    // A nested table in diff replaces the whole old one: {a={x=1,y=2}} changed by {a={x=5}} gives
    // {a={x=5}}.
    for (const auto& [k, v] : diff.entries()) out.set(k, v);
    return out;
}

platform::Table getModifiedCopyOfTableRecursive(const platform::Table& src,
                                                const platform::Table& diff) {
    platform::Table out = getCopyOfTableRecursive(src);
    for (const auto& [k, v] : diff.entries()) out.set(k, copyValue(v));
    return out;
}

platform::Value getTableDeepCopy(const platform::Value& orig) {
    return copyValue(orig);
}
