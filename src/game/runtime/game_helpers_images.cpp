/*
 * Draws shadows, outlines and disabled tints for image objects as textured polygon children, and
 * joins numbered image pieces into wide composites. For the effects, pictureOf first settles which
 * texture, which part of it and which area of the object are meant; polyObject then makes the
 * child, and addQuad writes the triangles into one vertex string that is set at the end. The
 * object's own image is blanked last, because its children now show the picture. Anything that
 * needs the original image name must therefore read it before that step.
 */
#include "game/runtime/game_helpers_images.h"

#include <cstdio>
#include <vector>

#include "game/core/game.h"
#include "game/core/messages.h"
#include "game/foundation/objects/object_constructors.h"
#include "platform/images.h"
#include "platform/object.h"
#include "platform/object_tree.h"

namespace game {

namespace {

using platform::Rect;
using platform::Value;

constexpr const char* kShadowColor = "43231C55";
constexpr const char* kOutlineColor = "43231C45";
constexpr const char* kDisabledTint = "FFFFFF7F";
constexpr double kOutlineSize = 1;

// What a copy of the object's picture is drawn from and where.
struct Picture {
    std::string texture;
    Rect source;  // in the texture's units
    Rect drawn;   // in the object's units
};

std::string number(double n) {
    return Value(n).toString();
}

// Two triangles of the texture rectangle over the drawn rectangle, tinted.
void addQuad(std::string& vertices, const Rect& at, const Rect& tex, const char* tint) {
    auto vertex = [&](double x, double y, double u, double v) {
        vertices +=
            number(x) + "," + number(y) + "," + number(u) + "," + number(v) + "," + tint + ";";
    };
    const double x1 = at.x + at.w, y1 = at.y + at.h, u1 = tex.x + tex.w, v1 = tex.y + tex.h;
    // The corners run top left, top right, bottom right, then top left, bottom right, bottom left,
    // so the two triangles share the diagonal. Texture corners must keep the same order or the
    // picture would be skewed.
    vertex(at.x, at.y, tex.x, tex.y);
    vertex(x1, at.y, u1, tex.y);
    vertex(x1, y1, u1, v1);
    vertex(at.x, at.y, tex.x, tex.y);
    vertex(x1, y1, u1, v1);
    vertex(at.x, y1, tex.x, v1);
}

// The rectangle is taken by value, so the caller can shift the same drawn area repeatedly without
// the offsets adding up.
Rect moved(Rect r, double dx, double dy) {
    r.x += dx;
    r.y += dy;
    return r;
}

// The picture of `image` on `obj`, the caller's rectangle filled in from the image.
Picture pictureOf(const char* who, const platform::Object& obj, const std::string& image,
                  const ImageRect& given, const std::string& texture_name = "") {
    const platform::Images& images = current().platform().images;
    // The drawn area starts as the whole object; only the composite branch below narrows it.
    Picture picture{texture_name.empty() ? image : texture_name, {}, {0, 0, obj.w(), obj.h()}};
    std::optional<Rect> own = images.textureRect(picture.texture);
    // A caller's x skips the composite look-up altogether; y, w or h alone do not.
    if (!given.x && !own) {
        const platform::ImageDefinition* composite = images.definition(picture.texture);
        // The lines after this check dereference the composite, so they rely on error raising
        // instead of returning.
        if (!composite || composite->parts.size() != 1)
            error(
                "%s failed on composite image, expecting a composite image with only one "
                "subimage",
                who);
        const platform::CompositePart& part = composite->parts.front();
        picture.texture = part.source;
        own = part.texture;
        // The part's place is scaled from the composite's size to the object's. A composite 200
        // wide on an object 100 wide gives 0.5, so a part placed at x 20 with width 100 is drawn
        // at x 10 with width 50. A zero size counts as scale 1.
        const double sx = composite->size.w > 0 ? obj.w() / composite->size.w : 1;
        const double sy = composite->size.h > 0 ? obj.h() / composite->size.h : 1;
        picture.drawn = {part.placed.x * sx, part.placed.y * sy, part.placed.w * sx,
                         part.placed.h * sy};
    }
    // The size is asked for after the branch above, because the texture may by now be the
    // composite's part. Each field the caller left out falls back on its own to the image's
    // rectangle, or to the full size if it has none.
    const platform::ImageSize size = images.size(picture.texture);
    const Rect base = own.value_or(Rect{0, 0, size.w, size.h});
    picture.source = {given.x.value_or(base.x), given.y.value_or(base.y), given.w.value_or(base.w),
                      given.h.value_or(base.h)};
    return picture;
}

// The child sits at 0,0 with the object's size, so vertices can be written in the object's units.
// Its hit test is disabled, so it takes no input itself.
platform::Object& polyObject(platform::Object& obj, const std::string& name,
                             const std::string& texture, int z_order) {
    return current().platform().tree.create("PolygonObject", obj,
                                            platform::Table{{"name", name},
                                                            {"x", 0},
                                                            {"y", 0},
                                                            {"w", obj.w()},
                                                            {"h", obj.h()},
                                                            {"z_order", z_order},
                                                            {"pivot_x", 0},
                                                            {"pivot_y", 0},
                                                            {"hit_test", "disabled"},
                                                            {"color_mode", "lerp"},
                                                            {"image", texture}});
}

// The copy of the picture above the outline.
void clonePicture(platform::Object& obj, const Picture& picture, bool composite,
                  const std::string& shadow_hit_test) {
    // A button's copy must be a button too, with the hover and pushed images and the caller's hit
    // test, because it takes over the visible role; a plain image's copy stays out of hit testing.
    const bool button = obj.kind() == "ImageButton";
    platform::Table params{{"parent", Value(obj.ref())},
                           {"name", obj.name() + "_clonedImg"},
                           {"image", composite ? picture.texture : obj.text("image")},
                           {"x", picture.drawn.x},
                           {"y", picture.drawn.y},
                           {"w", picture.drawn.w},
                           {"h", picture.drawn.h},
                           {"hit_test", button ? shadow_hit_test : std::string("disabled")}};
    if (button) {
        params.set("hover_image", obj.get("hover_image"));
        params.set("pushed_image", obj.get("pushed_image"));
        ImageButton(params);
    } else {
        ImageBox(params);
    }
}

// `count` pieces "<set>.<name><suffix(i)>" while they exist; `trim` pixels off the left of
// every piece after the first.
std::string joinPieces(const std::string& dataset_name, const std::string& image_name, int first,
                       const char* suffix_format, double trim) {
    platform::Images& images = current().platform().images;
    std::vector<platform::CompositePart> parts;
    double x = 0, h = 0;
    for (int i = first;; ++i) {
        // Sixteen characters hold any int in the two formats used here, sign and terminator
        // included.
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, suffix_format, i);
        const std::string piece = dataset_name + "." + image_name + suffix;
        // The first missing number ends the run: with pieces 0, 1 and 3, only 0 and 1 are joined.
        if (!images.exists(piece)) break;
        const platform::ImageSize size = images.size(piece);
        // The first piece stays whole, and the cut is capped at the piece's width so that no width
        // turns negative. With a trim of 1, two pieces 100 wide give a second part read from x 1,
        // 99 wide, placed at 100, for a total width of 199.
        const double cut = parts.empty() ? 0 : std::min(trim, size.w);
        // The composite's height is that of the first piece alone.
        if (parts.empty()) h = size.h;
        parts.push_back(
            {piece, Rect{cut, 0, size.w - cut, size.h}, Rect{x, 0, size.w - cut, size.h}});
        x += size.w - cut;
    }
    if (parts.empty()) return "";
    // A single piece needs no composite, so its own numbered name is returned and the joined name
    // is not defined.
    if (parts.size() == 1) return parts.front().source;
    const std::string name = dataset_name + "." + image_name;
    images.defineComposite(name, std::move(parts), platform::ImageSize{x, h});
    return name;
}

}  // namespace

