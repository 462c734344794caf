#pragma once
// Images derived from an existing one at run time: a single-colour silhouette, an
// additive-blend copy, and an image swap that takes the image's own size. Image names
// are "<set>.<path>"; a derived image lives in the source's set under a name made from
// the part of the path after its first "/" (after the first "." when it has no "/").
//
// Decisions:
// - The platform's definitions hold a colour and a factor (silhouettes) and nothing more
//   (additive copies): `params` of a silhouette take `color` (six or eight hex digits)
//   and `factor`; any other entry, and any entry for an additive copy, raises ScriptError
//   naming it. An additive copy of a skin image is an additive image of its picture.
// - createAdditiveImage gives the full name of the new image (set included), as the image
//   property of an object takes it; getImageAsSingleColorShape gives it without the set.

#include <string>

#include "platform/object.h"
#include "platform/value.h"

// "lerp_<rest>" in the source's set, drawing the source's shape in one colour (factor 1);
// an earlier image of that name is replaced. Returns "lerp_<rest>".
std::string getImageAsSingleColorShape(const std::string& image_name,
                                       const platform::Table& params = {});
// "add_automatic_<rest>" in the source's set, drawn with additive blending; an earlier
// image of that name is replaced. Returns "<set>.add_automatic_<rest>".
std::string createAdditiveImage(const std::string& image_name, const platform::Table& params = {});
// The additive image when it exists already, else createAdditiveImage.
std::string createAdditiveImageEx(const std::string& image_name,
                                  const platform::Table& params = {});
// Shows the image on the object at the image's own width and height.
void reloadImage(platform::Object& object, const std::string& image_name);
