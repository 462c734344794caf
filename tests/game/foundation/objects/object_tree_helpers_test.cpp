/*
 * Exercises the helpers that work on the object tree: moving objects between parents, finding
 * children, setting properties downwards, printing the structure and chaining steps to animations.
 * Most tests build a small tree with make and call one helper on it. The tests of animations drive
 * the clock with advance, and their waits are chosen to fall between the ends of known runs. A few
 * pure geometry and text helpers are checked without the fixture.
 */
#include "game/foundation/objects/object_tree_helpers.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game/foundation/foundation_fixture.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/objects/scene_focus.h"
#include "platform/animator.h"

namespace foundation_test {
namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Table;
using platform::Value;

class TreeHelpers : public FoundationTest {
protected:
    // extra is taken by value, so adding the name and parent doesn't touch the caller's table.
    ObjectRef make(const std::string& name, Object& parent, Table extra = {}) {
        extra.set("name", name);
        extra.set("parent", Value(&parent));
        return Container(extra);
    }
};

TEST_F(TreeHelpers, ReparentingKeepsTheOnScreenPositionAndNothingElse) {
    Object& ui = tree().root();
    ObjectRef from = make("from", ui, Table{{"x", 100}, {"y", 50}, {"scale_x", 2}, {"scale_y", 2}});
    ObjectRef to = make("to", ui, Table{{"x", 300}, {"y", 20}});
    ObjectRef child =
        make("child", *from,
             Table{{"x", 10}, {"y", 5}, {"w", 30}, {"h", 40}, {"scale_x", 0.5}, {"angle", 15}});
    // Worked out before the move, while the child still sits in from. The point (10, 5) is (120,
    // 60) on screen, which is (-180, 40) in to's space.
    platform::Point expected = from->transformPoint({10, 5}, *to);
    reparentObject(*child, to.get());
    EXPECT_EQ(child->parent(), to.get());
    EXPECT_DOUBLE_EQ(child->x(), expected.x);
    EXPECT_DOUBLE_EQ(child->y(), expected.y);
    EXPECT_DOUBLE_EQ(child->x(), (100 + 2 * 10) - 300);  // 20 * 2 units -> to's space
    EXPECT_EQ(child->scaleX(), 0.5);
    EXPECT_EQ(child->angle(), 15);
    EXPECT_EQ(child->w(), 30);
    // Leaving out the new parent means the interface root. There x is -180 + 300 = 120.
    reparentObject(*child);  // to the interface root
    EXPECT_EQ(child->parent(), &ui);
    EXPECT_DOUBLE_EQ(child->x(), expected.x + 300);
}

TEST_F(TreeHelpers, AFocusPointReturnsItsDestinationAndRaisesTheZoomLimitOnly) {
    enterRoom();
    // A reference into the current scene's hooks, so assigning to it below changes the real limit.
    // It holds only while that scene exists.
    std::optional<double>& limit = platform().scenes.current()->hooks.max_zoom_scale;
    struct Case {
        std::optional<double> limit, scale, after;
    };
    // In order: a limit above the scale stays, a lower one is raised to 2.4, an absent one becomes
    // the scale, and with no scale given the limit is left alone.
    const std::vector<Case> cases{{2, 1.5, 2}, {2, 2.4, 2.4}, {{}, 1.5, 1.5}, {2, {}, 2}};
    for (const Case& c : cases) {
        limit = c.limit;
        // The previous case leaves the view zoomed, so scale has to go back to 1 for the case
        // without one.
        sceneParentRoot().setScale(1, 1);
        FocusDestination d = forcedFocusPoint(600, 400, 2, c.scale);
        EXPECT_EQ(limit, c.after);
        double s = c.scale.value_or(1);
        EXPECT_DOUBLE_EQ(d.scale, s);
        // The point is brought to the middle of an 1820 by 1024 view. At scale 1.5, x is 910 - 900
        // = 10 and y is 512 - 600 = -88.
        EXPECT_DOUBLE_EQ(d.x, 1820 / 2.0 - 600 * s);
        EXPECT_DOUBLE_EQ(d.y, 1024 / 2.0 - 400 * s);
        advance(0.6);
        EXPECT_NEAR(sceneParentRoot().x(), d.x, 1e-6);  // the view arrives where it said
        EXPECT_NEAR(sceneParentRoot().y(), d.y, 1e-6);
        EXPECT_NEAR(sceneParentRoot().scaleX(), d.scale, 1e-6);
    }
}

TEST_F(TreeHelpers, ChildLookups) {
    Object& ui = tree().root();
    ObjectRef shelf = make("shelf", ui);
    ObjectRef cup = make("a/cup_12", *shelf, Table{{"tag", "glass"}});
    ObjectRef deep = make("inner_lid", *cup);
    Table a{{1, Value(shelf)}, {"amplitude", 1}, {"tag", "anim"}};
    ObjectRef anim = attachScalerX(a);
    // The assignment replaces the whole table, so none of the scaler's keys reach the label.
    ObjectRef label = Label(a = Table{{"name", "title"}, {"parent", Value(shelf)}});
    // The animator now shares the cup's tag, yet the lookup by tag must still give the cup, which
    // was added first.
    anim->set("tag", "glass");

    EXPECT_EQ(getChildObjectByTag(*shelf, "glass"), cup.get());
    EXPECT_EQ(getFirstChildObjectOfType(*shelf, "ScalerX"), anim.get());
    EXPECT_EQ(getFirstChildObjectOfType(*shelf, "Label"), label.get());
    EXPECT_EQ(getChildObjectByPartialName(*shelf, "cup"), cup.get());
    EXPECT_EQ(getChildObjectByName(shelf.get(), "title"), label.get());
    EXPECT_EQ(getChildObjectByName(shelf.get(), "lid"), nullptr);  // not a direct child
    // The last argument allows a partial match: "lid" then finds inner_lid two levels down, and
    // without it the next lookup finds nothing.
    EXPECT_EQ(getChildObjectByNameRecursive(shelf.get(), "lid", true), deep.get());
    EXPECT_EQ(getChildObjectByNameRecursive(shelf.get(), "lid"), nullptr);
    EXPECT_EQ(errorOf([] { getChildObjectByName(nullptr, "x"); }),
              "Attempt to search for child object \"x\" but its parent is nil.");
    EXPECT_EQ(errorOf([] { getChildObjectByNameRecursive(nullptr, "x"); }),
              "Attempt to recursively search for child object \"x\" but its parent is nil.");
    // With the last flag set, a null parent gives null instead of the error.
    EXPECT_EQ(getChildObjectByName(nullptr, "x", false, true), nullptr);
}

TEST_F(TreeHelpers, ChildrenByIdTakeANumberedSuffix) {
    struct Case {
        std::string name;
        bool found;
    };
    // The id must fill the last path part, with at most an underscore and digits after it. So
    // slot_3 matches, while slot_ has no digits, slot_a has a letter and myslot starts
    // differently.
    const std::vector<Case> cases{{"slot", true},      {"a/slot", true},  {"slot_3", true},
                                  {"a/slot_12", true}, {"slot_a", false}, {"slot_", false},
                                  {"myslot", false}};
    for (const Case& c : cases) {
        // A new parent for each case, destroyed at the end, so the lookup never sees a child from
        // an earlier row.
        ObjectRef parent = make("p", tree().root());
        ObjectRef child = make(c.name, *parent);
        EXPECT_EQ(getChildByID(*parent, "slot") == child.get(), c.found) << c.name;
        parent->destroy();
    }
}

TEST_F(TreeHelpers, PropertiesAreSetDownTheTreeOnTheGivenTypes) {
    ObjectRef top = make("top", tree().root());
    ObjectRef inner = make("inner", *top);
    Table l{{"parent", Value(inner)}};
    ObjectRef text = Label(l);
    // The type list limits what is changed, not where the walk goes: it passes through two
    // containers to reach the label.
    modifyPropertiesRecursive(*top, Table{{"alpha", 10}}, {"Label"});
    EXPECT_EQ(top->alpha(), 255);
    EXPECT_EQ(text->alpha(), 10);
    modifyPropertiesRecursive(*top, Table{{"visible", false}});
    EXPECT_FALSE(inner->visible());
    // Each level adds four dashes. The label was given no name, so its own is read back for the
    // expected text.
    EXPECT_EQ(objTreeStructure(top.get()),
              "<Container> top\n----<Container> inner\n--------<Label> " + text->name());
    EXPECT_EQ(objTreeStructure(nullptr), "<EMPTY_TREE_STRUCTURE>");
}

TEST(TreeGeometry, FacingAnglesPolygonSquaresAndZeroFilling) {
    struct Case {
        double tx, ty, angle;
    };
    // Signs are dropped because 180 and -180 are the same direction. The separate check below
    // fixes the sign: y grows downwards, and a target above the origin gives +90.
    for (const Case& c : {Case{10, 0, 0}, Case{0, -10, 90}, Case{0, 10, -90}, Case{-10, 0, -180}})
        EXPECT_DOUBLE_EQ(std::abs(getFacingAngle(0, 0, c.tx, c.ty)), std::abs(c.angle))
            << c.tx << "," << c.ty;
    EXPECT_DOUBLE_EQ(getFacingAngle(0, 0, 0, -10), 90);
    // Two triangles cover the rectangle, sharing the edge from (10, 0) to (0, 20). Each vertex is
    // x and y followed by two zeros.
    EXPECT_EQ(getPolySquare(0, 0, 10, 20), "0,0,0,0;10,0,0,0;0,20,0,0;0,20,0,0;10,0,0,0;10,20,0,0");
    // The width is a minimum: 7 is padded to two places, while 123 is not cut.
    EXPECT_EQ(zfill(7, 2), "07");
    EXPECT_EQ(zfill("123", 2), "123");
}

TEST_F(TreeHelpers, ChainedStepsWaitForTheTargetsAnimations) {
    enterRoom();
    Table p{{"name", "door"}};
    ObjectRef door = Container(p);
    ObjectRef bell = Container(p = Table{{"name", "bell"}});
    std::vector<std::string> ran;
    // A run lasts 1 / speed seconds, so 2 gives half a second and 0.25 gives four. The waits below
    // rest on this.
    auto mover = [](const ObjectRef& o, double speed) {
        Table a{{1, Value(o)}, {"amplitude", 10}, {"speed", speed}};
        attachMoverX(a);
    };
    mover(door, 2);  // 0.5 s
    // The list is shared because entries are taken off its front as the chain moves on, and its
    // size shows how far it has got. An entry is a step to run or an object; an object changes
    // whose animations the following steps wait for.
    auto list = std::make_shared<std::deque<SerialEntry>>(std::deque<SerialEntry>{
        [&] {
            ran.push_back("first");
            mover(door, 1);
        },
        [&] { ran.push_back("second"); },
        bell,
        [&] { ran.push_back("third"); },
    });
    mover(bell, 0.25);  // 4 s
    serialAnimationCallbacks(door, list);
    EXPECT_EQ(list->size(), 3u);  // the first entry is taken at once
    // The door's first run ends at 0.5 s. The first step then starts a new one of 1 s, which holds
    // back the second step.
    advance(0.6);
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
    // At 1.7 s the door's second run is over. The bell entry and the last step are taken too, but
    // the bell is busy until 4 s.
    advance(1.1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(list->size(), 0u);  // the bell's step waits for the bell
    // The clock is now at 4.2 s, just past the end of the bell's run.
    advance(2.5);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "third"}));

    ran.clear();
    auto at_once = std::make_shared<std::deque<SerialEntry>>(
        std::deque<SerialEntry>{[&] {
                                    ran.push_back("now");
                                    mover(door, 2);
                                },
                                [&] { ran.push_back("later"); }});
    // With true the first entry runs inside the call. The next still waits for the half-second run
    // that entry started.
    serialAnimationCallbacks(door, at_once, true);
    EXPECT_EQ(ran, (std::vector<std::string>{"now"}));
    advance(0.6);
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "later"}));

    serialAnimationCallbacks(door, std::make_shared<std::deque<SerialEntry>>());  // nothing
    auto orphan = std::make_shared<std::deque<SerialEntry>>(
        std::deque<SerialEntry>{[&] { ran.push_back("never"); }});
    // The door is destroyed in the middle of this run, so the waiting step must be dropped, not
    // run.
    mover(door, 2);
    serialAnimationCallbacks(door, orphan);
    door->destroy();
    advance(1);
    EXPECT_EQ(ran.back(), "later");
}

