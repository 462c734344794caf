/*
 * Tests the tracker that keeps one object at a fixed on-screen offset from another, even when they
 * have different parents. The tests move, turn or destroy objects and then call update, since the
 * tracker does its work there and not at the moment of the move.
 */
#include "game/foundation/objects/object_tracker.h"

#include <gtest/gtest.h>

#include "support/game_test.h"

namespace {

using namespace event;
using platform::Object;
using platform::Point;

class ObjectTrackerTest : public testing_support::GameTest {
protected:
    Object& make(Object& parent, const platform::Table& properties = {}) {
        return platform().tree.create("Container", parent, properties);
    }
    // Where the child stands on screen, seen from the parent object's pivot.
    static Point offset(const Object& parent, const Object& child) {
        // Both points are mapped to the top space, so offsets stay comparable whatever the two
        // parents' scales and angles are.
        Point p = parent.toTop({parent.pivotX(), parent.pivotY()});
        Point c = child.toTop({0, 0});
        return {c.x - p.x, c.y - p.y};
    }
};

TEST_F(ObjectTrackerTest, TheChildFollowsAMovingObjectAcrossTwoParents) {
    Object& root = platform().tree.root();
    Object& left = make(root, {{"x", 100}});
    Object& boat = make(left, {{"x", 10}, {"y", 10}, {"pivot_x", 5}});
    Object& right = make(root, {{"y", 200}, {"scale_x", 2}, {"scale_y", 2}});
    Object& rope = make(right, {{"x", 5}, {"y", 5}});
    // The boat hangs under left and the rope under right, so the root is the nearest ancestor they
    // share.
    TrackerPtr tracker = objectTracker(boat.ref(), rope.ref(), "boat_rope");
    EXPECT_EQ(tracker->common_parent.get(), &root);
    const Point start = offset(boat, rope);

    boat.setPosition(30, 14);  // the object itself moves
    update(0.1);
    // The boat moved by (20, 4). In a space scaled by 2 that is (10, 2), which takes the rope from
    // (5, 5) to (15, 7).
    EXPECT_DOUBLE_EQ(rope.x(), 15);  // half the move: its parent is scaled by 2
    EXPECT_DOUBLE_EQ(rope.y(), 7);
    left.setPosition(60, -20);  // its parent moves
    update(0.1);
    left.setAngle(90);  // and turns
    update(0.1);
    boat.setAngle(45);  // its own turn leaves its pivot in place
    update(0.1);
    const Point now = offset(boat, rope);
    EXPECT_NEAR(now.x, start.x, 1e-9);
    EXPECT_NEAR(now.y, start.y, 1e-9);
}

TEST_F(ObjectTrackerTest, ATrackerIsReAimedByNameAndEndsWithEitherObject) {
    Object& root = platform().tree.root();
    Object& a = make(root);
    Object& inner = make(a, {{"x", 3}});
    Object& b = make(root);
    TrackerPtr tracker = objectTracker(a.ref(), inner.ref(), "t");
    a.setPosition(50, 0);
    update(0.1);
    // Were the move of 50 added here as well, x would be 53.
    EXPECT_DOUBLE_EQ(inner.x(), 3);  // a child of the object moves with it already

    Object& c = make(root);
    // The name is the key: asking for "t" again returns the same tracker, now tying b to c instead
    // of inner to a.
    EXPECT_EQ(objectTracker(c.ref(), b.ref(), "t"), tracker);
    c.setPosition(0, 8);
    update(0.1);
    EXPECT_DOUBLE_EQ(b.y(), 8);
    c.destroy();
    // The tracker notices the lost object on an update, so one must run before the check.
    update(0.1);
    EXPECT_FALSE(exists(tracker));

    // The reference outlives the object it names, which lets the missing-object errors be tried
    // from both sides.
    platform::ObjectRef gone = make(root).ref();
    gone->destroy();
    EXPECT_EQ(testing_support::errorOf([&] {
                  genObjectTracker({gone, b.ref()});
              }),
              "Parameter 'parent_object' must exist!");
    EXPECT_EQ(testing_support::errorOf([&] {
                  genObjectTracker({b.ref(), gone});
              }),
              "Parameter 'child_object' must exist!");
    // Neither the ended tracker nor the two refused calls may leave an event behind.
    EXPECT_EQ(getNumEvents(), 0u);
}

}  // namespace
