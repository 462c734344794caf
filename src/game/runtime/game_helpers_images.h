#pragma once
// Helpers of `game` that redraw an image object through polygon copies of its picture (the
// drop shadow with its outline, the half-transparent disabled look) and that join
// numbered pictures into one wide composite image.
//
// Decisions:
// - A "poly image" is a quad of two triangles in a PolygonObject's vertex list, each
//   vertex carrying the tint; the object shows the texture and has `color_mode` "lerp".
//   The platform loads every image when it is first drawn, so no lazy form is chosen.
// - The outline copies go one pixel up, left, down and right, in that order (the up
//   vector turned by 90 degrees each time, counter-clockwise on screen).
// - A composite keeps its piece by its full image name, so the piece is used as it is
//   (no "ui." is put in front). The copy above the outline shows that piece at its place
//   in the object, as the object showed it.
// - createWideCompositeImage names the composite "<set>.<name>" and returns that full
//   name; with a single piece it returns the piece's own full name, since there is
//   nothing to join and no image of the plain name need exist. With no piece it returns
//   "".

#include <optional>
#include <string>

#include "platform/geometry.h"
#include "platform/object_ref.h"

namespace platform {
class Object;
}

namespace game {

// The offset of a drop shadow.
inline constexpr platform::Point SHADOW_OFFSET{1, 4};

// Texture rectangle given by the caller; what is left out is read from the image.
struct ImageRect {
    std::optional<double> x{}, y{}, w{}, h{};
};

// Gives an ImageBox or ImageButton with an image a drop shadow (unless border_only) and a
// one-pixel outline in a PolygonObject "<name>_shadow" (z-order -1, hit test off), puts a
// copy of the picture above it ("<name>_clonedImg": a button with `shadow_hit_test`, else
// an image box without hit test) and clears the object's own image. Returns the polygon
// object; nothing for any other object. A composite image of more than one piece raises
// "createObjectShadow failed on composite image, expecting a composite image with only
// one subimage".
platform::ObjectRef createObjectShadow(platform::Object& obj, bool border_only = false,
                                       const ImageRect& image = {},
                                       const std::string& shadow_hit_test = "enabled",
                                       bool flip_shadow = false);
// The outline alone.
platform::ObjectRef createObjectBorder(platform::Object& obj, const ImageRect& image = {},
                                       const std::string& shadow_hit_test = "enabled");

// Draws the object's image (or `image_override`, from the texture `texture_name` when
// given) through one copy tinted "FFFFFF7F" in colour mode "lerp" with factor 1, in a
// PolygonObject "<name>_disabled" without hit test, and clears the object's own image. A
// composite of more than one piece raises the shadow's error, named after this function.
platform::ObjectRef createDisabledImageOverlay(platform::Object& obj,
                                               const std::string& image_override = "",
                                               const ImageRect& image = {},
                                               const std::string& texture_name = "");

// Joins "<set>.<name>0", "<set>.<name>1", ... (up to the first missing one) left to right
// into one composite of their summed width and the first one's height (see Decisions).
std::string createWideCompositeImage(const std::string& dataset_name,
                                     const std::string& image_name);
// The same with pieces numbered "01", "02", ..., one pixel trimmed off the left of every
// piece after the first.
std::string createWideCompositeImage_DEPRECATED(const std::string& dataset_name,
                                                const std::string& image_name);

}  // namespace game
