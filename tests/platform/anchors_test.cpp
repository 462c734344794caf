/*
 * Checks how anchored children move or stretch when their parent's size changes, first for each
 * anchor combination in a table and then through two levels of nesting.
 */
#include <gtest/gtest.h>

#include "platform/object_tree.h"

namespace platform {
namespace {

TEST(Anchors, ChildrenFollowTheirParentsSize) {
    struct Case {
        const char* anchors;
        Rect expected;  // after the parent grows by 100 x 50
    };
    const Case cases[] = {
        {"", {10, 10, 20, 20}},
        {"right", {110, 10, 20, 20}},
        {"bottom", {10, 60, 20, 20}},
        {"right bottom", {110, 60, 20, 20}},
        {"left right", {10, 10, 120, 20}},
        {"left,right,top,bottom", {10, 10, 120, 70}},
    };
    for (const Case& c : cases) {
        ObjectTree tree;
        Object& panel = tree.create("Container", tree.root(), Table{{"w", 200}, {"h", 100}});
        Object& child =
            tree.create("Container", panel,
                        Table{{"x", 10}, {"y", 10}, {"w", 20}, {"h", 20}, {"anchors", c.anchors}});
        // The width grows through the property and the height through setSize, which repeats the
        // width 300. That repeat must add nothing: a child anchored left and right goes from 20 to
        // 120, not 220.
        panel.set("w", 300);
        panel.setSize(300, 150);
        EXPECT_EQ((Rect{child.x(), child.y(), child.w(), child.h()}), c.expected) << c.anchors;
    }
}

TEST(Anchors, AStretchedChildPassesTheChangeOnToItsOwnChildren) {
    ObjectTree tree;
    Object& panel = tree.create("Container", tree.root(), Table{{"w", 200}, {"h", 100}});
    Object& bar =
        tree.create("Container", panel, Table{{"w", 200}, {"h", 10}, {"anchors", "left right"}});
    Object& button = tree.create("Container", bar,
                                 Table{{"x", 180}, {"w", 20}, {"h", 10}, {"anchors", "right"}});
    // The panel grows by 60, so the bar goes from 200 to 260, and the button moves from 180 to
    // 240.
    panel.setSize(260, 100);
    EXPECT_EQ(bar.w(), 260);
    EXPECT_EQ(button.x(), 240);
}

}  // namespace
}  // namespace platform