// Gives an empty reference for other kinds of object and for one without an image. Success blanks
// the image, so a second call on the same object also gives an empty reference unless the image
// was set again.
platform::ObjectRef createObjectShadow(platform::Object& obj, bool border_only,
                                       const ImageRect& image, const std::string& shadow_hit_test,
                                       bool flip_shadow) {
    const std::string own_image = obj.text("image");
    if ((obj.kind() != "ImageBox" && obj.kind() != "ImageButton") || own_image.empty()) return {};
    // This must stay the same test as in pictureOf, since it tells clonePicture whether to use the
    // part's texture or the object's image name.
    const bool composite = !image.x && !current().platform().images.textureRect(own_image);
    // This runs before any child is created, so an unsuitable composite raises with the object
    // unchanged.
    const Picture picture = pictureOf("createObjectShadow", obj, own_image, image);

    platform::Object& poly = polyObject(obj, obj.name() + "_shadow", picture.texture, -1);
    std::string vertices;
    if (!border_only) {
        // Flipping mirrors the shadow sideways only; the vertical offset stays.
        const double dx = flip_shadow ? -SHADOW_OFFSET.x : SHADOW_OFFSET.x;
        addQuad(vertices, moved(picture.drawn, dx, SHADOW_OFFSET.y), picture.source, kShadowColor);
    }
    double dx = 0, dy = -kOutlineSize;  // up, then turned by 90 degrees each time
    // The offsets run (0,-1), (-1,0), (0,1), (1,0): one copy each up, left, down and right.
    // Together they form the outline around the picture.
    for (int i = 0; i < 4; ++i) {
        addQuad(vertices, moved(picture.drawn, dx, dy), picture.source, kOutlineColor);
        const double turned_x = dy, turned_y = -dx;
        dx = turned_x;
        dy = turned_y;
    }
    poly.set("vertices", vertices);
    // The copy reads the object's image name, so it has to be made before the next line blanks it.
    clonePicture(obj, picture, composite, shadow_hit_test);
    obj.set("image", "");
    return poly.ref();
}

