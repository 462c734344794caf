// The drop shadow and outline, the disabled look and the wide composite images.
#include "game/runtime/game_helpers_images.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/foundation/objects/object_kinds.h"
#include "game/runtime/game_helpers_fixture.h"
#include "platform/polygon_object.h"

namespace {

using platform::Color;
using platform::Rect;
using platform::Value;
using testing_support::errorOf;

// Shadow and outline share one colour and differ only in alpha: 0x55 is about a third, 0x45 a
// little over a quarter.
constexpr Color kShadow{0x43, 0x23, 0x1C, 0x55};
constexpr Color kOutline{0x43, 0x23, 0x1C, 0x45};

// One quad of a polygon object: where it is drawn, from where, in which tint.
struct Quad {
    Rect at;
    Rect tex;
    Color tint;
    friend bool operator==(const Quad&, const Quad&) = default;
};

// Turns a polygon's vertex list back into rectangles so tests can compare whole quads. A quad is
// six vertices, two triangles; the first and third are opposite corners, so their difference gives
// width and height. The tint is read from the first vertex alone. An object that is not a polygon
// makes the cast throw std::bad_cast.
std::vector<Quad> quadsOf(const platform::Object& object) {
    const auto& poly = dynamic_cast<const platform::PolygonObject&>(object);
    std::vector<Quad> quads;
    const auto& v = poly.vertices();
    // Adding 5 on the left avoids an unsigned underflow on an empty list and skips an incomplete
    // group at the end.
    for (std::size_t i = 0; i + 5 < v.size(); i += 6)
        quads.push_back({{v[i].x, v[i].y, v[i + 2].x - v[i].x, v[i + 2].y - v[i].y},
                         {v[i].u, v[i].v, v[i + 2].u - v[i].u, v[i + 2].v - v[i].v},
                         v[i].color});
    return quads;
}

class ImageHelpers : public testing_support::HelpersGame {
protected:
    ImageHelpers() {
        // Picture sizes in pixels. The numbered names are the pieces that the wide composite tests
        // join; the file must be written before load reads it.
        dir_.write("data/images.json", R"({ "ui.items/key": [80, 40], "ui.bar0": [100, 30],
            "ui.bar1": [50, 30], "ui.bar2": [20, 30], "ui.old01": [10, 8], "ui.old02": [10, 8],
            "ui.old03": [6, 8], "ui.solo0": [40, 40] })");
        platform().images.load(platform().data);
    }
    // The default size equals that of "ui.items/key", so quads come out unscaled unless a test
    // passes another size.
    platform::ObjectRef image(const char* kind, const char* name, const char* picture,
                              double w = 80, double h = 40) {
        platform::Table params{{"name", name}, {"image", picture}, {"w", w}, {"h", h}};
        return createObject(kind, params);
    }
};

// The polygon holds five quads of the same picture: the shadow moved by (1, 4), then outlines
// moved one unit up, left, down and right. The order counts, since the vectors are compared
// element by element.
TEST_F(ImageHelpers, AShadowAndFourOutlinesGoBehindACopyOfThePicture) {
    platform::ObjectRef key = image("ImageBox", "key", "ui.items/key");
    platform::ObjectRef poly = game::createObjectShadow(*key);
    ASSERT_TRUE(poly);
    EXPECT_EQ(poly->name(), "key_shadow");
    EXPECT_EQ(poly->parent(), key.get());
    EXPECT_EQ(poly->zOrder(), -1);
    EXPECT_EQ(poly->hitTest(), platform::HitTest::Disabled);
    EXPECT_EQ(poly->text("color_mode"), "lerp");
    EXPECT_EQ(poly->text("image"), "ui.items/key");
    const Rect tex{0, 0, 80, 40};
    EXPECT_EQ(quadsOf(*poly), (std::vector<Quad>{{{1, 4, 80, 40}, tex, kShadow},
                                                 {{0, -1, 80, 40}, tex, kOutline},
                                                 {{-1, 0, 80, 40}, tex, kOutline},
                                                 {{0, 1, 80, 40}, tex, kOutline},
                                                 {{1, 0, 80, 40}, tex, kOutline}}));
    // The picture moves to a child above the polygon, and the object's own image is left empty, so
    // code that reads the image of a shadowed object has to look at the copy. Neither child takes
    // the mouse by default.
    platform::Object* copy = key->child("key_clonedImg");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->kind(), "ImageBox");
    EXPECT_EQ(copy->text("image"), "ui.items/key");
    EXPECT_EQ(copy->hitTest(), platform::HitTest::Disabled);
    EXPECT_GT(copy->zOrder(), poly->zOrder());
    EXPECT_EQ(key->text("image"), "") << "the object's own picture stays";
}