TEST_F(TreeHelpers, APathOfNamesWalksDownByNameEndings) {
    ObjectRef a = make("ui/panel", tree().root());
    ObjectRef b = make("ui/panel/box", *a);
    ObjectRef c = make("ui/panel/box/button", *b);
    // Each name is matched against the end of a child's name one level further down, so "panel"
    // finds ui/panel.
    EXPECT_EQ(getChildObjectByNameEx(&tree().root(), {"panel", "box", "button"}), c.get());
    // A missing step in the middle is an error unless the last flag is set. A missing final name
    // gives null even without it, as the next check shows.
    EXPECT_EQ(getChildObjectByNameEx(&tree().root(), {"panel", "lid", "button"}, true), nullptr);
    EXPECT_EQ(getChildObjectByNameEx(&tree().root(), {"panel", "box", "lid"}), nullptr);
    EXPECT_EQ(errorOf([&] {
                  getChildObjectByNameEx(&tree().root(), {"panel", "lid", "button"});
              }),
              "Expected child object \"lid\" not found in \"ui/panel\".");
    EXPECT_EQ(errorOf([] { getChildObjectByNameEx(nullptr, {"x"}); }), "rootObject is nil!");
}

TEST_F(TreeHelpers, AnAnimatorRestartsAfterEachPause) {
    enterRoom();
    Table p{{"name", "flag"}};
    ObjectRef flag = Container(p);
    Table a{{1, Value(flag)}, {"amplitude", 10}, {"speed", 2}};  // 0.5 s a run
    ObjectRef wave = attachMoverX(a);
    // Borrowed from wave, so it must not be used once wave is destroyed.
    auto* anim = dynamic_cast<platform::Animator*>(wave.get());
    advance(0.6);
    ASSERT_TRUE(anim->ended());
    // With {1, 1} the pause is 1 s. The animator is therefore still ended after 0.9 s, running at
    // 1.1 s, and ended again at 1.7 s.
    resetAnimator(wave, {1, 1});
    advance(0.9);
    EXPECT_TRUE(anim->ended());
    advance(0.2);  // the pause is over: running again
    EXPECT_FALSE(anim->ended());
    advance(0.6);
    EXPECT_TRUE(anim->ended());
    // That run ended near 1.5 s, so the next starts near 2.5 s and is still going at 2.9 s.
    advance(1.2);  // and again after the next pause
    EXPECT_FALSE(anim->ended());
    wave->destroy();
    advance(3);  // nothing left to restart
}

TEST_F(TreeHelpers, OrientationsHidingAndTheTreeAsADeveloperLine) {
    struct Case {
        double x, y;
        const char* expected;
    };
    // Diagonals fall to one neighbour: up and right is e, up and left is n. Up is negative y.
    for (const Case& c : {Case{1, 0, "e"}, Case{0, -1, "n"}, Case{-1, 0, "w"}, Case{0, 1, "s"},
                          Case{1, -1, "e"}, Case{-1, -1, "n"}})
        EXPECT_EQ(getOrientationString(c.x, c.y).value_or("?"), c.expected) << c.x << "," << c.y;
    EXPECT_FALSE(getOrientationString(0, 0));

    ObjectRef a = make("a", tree().root());
    ObjectRef b = make("b", tree().root());
    // The lookup is handed in by the caller, and a name it can't find, such as "none", must be
    // passed over.
    hideObjects([&](const std::string& n) { return tree().root().child(n); }, {"a", "none"});
    EXPECT_FALSE(a->visible());
    EXPECT_TRUE(b->visible());

    platform().log.setDebug(true);
    logObjTreeStructure(a.get());
    EXPECT_TRUE(platform().log.contains("<Container> a | (devLog from"));
}

}  // namespace
}  // namespace foundation_test
