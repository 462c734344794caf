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
// - A chain of animation steps is a shared list of entries, each a function or an object;
//   the chain takes its entries out of that very list as it goes. A step whose target
//   goes while it waits does not run.
// - resetAnimator watches the animator's own end (the animation callback counts the
//   animators of an object, and an animator has none of its own).

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <variant>
#include <vector>

#include "platform/object.h"
#include "platform/value.h"

// --- Chained animation steps ---
using SerialEntry = std::variant<std::function<void()>, platform::ObjectRef>;
using SerialList = std::shared_ptr<std::deque<SerialEntry>>;
// Runs the functions one after another, each once the current target's animation has
// ended; an object entry becomes the target of the entries after it. With
// start_immediately the first step runs at once. Stops when the target is gone.
void serialAnimationCallbacks(const platform::ObjectRef& obj, const SerialList& functions,
                              bool start_immediately = false);

// --- Moving and focusing ---
// Re-attaches the child under the new parent (the interface root when null), keeping its
// place on screen: its position is carried into the new parent's space; scale, angle and
// size stay.
void reparentObject(platform::Object& child, platform::Object* new_parent = nullptr);

struct FocusDestination {
    double x = 0, y = 0, scale = 1;  // where the scene's panned root goes
};
// Raises the scene hook `max_zoom_scale` to the scale when it is unset or lower, then moves the
// view.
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
// Down from the root through the names, each step to the direct child whose name ends
// with it. A missing root raises "rootObject is nil!"; a step that finds nothing gives
// null with allow_nil, else the next step raises "Expected child object \"<name>\" not
// found in \"<parent>\".", naming the step that failed and where it looked (a failed
// last step gives null).
platform::Object* getChildObjectByNameEx(const platform::Object* rootObject,
                                         const std::vector<std::string>& parents_last_names,
                                         bool allow_nil = false);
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
// The structure above as a developer line.
void logObjTreeStructure(const platform::Object* parent, bool throw_error = false,
                         std::source_location where = std::source_location::current());
// "e", "n", "w" or "s" by the direction of the vector (screen y grows downwards: up is
// "n"); nothing for a zero vector.
std::optional<std::string> getOrientationString(double x, double y);
// Hides the objects that the getter gives for the names.
void hideObjects(const std::function<platform::Object*(const std::string&)>& getter,
                 const std::vector<std::string>& names);

// --- Restarting animators ---
struct ResetDelay {
    double min = 0, max = 0;  // a fixed pause has min == max
};
// After the pause, puts the animator's timer back to 0 and does so again each time it
// has finished, with a new pause each cycle (drawn from the platform's generator).
void resetAnimator(const platform::ObjectRef& animatorObj, ResetDelay delay);
