#pragma once
// Helpers over the object tree and the scene view: moving an object under another parent,
// scripted focus points, child lookups by tag, type and name, and a few geometry and text
// helpers.
//
// Decisions:
// - The platform has no scene-view focus movement yet: forcedFocusPoint moves the scene's
//   panned root with the tree's tweens so that the point comes to the viewport's centre at
//   the scale, and returns that destination. `speed` is the tween speed (share of the way
//   per second); with abs_speed it is in units per second of the longer of the two moves.
// - The lookup assertions raise ScriptError with their texts.

#include <optional>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/value.h"

// --- Moving and focusing ---
// Re-attaches the child under the new parent (the interface root when null), keeping its
// place on screen: its position is carried into the new parent's space; scale, angle and
// size stay.
void reparentObject(platform::Object& child, platform::Object* new_parent = nullptr);

struct FocusDestination {
    double x = 0, y = 0, scale = 1;  // where the scene's panned root goes
};
// Raises `__maxZoomScale` to the scale when it is unset or lower, then moves the view.
FocusDestination forcedFocusPoint(double point_x, double point_y, double speed,
                                  std::optional<double> scale = std::nullopt,
                                  bool abs_speed = false);

// --- Child lookups ---
platform::Object* getChildObjectByTag(const platform::Object& parent, const std::string& tag);
platform::Object* getFirstChildObjectOfType(const platform::Object& parent,
                                            const std::string& type_str);
platform::Object* getChildObjectByPartialName(const platform::Object& parent,
                                              const std::string& name);
platform::Object* getChildObjectByName(const platform::Object* parent, const std::string& name,
                                       bool ignore_prefixes = false, bool allow_nil_parent = false);
platform::Object* getChildObjectByNameRecursive(const platform::Object* parent,
                                                const std::string& name,
                                                bool ignore_prefixes = false,
                                                bool allow_nil_parent = false);
// The first child whose name after its last "/" is id, or id + "_" + digits.
platform::Object* getChildByID(const platform::Object& parent, const std::string& id);

// --- Other helpers ---
// Sets the properties on the object and every descendant (of the given types when any).
void modifyPropertiesRecursive(platform::Object& object, const platform::Table& properties,
                               const std::vector<std::string>& types = {});
// Degrees from (x, y) to the target, negated (screen y grows downwards).
double getFacingAngle(double x, double y, double target_x, double target_y);
// Two triangles over the rectangle as polygon vertex text.
std::string getPolySquare(double x, double y, double w, double h);
// The text padded on the left with "0" to `length` characters.
std::string zfill(const platform::Value& value, std::size_t length);
// One line per node under parent: "----" per level, "<type> name".
std::string objTreeStructure(const platform::Object* parent);