// The child is still named with "_shadow", as with a full shadow.
platform::ObjectRef createObjectBorder(platform::Object& obj, const ImageRect& image,
                                       const std::string& shadow_hit_test) {
    return createObjectShadow(obj, true, image, shadow_hit_test);
}

platform::ObjectRef createDisabledImageOverlay(platform::Object& obj,
                                               const std::string& image_override,
                                               const ImageRect& image,
                                               const std::string& texture_name) {
    // The override replaces the object's image, and a texture name in turn replaces both when
    // pictureOf picks the texture.
    const std::string shown = image_override.empty() ? obj.text("image") : image_override;
    const Picture picture =
        pictureOf("createDisabledImageOverlay", obj, shown, image, texture_name);
    platform::Object& poly = polyObject(obj, obj.name() + "_disabled", picture.texture, 0);
    poly.set("color_factor", 1);
    std::string vertices;
    addQuad(vertices, picture.drawn, picture.source, kDisabledTint);
    poly.set("vertices", vertices);
    // No copy of the picture is made here: the tinted polygon alone shows it from now on.
    obj.set("image", "");
    return poly.ref();
}

// Pieces count from 0 without padding, as in "name0" and "name1", and are joined uncut.
std::string createWideCompositeImage(const std::string& dataset_name,
                                     const std::string& image_name) {
    return joinPieces(dataset_name, image_name, 0, "%d", 0);
}

// Pieces count from 1 with two digits, as in "name01" and "name02", and each after the first loses
// its leftmost pixel.
std::string createWideCompositeImage_DEPRECATED(const std::string& dataset_name,
                                                const std::string& image_name) {
    return joinPieces(dataset_name, image_name, 1, "%02d", 1);
}

}  // namespace game
