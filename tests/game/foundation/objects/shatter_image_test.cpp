/*
 * Checks the effect that cuts a picture into a grid of pieces and animates them away, or together
 * again. The helpers build a picture and a parameter set for a grid of two columns and three rows,
 * and attachShatterImage returns a container whose cont_ children are the pieces, each holding an
 * image. The tests read animators, geometry and delays from those children while the effect runs,
 * then advance time until the container has gone. The original picture outlives the effect, so
 * loops that need a clean room destroy it themselves.
 */
#include "game/foundation/objects/shatter_image.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/foundation/foundation_fixture.h"
#include "game/foundation/objects/object_constructors.h"
#include "platform/animator.h"

namespace foundation_test {
namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Table;

// The first test runs through this list, so a pattern left out here goes without its check of
// movement and ending.
const std::vector<std::string> kPatterns{
    "fade_diagonal_left_up",    "fade_to_left_side",      "fade_to_right_side",
    "swept_to_the_right_side",  "swept_to_the_left_side", "swept_to_the_top_side",
    "swept_to_the_bottom_side", "instant_fade_to_left",   "separate_object_left_and_right",
    "droplet_of_water_burst",   "desintegrate_violent",   "fade_in_object_piece_by_piece"};

// A set drops duplicates, so comparisons tell which kinds are present, not how many animators of a
// kind there are.
std::set<std::string> animatorKinds(const Object& o) {
    std::set<std::string> kinds;
    for (const platform::Animator* a : platform::animatorsOf(o)) kinds.insert(a->kind());
    return kinds;
}

class Shatter : public FoundationTest {
protected:
    Shatter() { enterRoom(); }
    ObjectRef picture(const char* name = "vase") {
        Table p{{"name", name}, {"image", "ui.lamp"}, {"x", 40},     {"y", 30},
                {"w", 80},      {"h", 120},           {"z_order", 7}};
        return ImageBox(p);
    }
    // Makes a new picture on each call, so two calls leave two pictures in the room.
    ShatterParams params(const std::string& type) {
        ShatterParams p;
        p.obj = picture();
        p.cuts_x = 2;
        p.cuts_y = 3;
        p.type = type;
        p.speed = 2;
        p.direction = "left";
        return p;
    }
    // The piece containers of a shatter, in creation order.
    static std::vector<Object*> pieces(const ObjectRef& container) {
        // The pointers are borrowed from the container and dangle once it is destroyed or its
        // effect ends.
        std::vector<Object*> found;
        for (const auto& child : container->children())
            if (child->name().starts_with("cont_")) found.push_back(child.get());
        return found;
    }
};

// A grid with more rows than columns: every piece moves and darkens (or, assembling, moves
// back and fades in) in every pattern, and the effect runs to its end.
TEST_F(Shatter, EveryPatternMovesEveryPieceAndEnds) {
    for (const std::string& type : kPatterns) {
        ShatterParams p = params(type);
        ObjectRef container = attachShatterImage(p);
        advance(0.35);  // the violent pattern darkens 0.3 seconds later
        std::vector<Object*> cut = pieces(container);
        // Two columns by three rows give six pieces. A fatal check is needed because the loop
        // below would pass unnoticed on an empty list.
        ASSERT_EQ(cut.size(), 6u) << type;
        bool assembling = type == "fade_in_object_piece_by_piece";
        for (Object* piece : cut) {
            // Assembling animates the image inside the piece, while the other patterns move and
            // scale the piece itself and darken its image.
            Object& image = *piece->children().front();
            if (assembling) {
                EXPECT_EQ(animatorKinds(image),
                          (std::set<std::string>{"MoverX", "MoverY", "AlphaChanger"}))
                    << type;
            } else {
                EXPECT_EQ(animatorKinds(*piece),
                          (std::set<std::string>{"MoverX", "MoverY", "ScalerX", "ScalerY"}))
                    << type << " " << piece->name();
                EXPECT_TRUE(animatorKinds(image).count("RedChanger")) << type;
                EXPECT_TRUE(animatorKinds(image).count("BlueChanger")) << type;
            }
        }
        advance(5);
        EXPECT_FALSE(container.exists()) << type;
        // The picture is still there but transparent; the effect removes its container, not the
        // object it was given.
        EXPECT_EQ(p.obj->alpha(), 0) << type;
        p.obj->destroy();
    }
}

TEST_F(Shatter, PiecesShowTheirCellOfTheImage) {
    ShatterParams p = params("fade_to_left_side");
    ObjectRef container = attachShatterImage(p);
    EXPECT_EQ(container->name(), "fade_to_nothing_1");
    EXPECT_EQ((platform::Rect{container->x(), container->y(), container->w(), container->h()}),
              (platform::Rect{40, 30, 80, 120}));
    EXPECT_EQ(container->zOrder(), 7);
    EXPECT_EQ(container->parent(), p.obj->parent());
    // The container takes over the picture's z order of 7, and the picture itself drops to 1.
    EXPECT_EQ(p.obj->zOrder(), 1);
    std::vector<std::string> names;
    for (Object* piece : pieces(container)) {
        names.push_back(piece->name());
        Object& image = *piece->children().front();
        EXPECT_EQ(image.get("clip"), platform::Value(true));
        EXPECT_EQ(image.get("image"), platform::Value("ui.lamp"));
        // Shifting the image back by the piece's position brings the matching part of the picture
        // into the piece's window. A piece at (40, 40) holds its image at (-40, -40), and clipping
        // hides the rest.
        EXPECT_EQ(image.x(), -piece->x());
        EXPECT_EQ(image.y(), -piece->y());
        // A cell is 80 / 2 = 40 wide and 120 / 3 = 40 high; the piece is one larger each way and
        // so overlaps its neighbour.
        EXPECT_EQ(piece->w(), 41);
        EXPECT_EQ(piece->h(), 41);
    }
    // The first number is the column and the second the row, with the rows running fastest. Other
    // tests rely on this order when they index pieces.
    EXPECT_EQ(names, (std::vector<std::string>{"cont_1_1_1", "cont_1_2_1", "cont_1_3_1",
                                               "cont_2_1_1", "cont_2_2_1", "cont_2_3_1"}));
    // Index 4 is column 2, row 2, which starts one cell of 40 in from both edges.
    EXPECT_EQ(pieces(container)[4]->x(), 40);
    EXPECT_EQ(pieces(container)[4]->y(), 40);
}

TEST_F(Shatter, SweepDelaysGrowByTheirTrigger) {
    struct Case {
        const char* type;
        std::vector<double> delays;  // of each piece, in creation order
    };
    // The first three delays belong to column 1 and the last three to column 2. Sweeping right,
    // column 2 starts 0.2 later than column 1; sweeping left, it starts 0.04 earlier.
    const std::vector<Case> cases{
        {"fade_to_left_side", {0.6, 0.6, 0.6, 0.6, 0.7, 0.7}},             // diagonal, forwards
        {"swept_to_the_right_side", {0.5, 0.5, 0.5, 0.7, 0.7, 0.7}},       // column, forwards
        {"swept_to_the_left_side", {0.58, 0.58, 0.58, 0.54, 0.54, 0.54}},  // column, backwards
    };
    for (const Case& c : cases) {
        ObjectRef container = attachShatterImage(params(c.type));
        std::vector<Object*> cut = pieces(container);
        for (std::size_t k = 0; k < cut.size(); ++k) {
            platform::Animator* mover = platform::animatorsOf(*cut[k]).front();
            // The delays are computed fractions, so they are compared within a small tolerance.
            EXPECT_NEAR(mover->number("delay"), c.delays[k], 1e-9) << c.type << " piece " << k;
        }
        container->destroy();
    }
}

TEST_F(Shatter, TakesTheNextFreeContainerNumber) {
    // A container that already bears the first number makes the effect move on to 2.
    Table taken{{"name", "fade_to_nothing_1"}};
    Container(taken);
    EXPECT_EQ(attachShatterImage(params("fade_to_left_side"))->name(), "fade_to_nothing_2");
}

TEST_F(Shatter, PrimaryObjectCanStayAndTakeTheTint) {
    ShatterParams p = params("swept_to_the_top_side");
    p.fade_out_primary_object = false;
    p.set_rgb = true;
    ObjectRef container = attachShatterImage(p);
    Object& image = *pieces(container).front()->children().front();
    // Read before any time passes: the pieces start with the tint, whereas the original reaches it
    // gradually.
    EXPECT_EQ(image.number("green"), 180);  // the pieces at once
    advance(2);
    EXPECT_EQ(p.obj->alpha(), 255);
    EXPECT_FALSE(animatorKinds(*p.obj).count("AlphaChanger"));
    EXPECT_NEAR(p.obj->number("red"), 210, 1e-6);
    EXPECT_NEAR(p.obj->number("green"), 180, 1e-6);
    EXPECT_NEAR(p.obj->number("blue"), 140, 1e-6);
}

TEST_F(Shatter, AssemblingEndsWithTheCallerHearingOfIt) {
    // With left and right the callback has run once by 4.9 seconds and the container is fading
    // out. With up it has not been called by then, yet the container is gone by 5.1 seconds all
    // the same.
    for (const char* direction : {"left", "right", "up"}) {
        ShatterParams p = params("fade_in_object_piece_by_piece");
        p.direction = direction;
        int called = 0;
        p.custom_function = [&] { ++called; };
        ObjectRef container = attachShatterImage(p);
        EXPECT_EQ(container->alpha(), 255);
        advance(4.9);
        bool ends = std::string(direction) != "up";
        EXPECT_EQ(called, ends ? 1 : 0) << direction;
        if (ends) {
            EXPECT_LT(container->alpha(), 255) << direction;
        }
        advance(0.2);
        EXPECT_FALSE(container.exists()) << direction;
        p.obj->destroy();
    }
}

TEST_F(Shatter, UnknownPatternMakesNothing) {
    ShatterParams p = params("melt");
    // Counted after params(), which itself creates a picture; counting earlier would make the
    // numbers differ.
    std::size_t before = tree().objectCount();
    EXPECT_EQ(errorOf([&] { attachShatterImage(p); }), "attachShatterImage: unknown type 'melt'");
    EXPECT_EQ(tree().objectCount(), before);
}

}  // namespace
}  // namespace foundation_test
