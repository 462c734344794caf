#pragma once
// Font fitting: the largest font size at which a text fits a box, the fitting of labels
// that already stand, and the time an animator has left.
//
// Fonts are font texts: a name, ":" and a size that scales the font ("default:1.4"; an
// empty name is the default font, ":1.4"). Heights are the platform's text metrics of the
// text wrapped at the box width.
//
// Decisions:
// - The time left of an animator that never ends (negative `periods`, or a speed plus
//   acceleration that is not above 0) is +infinity, and the time left is never below 0: a
//   caller waits it out as a delay.
// - getFontByObjWidth stops at size 0.02 (one step above 0): a text that does not fit even
//   there keeps that size rather than a size of 0 or below.

#include <limits>
#include <string>

#include "platform/object.h"
#include "platform/value.h"

// The guard of the fitting search: at most this many candidate sizes are measured.
inline constexpr int kMaxFontSizeGuard = 200;

// The text a key stands for: its text, else the text of "ui." + key for a key without a
// dot, else the key itself.
std::string fittingText(const std::string& text_key);

// The search: a size at which the key's text fits w x h (close below the largest such size,
// never above max_size), times scale. `max_size` is a number or its text.
double getMaxFontSize(const std::string& text_key, const std::string& font_name, double w, double h,
                      const platform::Value& max_size, double scale = 1, double threshold = 0.1);

// `font` lowered in steps of 0.02 until the object's text plus twice the offset is at most
// `width` wide; nothing when the object has no font ("" counts as "default:1.0").
platform::Value getFontByObjWidth(const platform::Object& obj_with_font, double width,
                                  double offset_on_each_side = 0);
// The width of the widest line of the object's text wrapped at its width, in its
// `auto_scaled_font` (its `font` when that is empty).
double getLongestMultilineTextLineWidth(const platform::Object& obj);
// Sets the label's text, then its font to the size fitted to its w and h (its current size
// the largest, threshold 0), times scale.
void updateSmartLabelText(platform::Object& update_obj, const std::string& text, double scale = 1);

// Seconds until the animator ends: delay + periods / (speed + acceleration) - timer, from
// its own properties (see Decisions).
double getAnimatorRemainingTime(const platform::Object& anim);
inline double getAnimatonRemaningTime(const platform::Object& anim) {
    return getAnimatorRemainingTime(anim);
}
