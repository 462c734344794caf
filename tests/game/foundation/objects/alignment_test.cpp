/*
 * Checks the helpers that place one object beside, inside or over another, a rectangle or the
 * screen. Most expected positions follow from the sizes in the test and the 1820 x 1024 viewport
 * set by the fixture. Objects are made as plain containers, aligned once, and then read back,
 * because the helpers change the object they are given.
 */
#include "game/foundation/objects/alignment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/foundation_fixture.h"
#include "game/foundation/objects/object_constructors.h"

namespace foundation_test {
namespace {

using platform::Object;
using platform::Table;

class Alignment : public FoundationTest {
protected:
    Object& make(double x, double y, double w, double h) {
        Table p{{"x", x}, {"y", y}, {"w", w}, {"h", h}};
        return *Container(p);
    }
};

// A 20 x 10 object at (1, 2) with vertical pivot 3, placed beside a model at (100, 200)
// of 50 x 40, with separation 5, in the 1820 x 1024 viewport.
TEST_F(Alignment, ModesTable) {
    struct Case {
        const char* mode;
        double x, y, w, h, pivot_y;
    };
    // Centring gives x = 100 + (50 - 20) / 2 = 115, and "right" gives 100 + 50 + 5 = 155. Its
    // maximize form fills the rest of the screen, 1820 - 155 = 1665, and "right_under" lines up
    // the right edges before adding 5. The modify forms leave the other axis alone. "mirror_right"
    // gives 1820 - 100 - 50 + 5 = 1675. The up and down families also reset the vertical pivot to
    // 0.
    const std::vector<Case> cases{
        {"center", 115, 215, 20, 10, 3},           {"right", 155, 215, 20, 10, 3},
        {"right_maximize", 155, 215, 1665, 10, 3}, {"right_under", 135, 215, 20, 10, 3},
        {"right_modify", 155, 2, 20, 10, 3},       {"left", 75, 215, 20, 10, 3},
        {"left_maximize", 0, 215, 100, 10, 3},     {"left_under", 95, 215, 20, 10, 3},
        {"left_modify", 75, 2, 20, 10, 3},         {"up", 115, 185, 20, 10, 0},
        {"up_maximize", 115, 0, 20, 200, 0},       {"up_under", 115, 195, 20, 10, 0},
        {"up_modify", 1, 185, 20, 10, 0},          {"down", 115, 245, 20, 10, 0},
        {"down_maximize", 115, 245, 20, 779, 0},   {"down_under", 115, 235, 20, 10, 0},
        {"down_modify", 1, 245, 20, 10, 0},        {"mirror_right", 1675, 215, 20, 10, 3},
        {"mirror_left", 1675, 215, 20, 10, 3},     {"mirror_up", 115, 789, 20, 10, 3},
        {"mirror_down", 115, 789, 20, 10, 3},
    };
    Object& model = make(100, 200, 50, 40);
    for (const Case& c : cases) {
        // A new object for each mode, since the maximize forms change the size and some modes the
        // pivot.
        Object& o = make(1, 2, 20, 10);
        o.set("pivot_y", 3);
        alignObjectToOther(o, model, c.mode, 5);
        EXPECT_EQ(o.x(), c.x) << c.mode;
        EXPECT_EQ(o.y(), c.y) << c.mode;
        EXPECT_EQ(o.w(), c.w) << c.mode;
        EXPECT_EQ(o.h(), c.h) << c.mode;
        EXPECT_EQ(o.pivotY(), c.pivot_y) << c.mode;
    }
}

TEST_F(Alignment, DownUnderWithoutSeparationSharesTheModelsBottomEdge) {
    Object& model = make(100, 200, 50, 40);
    Object& o = make(0, 0, 20, 10);
    alignObjectToOther(o, model, "down_under");
    EXPECT_EQ(o.y() + o.h(), model.y() + model.h());
    EXPECT_EQ(o.x(), 115);
}

TEST_F(Alignment, UnknownModeRaisesAfterTheCentring) {
    Object& model = make(100, 200, 50, 40);
    Object& o = make(1, 2, 20, 10);
    EXPECT_EQ(errorOf([&] { alignObjectToOther(o, model, "sideways", 0); }),
              "\n\n*** alignObjectToOther() error ***\nalignment_mode parameter \"sideways\" is "
              "not valid.");
    // The error comes after the object has moved, so a caller that catches it finds the object
    // centred on the model.
    EXPECT_EQ(o.x(), 115);
    Object& kept = make(1, 2, 20, 10);
    // A mode name containing "modify" skips the centring even when it is not valid, so x stays at
    // 1.
    EXPECT_NE(errorOf([&] { alignObjectToOther(kept, model, "left_modify_x", 0); }), "(no error)");
    EXPECT_EQ(kept.x(), 1);
}

TEST_F(Alignment, CentringAndFrames) {
    Object& wide = make(0, 0, 200, 10);
    // The object is wider than the rectangle and sticks out evenly: the middle is 50 + 50 = 100,
    // less half of 200 gives 0.
    centerObjectOnRect(wide, {50, 0, 100, 10});
    EXPECT_EQ(wide.x(), 0);

    centerObjectOnScreen(wide);
    EXPECT_EQ(wide.x(), 810);
    EXPECT_EQ(wide.y(), 507);

    Object& model = make(3, 4, 5, 6);
    assumeObjectPositionAndSize(wide, model);
    EXPECT_EQ((platform::Rect{wide.x(), wide.y(), wide.w(), wide.h()}),
              (platform::Rect{3, 4, 5, 6}));

    Table p{{"parent", platform::Value(model.ref())}, {"x", 10}, {"y", 20}};
    Object& child = *Container(p);
    // The parent's position is added to the child's: 3 + 10 and 4 + 20. Naming an object that is
    // not its parent gives the same sum.
    EXPECT_EQ(getChildRealXY(child), (platform::Point{13, 24}));
    EXPECT_EQ(getChildRealXY(child, wide), (platform::Point{13, 24}));
}

TEST_F(Alignment, CentreOfAnImageOnAScreen) {
    // The fixture lists the lamp as 80 x 40, so (1820 - 80) / 2 = 870 and (1024 - 40) / 2 = 492.
    EXPECT_EQ(getCenterXY("ui.lamp", 1820, 1024), (platform::Point{870, 492}));
}

TEST_F(Alignment, LookupByFullName) {
    // The room comes first because the container is made without a parent and is then looked up
    // under the scene's prefix.
    enterRoom();
    Table p{{"name", "lamp"}};
    platform::ObjectRef lamp = Container(p);
    EXPECT_EQ(getObjectOrNil("test.lamp"), lamp);
    EXPECT_FALSE(getObjectOrNil("test.nothing"));
}

}  // namespace
}  // namespace foundation_test
