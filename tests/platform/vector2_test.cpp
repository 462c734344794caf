// 2D vectors and the three-point spline.
#include "platform/vector2.h"

#include <gtest/gtest.h>

namespace {

using platform::Spline3;
using platform::Vec2;

// The tolerance absorbs rounding: a quarter turn through sine and cosine rarely gives an exact 0.
void expectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
}

TEST(Vector2Test, LengthDirectionAndTurns) {
    EXPECT_DOUBLE_EQ(Vec2(3, 4).length(), 5);
    expectNear(Vec2(3, 4).normalized(), {0.6, 0.8});
    EXPECT_EQ(Vec2().normalized(), Vec2()) << "the zero vector keeps no direction";
    struct Case {
        Vec2 v;
        double degrees;
        Vec2 expected;
    };
    // Positive degrees turn from the x axis towards the y axis, so (1, 0) by 90 gives (0, 1) and
    // by -90 gives (0, -1). The length is kept, as with (0, 2) becoming (-2, 0).
    for (Case c : {Case{{1, 0}, 90, {0, 1}}, Case{{1, 0}, -90, {0, -1}}, Case{{0, 2}, 90, {-2, 0}},
                   Case{{1, 1}, 180, {-1, -1}}, Case{{2, 0}, 360, {2, 0}}}) {
        SCOPED_TRACE(c.degrees);
        expectNear(c.v.rotated(c.degrees), c.expected);
    }
    EXPECT_DOUBLE_EQ(Vec2(0, 1).angle(), 90);
    EXPECT_DOUBLE_EQ(Vec2(-1, 0).angle(), 180);
}

TEST(Vector2Test, TheSplinePassesThroughItsThreePointsAndStaysWithinItsEnds) {
    Spline3 s({0, 0}, {50, -40}, {100, 0});
    expectNear(s.at(0), {0, 0});
    expectNear(s.at(0.5), {50, -40});
    expectNear(s.at(1), {100, 0});
    // Parameters outside 0 to 1 are held at the ends and do not extend the curve.
    expectNear(s.at(-1), s.at(0));
    expectNear(s.at(2), s.at(1));
    EXPECT_LT(s.at(0.25).y, 0) << "bent towards the middle point";
    EXPECT_LT(s.at(0.25).x, s.at(0.75).x);
}

}  // namespace
