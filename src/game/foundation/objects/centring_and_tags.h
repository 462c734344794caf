#pragma once
// Small interface helpers: delayed destruction, centring an object in its parent (with
// fitting), switching on layout animators, identifier case helpers, tag parsing and the
// choice of text keys. The `util` ones live in that namespace, the others are global.
//
// Decisions:
// - The fitting modes are typed: a mode is on when its argument is true (the loose "1 is
//   not true" rule cannot arise).
// - delayedDestroy uses a program-kind delayed call of the platform: it outlives a scene
//   change like a destructor child does, and does nothing when the object went first.
// - Percent mode without an edge percentage raises ScriptError "centerObject_new: percent
//   mode needs an edge percentage".

#include <optional>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/value.h"

// --- Delayed destruction ---
// Destroys the object after the delay, if it still exists then.
void delayedDestroy(platform::Object& object, double delay);
// The same for an animator, through a "system" delayed event that runs on while paused.
void delayedAnimatorDestroy(platform::Object& animator, double delay);

// --- Composed text keys ---
// The base key's text with the placeholder replaced by the addition key's text.
std::string getSimpleCompoundLocalizedText(const std::string& base_key,
                                           const std::string& placeholder,
                                           const std::string& addition_key);
// base + "_TOUCH" on an idiom other than "pc" when that text exists; else base.
std::string getInputSpecificTextKey(const std::string& base_key);

namespace util {

// --- Centring ---
void centerObject(platform::Object& object, bool resizeToFit = false, bool scaleToFit = false,
                  double offsetX = 0, double offsetY = 0);
// As centerObject, plus the percent mode (displayed size = parent size less the edge
// percentage, taken as its absolute value and capped at 100).
void centerObject_new(platform::Object& object, bool resizeToFit = false, bool scaleToFit = false,
                      double offsetX = 0, double offsetY = 0, bool scaleToFitInByPercent = false,
                      std::optional<double> edgePercentage = std::nullopt);
// Shrinks an object showing an image to fit its parent, then centres it.
void centerObjectInParent(platform::Object& object);
// Centres on one axis within the given parent (not the object's own).
void centerObjectHorizontal(platform::Object& object, const platform::Object& parent);
void centerObjectVertical(platform::Object& object, const platform::Object& parent);

// --- Layouts ---
// Enables each named child of the object (names without such a child are passed over).
void triggerLayoutAnimators(platform::Object& object, const std::vector<std::string>& names);

// --- Identifiers ---
std::string strToCamel(const std::string& text);                 // "WORD" -> "Word"
std::string strUnderscoreToPascalCase(const std::string& text);  // "a_b" -> "AB"

// --- Tables and tags ---
bool tableHasValue(const platform::Table& table, const platform::Value& value);
bool tableContainsValue(const platform::Table& table, const platform::Value& value);
// "k:v;word" -> {k = "v", word = true}; nothing for an empty tag.
std::optional<platform::Table> getObjectTagValues(const platform::Object& object);

}  // namespace util
