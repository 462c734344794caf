#pragma once
// The animator constructors: one per kind of animator, each taking one table of named
// parameters whose entry 1 is the object to animate (a given `parent` replaces it). Entry
// 1, `parent` and `name` are removed from the caller's table; every other entry passes to
// the animator as a property (`func`, `periods`, `offset`, `amplitude`, `speed`,
// `acceleration`, `delay`, `timer`, ...). The animator is a child of the animated object;
// with none it goes under the current scene's root object.
//
// Decisions:
// - Objects are never tables here: a table as entry 1 always raises "Expected first
//   parameter of table to be non-keyworded parent, but got table value without
//   full_name property." from "standardAnimatorInit (attach<kind>)".
// - Any other value that is not an object raises ScriptError "parent of <kind> is not an
//   object", as the object constructors do.

#include <string>
#include <string_view>

#include "platform/object_ref.h"
#include "platform/value.h"

// --- Common initialiser ---
// Creates an animator of the tree's kind `kind` (the kind name: "AlphaChanger", ...).
platform::ObjectRef standardAnimatorInit(const std::string& kind, platform::Table& params);

// --- Constructors ---
platform::ObjectRef attachAlphaChanger(platform::Table& params);
platform::ObjectRef attachFrameAnimation(platform::Table& params);
platform::ObjectRef attachMoverX(platform::Table& params);
platform::ObjectRef attachMoverY(platform::Table& params);
platform::ObjectRef attachScalerX(platform::Table& params);
platform::ObjectRef attachScalerY(platform::Table& params);
platform::ObjectRef attachResizerX(platform::Table& params);
platform::ObjectRef attachResizerY(platform::Table& params);
platform::ObjectRef attachTiledScrollerX(platform::Table& params);
platform::ObjectRef attachTiledScrollerY(platform::Table& params);
platform::ObjectRef attachRotator(platform::Table& params);
platform::ObjectRef attachRedChanger(platform::Table& params);
platform::ObjectRef attachGreenChanger(platform::Table& params);
platform::ObjectRef attachBlueChanger(platform::Table& params);

// --- Aliases: the kind names (so that createObject copies animators) and others ---
inline platform::ObjectRef AlphaChanger(platform::Table& p) {
    return attachAlphaChanger(p);
}
inline platform::ObjectRef FrameAnimation(platform::Table& p) {
    return attachFrameAnimation(p);
}
inline platform::ObjectRef MoverX(platform::Table& p) {
    return attachMoverX(p);
}
inline platform::ObjectRef MoverY(platform::Table& p) {
    return attachMoverY(p);
}
inline platform::ObjectRef ScalerX(platform::Table& p) {
    return attachScalerX(p);
}
inline platform::ObjectRef ScalerY(platform::Table& p) {
    return attachScalerY(p);
}
inline platform::ObjectRef ResizerX(platform::Table& p) {
    return attachResizerX(p);
}
inline platform::ObjectRef ResizerY(platform::Table& p) {
    return attachResizerY(p);
}
inline platform::ObjectRef TileScrollerX(platform::Table& p) {
    return attachTiledScrollerX(p);
}
inline platform::ObjectRef TiledScrollerX(platform::Table& p) {
    return attachTiledScrollerX(p);
}
inline platform::ObjectRef attachTileScrollerX(platform::Table& p) {
    return attachTiledScrollerX(p);
}
inline platform::ObjectRef TileScrollerY(platform::Table& p) {
    return attachTiledScrollerY(p);
}
inline platform::ObjectRef TiledScrollerY(platform::Table& p) {
    return attachTiledScrollerY(p);
}
inline platform::ObjectRef attachTileScrollerY(platform::Table& p) {
    return attachTiledScrollerY(p);
}
inline platform::ObjectRef Rotator(platform::Table& p) {
    return attachRotator(p);
}
inline platform::ObjectRef RedChanger(platform::Table& p) {
    return attachRedChanger(p);
}
inline platform::ObjectRef GreenChanger(platform::Table& p) {
    return attachGreenChanger(p);
}
inline platform::ObjectRef BlueChanger(platform::Table& p) {
    return attachBlueChanger(p);
}

// --- By name (for createObject) ---
// Whether `name` is a constructor or alias above.
bool hasAnimatorConstructor(std::string_view name);
// The kind a constructor or alias makes ("TileScrollerX" for "attachTiledScrollerX"); ""
// for an unknown name.
std::string animatorKindOf(std::string_view name);
// Runs the constructor or alias of that name; ScriptError for an unknown one.
platform::ObjectRef attachByKindName(std::string_view name, platform::Table& params);