TEST_F(ImageHelpers, FlippedBorderOnlyAndGivenRectanglesChangeTheQuads) {
    platform::ObjectRef a = image("ImageBox", "a", "ui.items/key");
    // The last argument mirrors the shadow's sideways offset from 1 to -1; the size stays positive
    // and the drop of 4 is unchanged. A fresh object is used for each variant because the call
    // alters its object.
    EXPECT_EQ(quadsOf(*game::createObjectShadow(*a, false, {}, "enabled", true)).front().at,
              (Rect{-1, 4, 80, 40}));
    platform::ObjectRef b = image("ImageBox", "b", "ui.items/key");
    // Four quads rather than five: the shadow is left out and the outlines remain.
    std::vector<Quad> border = quadsOf(*game::createObjectBorder(*b));
    ASSERT_EQ(border.size(), 4u);
    EXPECT_EQ(border.front().tint, kOutline);
    platform::ObjectRef c = image("ImageBox", "c", "ui.items/key");
    // Parts of the rectangle that are not given fall back to the whole picture: x 10 and width 30
    // are taken, y becomes 0 and the height 40.
    EXPECT_EQ(quadsOf(*game::createObjectShadow(*c, true, {10, std::nullopt, 30})).front().tex,
              (Rect{10, 0, 30, 40}));
}

// The copy takes over the kind of the object, so a button keeps its hover and pushed pictures once
// its own image has moved. The hit test passed in goes to the copy, in place of the default that
// disables it.
TEST_F(ImageHelpers, AButtonsCopyIsAButtonWithItsImagesAndTheGivenHitTest) {
    platform::ObjectRef button = image("ImageButton", "btn", "ui.items/key");
    button->set("hover_image", "ui.items/key_hover");
    button->set("pushed_image", "ui.items/key_down");
    game::createObjectShadow(*button, false, {}, "disabled_recursive");
    platform::Object* copy = button->child("btn_clonedImg");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->kind(), "ImageButton");
    EXPECT_EQ(copy->text("hover_image"), "ui.items/key_hover");
    EXPECT_EQ(copy->text("pushed_image"), "ui.items/key_down");
    EXPECT_EQ(copy->hitTest(), platform::HitTest::DisabledRecursive);
}

TEST_F(ImageHelpers, OnlyImageObjectsWithAPictureGetAShadow) {
    // Has an image field but is a Label, so the kind and not just the field decides. The others
    // fail for an empty picture and for a kind that gets no shadow.
    platform::Table label{{"name", "caption"}, {"image", "ui.items/key"}};
    platform::ObjectRef others[] = {Label(label), image("ImageBox", "blank", ""),
                                    image("ToggleButton", "toggle", "ui.items/key")};
    for (const platform::ObjectRef& other : others) {
        // Counted beforehand, as an object may come with children of its own. An unsuitable object
        // yields an empty reference, no error and no leftover child.
        const std::size_t children = other->children().size();
        EXPECT_FALSE(game::createObjectShadow(*other)) << other->name();
        EXPECT_EQ(other->children().size(), children) << other->name();
    }
}

TEST_F(ImageHelpers, ACompositeOfOnePieceDrawsThePieceAtItsScaledPlace) {
    // The composite is 100 by 80 with its single piece at (10, 20), so there is an empty margin
    // around the picture.
    platform().images.defineComposite("ui.framed_key",
                                      {{"ui.items/key", Rect{0, 0, 80, 40}, Rect{10, 20, 80, 40}}},
                                      platform::ImageSize{100, 80});
    platform::ObjectRef framed = image("ImageBox", "framed", "ui.framed_key", 50, 40);
    platform::ObjectRef poly = game::createObjectShadow(*framed, true);
    EXPECT_EQ(poly->text("image"), "ui.items/key");
    // A 50 by 40 box halves the 100 by 80 composite: the piece lands at (5, 10) with size 40 by
    // 20. Border only means the first quad is the outline moved up by one, hence y 9. The texture
    // rectangle stays in the piece's own pixels.
    EXPECT_EQ(quadsOf(*poly).front(), (Quad{{5, 9, 40, 20}, {0, 0, 80, 40}, kOutline}));
    platform::Object* copy = framed->child("framed_clonedImg");
    EXPECT_EQ(copy->text("image"), "ui.items/key");
    EXPECT_DOUBLE_EQ(copy->x(), 5);
    EXPECT_DOUBLE_EQ(copy->w(), 40);

    // Three pieces cannot be drawn from one picture with one polygon, so this composite is refused
    // with an error and not skipped like an unsuitable kind.
    EXPECT_EQ(game::createWideCompositeImage("ui", "bar"), "ui.bar");
    platform::ObjectRef wide = image("ImageBox", "wide", "ui.bar", 170, 30);
    EXPECT_EQ(errorOf([&] { game::createObjectShadow(*wide); }),
              "createObjectShadow failed on composite image, expecting a composite image with "
              "only one subimage");
}

