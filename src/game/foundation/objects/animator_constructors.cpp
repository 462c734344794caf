/*
 * Turns a table of named parameters into an animator below the object it animates. The attach
 * functions only supply a kind; standardAnimatorInit takes the target out of the caller's table
 * and passes the remaining entries to createInTree. Callers that hold a name as text go through
 * one constant list, where attach names, bare kind names and the Tile and Tiled spellings lead to
 * the same kinds.
 */
#include "game/foundation/objects/animator_constructors.h"

#include <array>

#include "game/core/function_error.h"
#include "game/foundation/objects/object_constructors.h"
#include "platform/error.h"

using platform::Object;
using platform::ObjectRef;
using platform::Table;
using platform::Value;

namespace {

// Pairs a name a caller may use with the kind name given to createInTree. The views point at
// string literals, so they hold for the whole run.
struct Alias {
    std::string_view name;
    std::string_view kind;
};

// Every constructor and alias with the kind it makes.
constexpr std::array kAliases{
    Alias{"attachAlphaChanger", "AlphaChanger"},
    Alias{"AlphaChanger", "AlphaChanger"},
    Alias{"attachFrameAnimation", "FrameAnimation"},
    Alias{"FrameAnimation", "FrameAnimation"},
    Alias{"attachMoverX", "MoverX"},
    Alias{"MoverX", "MoverX"},
    Alias{"attachMoverY", "MoverY"},
    Alias{"MoverY", "MoverY"},
    Alias{"attachScalerX", "ScalerX"},
    Alias{"ScalerX", "ScalerX"},
    Alias{"attachScalerY", "ScalerY"},
    Alias{"ScalerY", "ScalerY"},
    Alias{"attachResizerX", "ResizerX"},
    Alias{"ResizerX", "ResizerX"},
    Alias{"attachResizerY", "ResizerY"},
    Alias{"ResizerY", "ResizerY"},
    Alias{"attachTiledScrollerX", "TileScrollerX"},
    Alias{"TileScrollerX", "TileScrollerX"},
    Alias{"TiledScrollerX", "TileScrollerX"},
    Alias{"attachTileScrollerX", "TileScrollerX"},
    Alias{"attachTiledScrollerY", "TileScrollerY"},
    Alias{"TileScrollerY", "TileScrollerY"},
    Alias{"TiledScrollerY", "TileScrollerY"},
    Alias{"attachTileScrollerY", "TileScrollerY"},
    Alias{"attachRotator", "Rotator"},
    Alias{"Rotator", "Rotator"},
    Alias{"attachRedChanger", "RedChanger"},
    Alias{"RedChanger", "RedChanger"},
    Alias{"attachGreenChanger", "GreenChanger"},
    Alias{"GreenChanger", "GreenChanger"},
    Alias{"attachBlueChanger", "BlueChanger"},
    Alias{"BlueChanger", "BlueChanger"},
};

// Compares whole names, case included, one after the other. The pointer leads into the constant
// list and needs no release; null stands for an unknown name, which callers must test for.
const Alias* aliasNamed(std::string_view name) {
    for (const Alias& a : kAliases)
        if (a.name == name) return &a;
    return nullptr;
}

}  // namespace

ObjectRef standardAnimatorInit(const std::string& kind, Table& params) {
    bool has_first = false, has_parent = false, has_name = false;
    // Only looks, since taking entries out here would change the table while it is being walked.
    for (const auto& [key, value] : params.entries()) {
        if (key.isNumber() && key.asNumber() == 1) has_first = true;
        if (!key.isText()) continue;
        std::string_view k = key.asText();
        has_parent = has_parent || k == std::string_view("parent");
        has_name = has_name || k == std::string_view("name");
    }
    // The table check runs before anything is taken, so its error leaves the caller's table as it
    // was. It applies to entry 1 even when a parent is given.
    Value first = has_first ? params.get(1) : Value();
    if (first.isTable())
        functionError("standardAnimatorInit (attach" + kind + ")",
                      "Expected first parameter of table to be non-keyworded parent, but got "
                      "table value without full_name property.");
    // Entry 1 goes even when parent replaces it; otherwise it would reach the animator among its
    // properties.
    if (has_first) params.take(1);
    if (has_parent) first = params.take("parent");
    Object* target = nullptr;
    if (first.isNil()) {
        target = &defaultParent();
    } else {
        // A reference that yields no object fails just as a number or text does. By then the
        // entries read above are out of the table.
        target = first.isObject() ? first.asObject().get() : nullptr;
        if (!target) throw platform::ScriptError("parent of " + kind + " is not an object");
    }
    return createInTree(kind, *target, params, has_name);
}

ObjectRef attachAlphaChanger(Table& params) {
    return standardAnimatorInit("AlphaChanger", params);
}
ObjectRef attachFrameAnimation(Table& params) {
    return standardAnimatorInit("FrameAnimation", params);
}
ObjectRef attachMoverX(Table& params) {
    return standardAnimatorInit("MoverX", params);
}
ObjectRef attachMoverY(Table& params) {
    return standardAnimatorInit("MoverY", params);
}
ObjectRef attachScalerX(Table& params) {
    return standardAnimatorInit("ScalerX", params);
}
ObjectRef attachScalerY(Table& params) {
    return standardAnimatorInit("ScalerY", params);
}
ObjectRef attachResizerX(Table& params) {
    return standardAnimatorInit("ResizerX", params);
}
ObjectRef attachResizerY(Table& params) {
    return standardAnimatorInit("ResizerY", params);
}
ObjectRef attachTiledScrollerX(Table& params) {
    return standardAnimatorInit("TileScrollerX", params);
}
ObjectRef attachTiledScrollerY(Table& params) {
    return standardAnimatorInit("TileScrollerY", params);
}
ObjectRef attachRotator(Table& params) {
    return standardAnimatorInit("Rotator", params);
}
ObjectRef attachRedChanger(Table& params) {
    return standardAnimatorInit("RedChanger", params);
}
ObjectRef attachGreenChanger(Table& params) {
    return standardAnimatorInit("GreenChanger", params);
}
ObjectRef attachBlueChanger(Table& params) {
    return standardAnimatorInit("BlueChanger", params);
}

bool hasAnimatorConstructor(std::string_view name) {
    return aliasNamed(name) != nullptr;
}

std::string animatorKindOf(std::string_view name) {
    const Alias* alias = aliasNamed(name);
    return alias ? std::string(alias->kind) : std::string();
}

// Goes straight to standardAnimatorInit, not through the attach function of that name, so
// behaviour added to one attach function would be missed here. An unknown name throws before the
// table is touched.
ObjectRef attachByKindName(std::string_view name, Table& params) {
    const Alias* alias = aliasNamed(name);
    if (!alias) throw platform::ScriptError(std::string(name) + " wrapper does not exist!");
    return standardAnimatorInit(std::string(alias->kind), params);
}
