/*
 * Checks geometry on rectangles, given by their top left corner, width and height, and on line
 * segments against a box. A rectangle may be a table with the keys x, y, w and h or a plain list
 * of four numbers, and both forms are tried. Many cases lie on an edge or just beside it, where
 * strict and inclusive checks give different answers.
 */
#include "game/foundation/util/geometry.h"

#include <gtest/gtest.h>

namespace {

using platform::Table;
using platform::Value;

Table rect(double x, double y, double w, double h) {
    return Table{{"x", x}, {"y", y}, {"w", w}, {"h", h}};
}

TEST(UtilGeometry, PointsInRectanglesAndTheirEdges) {
    Table r{Value(0), Value(0), Value(10), Value(10)};
    EXPECT_TRUE(isPointInRect(5, 5, r));
    EXPECT_FALSE(isPointInRect(10, 5, r));  // on the edge
    EXPECT_TRUE(isPointInOrAtRect(10, 5, r));
    EXPECT_TRUE(isPointInOrAtRect(0, 0, rect(0, 0, 10, 10)));
    // A text that holds a number is taken as that number; other text or a nil gives false and no
    // error.
    EXPECT_TRUE(isPointInRect("5", 5, 0, 0, 10, 10));
    EXPECT_FALSE(isPointInRect("five", 5, 0, 0, 10, 10));
    EXPECT_FALSE(isPointInRect(5, Value(), 0, 0, 10, 10));
}

TEST(UtilGeometry, RectanglesInsideAndColliding) {
    // A rectangle that fills the outer one exactly still counts as inside.
    EXPECT_TRUE(isRectCompletelyInRect(rect(0, 0, 10, 10), rect(0, 0, 10, 10)));
    EXPECT_FALSE(isRectCompletelyInRect(rect(5, 0, 10, 10), rect(0, 0, 10, 10)));
    // The Ex form answers for each axis: x runs from 5 to 15 and leaves the outer 10, y runs from
    // 0 to 5 and stays within.
    auto ex = isRectCompletelyInRectEx(Table{Value(5), Value(0), Value(10), Value(5)},
                                       Table{Value(0), Value(0), Value(10), Value(10)});
    EXPECT_EQ(ex, (std::array<bool, 2>{false, true}));
    EXPECT_FALSE(isCollided(0, 0, 10, 10, 10, 0, 10, 10));  // sharing an edge
    EXPECT_TRUE(isCollided(0, 0, 10, 10, 9, 9, 10, 10));
    EXPECT_FALSE(areRectsInCollision(rect(0, 0, 10, 10), rect(0, 10, 5, 5)));
    // Half of 10 and 20 is 5 and 10, and the offset {1, 2} moves that to 6 and 12.
    EXPECT_EQ(getRectCenterXY(Table{Value(0), Value(0), Value(10), Value(20)}, {1, 2}),
              (std::pair<double, double>{6, 12}));
    EXPECT_EQ(getRectCenterXY(rect(10, 10, 4, 4)), (std::pair<double, double>{12, 12}));
    EXPECT_EQ(distanceFrom(0, 0, 3, 4), 5);
}

TEST(UtilGeometry, LinesThroughABox) {
    struct Case {
        double x1, y1, x2, y2;
        bool crosses;
    };
    // The box spans 0 to 10 on both axes. The last line cannot be ruled out by its ends lying on
    // one side: its points have x + y = 25, past the corner's 20. The similar line from -5, 20 has
    // the sum 15 and cuts through.
    const Case cases[] = {
        {-5, 5, 15, 5, true},                              // horizontal through the box
        {5, -5, 5, 15, true},                              // vertical through it
        {-5, -5, -1, -1, false},                           // both ends left of the box
        {-2, 12, 3, 9, true},                              // in through the bottom edge
        {-5, 20, 20, -5, true},  {-5, -1, 20, -1, false},  // both ends above
        {12, -5, 12, 15, false},                           // both ends beyond the right edge
        {-5, 30, 30, -5, false},                           // the line misses the corner
    };
    for (const Case& c : cases)
        EXPECT_EQ(aabbContainsSegment(c.x1, c.y1, c.x2, c.y2, 0, 0, 10, 10), c.crosses)
            << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
}

}  // namespace
