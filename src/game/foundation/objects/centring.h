#pragma once
// Centring an object in its parent: placed only, or fitted first by resizing, by scaling
// or to a share of the parent (the percent mode); an image shrunk to fit; and centring on
// one axis within a given parent.
//
// Decisions:
// - The fitting modes are typed: a mode is on when its argument is true (the loose "1 is
//   not true" rule cannot arise).
// - Percent mode without an edge percentage raises ScriptError "centerObject_new: percent
//   mode needs an edge percentage".

#include <optional>

#include "platform/object.h"

namespace util {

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

}  // namespace util