// Here the polygon itself shows the picture: one unshifted white quad with alpha 0x7f, about half.
// The object's own image is emptied, or the full picture would show through.
TEST_F(ImageHelpers, TheDisabledLookIsOneHalfTransparentCopy) {
    platform::ObjectRef key = image("ImageBox", "key", "ui.items/key");
    platform::ObjectRef poly = game::createDisabledImageOverlay(*key);
    EXPECT_EQ(poly->name(), "key_disabled");
    EXPECT_EQ(poly->hitTest(), platform::HitTest::Disabled);
    EXPECT_EQ(poly->text("color_mode"), "lerp");
    EXPECT_EQ(poly->get("color_factor"), Value(1));
    EXPECT_EQ(quadsOf(*poly),
              (std::vector<Quad>{{{0, 0, 80, 40}, {0, 0, 80, 40}, Color{255, 255, 255, 0x7f}}}));
    EXPECT_EQ(key->text("image"), "");
    platform::ObjectRef other = image("ImageBox", "other", "ui.items/key");
    // When both pictures are given, the last argument wins over the second.
    EXPECT_EQ(game::createDisabledImageOverlay(*other, "ui.bar0", {}, "ui.bar1")->text("image"),
              "ui.bar1");
    // Composites have to be defined again here, since the fixture loads only the single pictures.
    game::createWideCompositeImage("ui", "bar");
    platform::ObjectRef wide = image("ImageBox", "wide", "ui.bar", 170, 30);
    EXPECT_EQ(errorOf([&] { game::createDisabledImageOverlay(*wide); }),
              "createDisabledImageOverlay failed on composite image, expecting a composite image "
              "with only one subimage");
}

// Pieces are numbered 0, 1, 2 in the normal form and 01, 02, 03 in the deprecated one. A lone
// piece is returned under its own name with no composite defined, and a name without pieces gives
// an empty string.
TEST_F(ImageHelpers, WideCompositesJoinTheNumberedPiecesLeftToRight) {
    struct Case {
        const char* name;
        bool deprecated;
        const char* result;
        platform::ImageSize size;
        std::vector<Rect> placed;
    };
    // For "bar" the widths 100, 50 and 20 add up to 170, each piece starting where the last one
    // ended. The deprecated form drops one column from the pieces after the first: widths 10, 10
    // and 6 become 10, 9 and 5, placed at 0, 10 and 19, 24 in total.
    const Case cases[] = {
        {"bar", false, "ui.bar", {170, 30}, {{0, 0, 100, 30}, {100, 0, 50, 30}, {150, 0, 20, 30}}},
        {"old", true, "ui.old", {24, 8}, {{0, 0, 10, 8}, {10, 0, 9, 8}, {19, 0, 5, 8}}},
        {"solo", false, "ui.solo0", {40, 40}, {}},
        {"none", false, "", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string made = c.deprecated
                                     ? game::createWideCompositeImage_DEPRECATED("ui", c.name)
                                     : game::createWideCompositeImage("ui", c.name);
        EXPECT_EQ(made, c.result);
        if (made.empty()) continue;
        EXPECT_EQ(platform().images.size(made), c.size);
        const platform::ImageDefinition* def = platform().images.definition(made);
        std::vector<Rect> placed;
        // The definition is null for "solo", a plain picture, which leaves placed empty as its
        // case expects.
        if (def)
            for (const platform::CompositePart& part : def->parts) placed.push_back(part.placed);
        EXPECT_EQ(placed, c.placed);
    }
    // The dropped column is the leftmost one: the second piece is read from x 1 with width 9, not
    // squeezed from 10 to 9.
    EXPECT_EQ(platform().images.definition("ui.old")->parts[1].texture, (Rect{1, 0, 9, 8}));
}

}  // namespace
