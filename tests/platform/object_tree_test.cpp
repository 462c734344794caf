/*
 * Exercises the object tree through its public calls: lookup by full name, handles that notice a
 * destroyed object, typed properties, draw order, transforms, hit testing, events and scene
 * resets. A shared fixture supplies a fresh tree, and its helper passes a property table to
 * create(), so creation is covered along with whatever a test is about. Derived fixtures add
 * overlapping boxes for hit tests and a scene namespace for resets. The reset tests depend on call
 * order: beginSceneReset() clears the scene, creating the same names again claims what was held
 * back, and finishSceneReset() drops what was not claimed. Many checks compare addresses, which
 * tells a surviving object from a new one of the same name.
 */
#include "platform/object_tree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/error.h"

namespace platform {
namespace {

// Names the Table type for a braced list, so calls and case tables can write properties inline
// with values of mixed types, such as {"x", 5} beside {"visible", false}.
Table props(std::initializer_list<Table::Entry> entries) {
    return Table(entries);
}

// GoogleTest constructs a new fixture for each TEST_F, so names, counts and namespaces left by one
// test cannot reach the next.
class ObjectTreeTest : public ::testing::Test {
protected:
    // `more` is taken by value because the name is written into it here, which also lets callers
    // pass a const table. An empty name is still passed on as an empty string, not left out; the
    // test of generated names relies on that difference.
    Object& make(Object& parent, const std::string& name, Table more = {}) {
        more.set(Value("name"), name);
        return tree.create("Container", parent, more);
    }
    ObjectTree tree;
};

// --- Names and the index ---

TEST_F(ObjectTreeTest, FullNamesFollowTheNearestNamespace) {
    // The full name joins the nearest namespace and the object's own name, leaving out the parents
    // between: icon is ui.items/rope, not something with btn_journal in it. lamp has no prefix
    // because the scene root has no namespace yet.
    Object& btn = make(tree.root(), "btn_journal");
    Object& icon = make(btn, "items/rope");
    Object& lamp = make(tree.sceneRoot(), "lamp");
    Object& panel = make(tree.root(), "panel");
    // A namespace covers the object that carries it as well as what hangs below it, so panel
    // itself turns into journal.panel.
    panel.setNamespace("journal");
    Object& page = make(panel, "page");

    struct Case {
        Object* object;
        std::string full_name;
    };
    for (const Case& c : std::vector<Case>{{&btn, "ui.btn_journal"},
                                           {&icon, "ui.items/rope"},
                                           {&lamp, "lamp"},
                                           {&panel, "journal.panel"},
                                           {&page, "journal.page"}}) {
        EXPECT_EQ(c.object->fullName(), c.full_name);
        EXPECT_EQ(tree.find(c.full_name), c.object) << c.full_name;
    }

    // lamp is already filed under its bare name, so setting a namespace has to refile the
    // descendants: the old entry goes and the prefixed one appears.
    tree.sceneRoot().setNamespace("chapter1");
    EXPECT_EQ(tree.find("lamp"), nullptr);
    EXPECT_EQ(tree.find("chapter1.lamp"), &lamp);
    EXPECT_EQ(lamp.treeNamespace(), "chapter1");
}

TEST_F(ObjectTreeTest, IndexFollowsReparentAndDestroy) {
    tree.sceneRoot().setNamespace("chapter1");
    Object& box = make(tree.sceneRoot(), "box");
    Object& lid = make(box, "lid");
    std::size_t count = tree.objectCount();

    // Only box is moved, but the move from scene to root changes the namespace of its whole
    // subtree, so lid must be refiled as well. A move creates and destroys nothing, hence the
    // unchanged count.
    box.reparent(tree.root());
    EXPECT_EQ(tree.find("chapter1.box"), nullptr);
    EXPECT_EQ(tree.find("chapter1.lid"), nullptr);
    EXPECT_EQ(tree.find("ui.box"), &box);
    EXPECT_EQ(tree.find("ui.lid"), &lid);
    EXPECT_EQ(tree.objectCount(), count);

    box.destroy();
    EXPECT_EQ(tree.find("ui.box"), nullptr);
    EXPECT_EQ(tree.find("ui.lid"), nullptr);
    // box takes lid with it, which makes two fewer.
    EXPECT_EQ(tree.objectCount(), count - 2);
}

TEST_F(ObjectTreeTest, DuplicateNamesFindTheLastAndFallBack) {
    // The index has to remember the earlier holders of a name, not just the newest, or nothing
    // could be found again once the newest is gone.
    Object& first = make(tree.root(), "dup");
    Object& holder = make(tree.root(), "holder");
    Object& second = make(holder, "dup");
    EXPECT_EQ(tree.find("ui.dup"), &second);

    // Reparenting to the parent an object already has still counts as attaching, so first
    // overtakes second.
    first.reparent(tree.root());  // attached last now
    EXPECT_EQ(tree.find("ui.dup"), &first);
    first.destroy();
    EXPECT_EQ(tree.find("ui.dup"), &second);
    // second hangs under holder and goes with it, leaving nobody with the name.
    holder.destroy();
    EXPECT_EQ(tree.find("ui.dup"), nullptr);
}

// One, several and again one object under a full name, taken away from the middle and the
// ends: find() keeps to the one attached last.
TEST_F(ObjectTreeTest, SameNamedObjectsComeAndGoInAnyOrder) {
    Object& a = make(tree.root(), "same");
    EXPECT_EQ(tree.find("ui.same"), &a);
    Object& b = make(tree.root(), "same");
    Object& c = make(tree.root(), "same");
    EXPECT_EQ(tree.find("ui.same"), &c);
    b.destroy();  // from the middle
    EXPECT_EQ(tree.find("ui.same"), &c);
    c.destroy();  // back to one
    EXPECT_EQ(tree.find("ui.same"), &a);
    Object& d = make(tree.root(), "same");
    EXPECT_EQ(tree.find("ui.same"), &d);
    a.destroy();  // the first of two
    EXPECT_EQ(tree.find("ui.same"), &d);
    d.destroy();
    EXPECT_EQ(tree.find("ui.same"), nullptr);
    // A name whose last holder has gone must work afresh, with no trace of the earlier objects.
    Object& again = make(tree.root(), "same");
    EXPECT_EQ(tree.find("ui.same"), &again);
}

// Thousands of objects under a few hundred names come and go in a random order, through
// the index's growth and the removals that move later entries up: every name still finds
// the one attached last, as a plain list of the live objects says.
TEST_F(ObjectTreeTest, LookupsStayRightThroughManyComingsAndGoings) {
    // A fixed seed makes the sequence the same on each run, so a failing step can be reproduced.
    std::mt19937 random(7);
    std::vector<std::pair<std::string, ObjectRef>> live;  // in attaching order
    for (int step = 0; step < 6000; ++step) {
        // Two draws in three create and one in three destroys, so the list grows by about one
        // object per three steps: some 2000 are alive at the end, around seven to a name. An empty
        // list forces a creation, since the modulo below would otherwise divide by zero.
        if (live.empty() || random() % 3 != 0) {
            std::string name = "n" + std::to_string(random() % 300);
            live.emplace_back(name, make(tree.root(), name).ref());
        } else {
            std::size_t at = random() % live.size();
            live[at].second->destroy();
            // erase() closes the gap without reordering the rest, which keeps the list in
            // attaching order as the comparison below needs.
            live.erase(live.begin() + static_cast<std::ptrdiff_t>(at));
        }
        // Compares at steps 499, 999 and so on to 5999. A comparison scans the whole list for each
        // of the 300 names, too slow to repeat at every step.
        if (step % 500 != 499) continue;
        for (int n = 0; n < 300; ++n) {
            const std::string name = "n" + std::to_string(n);
            Object* expected = nullptr;
            // The loop does not stop at a match: a later one overwrites an earlier one, leaving
            // the object attached last. With no match the result stays null, so names without a
            // live object are checked too.
            for (const auto& [live_name, ref] : live)
                if (live_name == name) expected = ref.get();
            ASSERT_EQ(tree.find("ui." + name), expected) << name << " at step " << step;
        }
    }
}

TEST_F(ObjectTreeTest, EmptyNamesAreGeneratedAndUnique) {
    // a is created with no name entry and b with an empty one. Both routes must end in a generated
    // name that the index knows.
    Object& a = tree.create("Container", tree.root());
    Object& b = make(tree.root(), "");
    EXPECT_FALSE(a.name().empty());
    EXPECT_NE(a.name(), b.name());
    EXPECT_EQ(tree.find(a.fullName()), &a);
    EXPECT_EQ(tree.find(b.fullName()), &b);
}

TEST_F(ObjectTreeTest, CountAndIndexStayRightWhenTheTreeGoes) {
    // Declared outside the block so that the handles outlive the tree and can be asked about their
    // objects after it is destroyed.
    std::vector<ObjectRef> refs;
    {
        ObjectTree local;
        // A new tree already holds objects of its own, such as its root, so the count is measured
        // from a base instead of zero.
        std::size_t base = local.objectCount();
        Object& parent = local.create("Container", local.root(), props({{"name", "p"}}));
        for (int i = 0; i < 5; ++i)
            refs.push_back(local.create("Container", parent, props({{"name", i}})).ref());
        // Five children and their parent.
        EXPECT_EQ(local.objectCount(), base + 6);
        refs.push_back(parent.ref());
    }
    for (const ObjectRef& r : refs) EXPECT_FALSE(r.exists());
}

// --- Handles ---

TEST_F(ObjectTreeTest, HandlesStopExistingWithTheirObject) {
    Object& parent = make(tree.root(), "parent");
    ObjectRef child = make(parent, "child").ref();
    ObjectRef grandchild = make(*child, "grandchild").ref();
    ObjectRef sibling = make(tree.root(), "sibling").ref();
    ObjectRef parent_ref = parent.ref();
    // A Value that wraps a handle has to report the loss just as the handle does.
    Value held(child);

    parent.destroy();
    EXPECT_FALSE(child.exists());
    EXPECT_FALSE(grandchild.exists());
    EXPECT_FALSE(held.asObject());
    // The two ways through a dead handle differ: get() gives null, while -> throws ScriptError.
    // Code that cannot be sure of its object should ask exists() or get() first.
    EXPECT_EQ(child.get(), nullptr);
    EXPECT_THROW(child->name(), ScriptError);
    EXPECT_TRUE(sibling.exists());

    // A later object of the same name is another object.
    ObjectRef again = make(tree.root(), "parent").ref();
    EXPECT_FALSE(again == parent_ref);
    EXPECT_TRUE(again == tree.findRef("ui.parent"));
    EXPECT_FALSE(ObjectRef().exists());
}

TEST_F(ObjectTreeTest, TreeObjectsCannotBeDestroyedOrMoved) {
    // The tree's own nodes refuse to be destroyed or moved, and the refusal is an exception, not a
    // silent no-op.
    EXPECT_THROW(tree.sceneRoot().destroy(), ScriptError);
    EXPECT_THROW(tree.viewport().reparent(tree.top()), ScriptError);
    Object& a = make(tree.root(), "a");
    Object& b = make(a, "b");
    // b is a child of a, so this move would close a loop and cut both off from the root.
    EXPECT_THROW(a.reparent(b), ScriptError);
    tree.root().destroyChildren();  // the viewport stays
    // a went, and b with it, so the viewport is the sole child left.
    EXPECT_EQ(tree.root().children().size(), 1u);
    EXPECT_EQ(tree.root().children()[0].get(), &tree.viewport());
}

// --- Properties ---

TEST_F(ObjectTreeTest, PropertiesByNameAreTypedOrKept) {
    // Covers the ways an entry given to create() can end up: converted to a typed member such as x
    // or hit_test, kept under its name such as image, or not kept as a property, as with children.
    Object& o = make(tree.root(), "o",
                     props({{"x", 5},
                            {"visible", false},
                            {"hit_test", "children_only"},
                            {"z_order", 3},
                            {"image", "ui.items/rope"},
                            {"children", tbl()}}));
    EXPECT_EQ(o.x(), 5);
    EXPECT_FALSE(o.visible());
    EXPECT_EQ(o.hitTest(), HitTest::ChildrenOnly);
    // The mode is held as an enum but reads back by name as the string that was set.
    EXPECT_EQ(o.get("hit_test"), Value("children_only"));
    EXPECT_EQ(o.zOrder(), 3);
    EXPECT_EQ(o.text("image"), "ui.items/rope");
    EXPECT_FALSE(o.has("children"));
    EXPECT_EQ(o.get("name"), Value("o"));
    EXPECT_EQ(o.get("type"), Value("Container"));

    // An alpha above the range is clamped to 255, not refused.
    o.set("alpha", 300);
    EXPECT_EQ(o.alpha(), 255);
    // A number is accepted where a flag is expected, and 1 reads as true.
    o.set("visible", 1);
    EXPECT_TRUE(o.visible());
    o.set("tag", "door");
    EXPECT_EQ(o.tag(), "door");
    // Setting an empty Value removes a kept property, so has() turns false.
    o.set("image", Value());
    EXPECT_FALSE(o.has("image"));

    // pivot_x was never set on this object; the list must include typed properties still at their
    // defaults.
    std::vector<std::string> names = o.propertyNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "pivot_x"), names.end());

    // Unlike an alpha out of range, a value of the wrong type, an unknown mode name and a change
    // of name are refused with ScriptError.
    EXPECT_THROW(o.set("x", "left"), ScriptError);
    EXPECT_THROW(o.set("hit_test", "sometimes"), ScriptError);
    EXPECT_THROW(o.set("name", "other"), ScriptError);
    // One bad property fails the whole creation, and the half-made object must not stay behind in
    // the index.
    EXPECT_THROW(make(tree.root(), "bad", props({{"w", "wide"}})), ScriptError);
    EXPECT_EQ(tree.find("ui.bad"), nullptr);
}

TEST_F(ObjectTreeTest, RegisteredKindsMakeTheirOwnObjects) {
    // Answers one property of its own. Returning false from getOwn() says the name is not handled
    // here.
    struct Lamp : Object {
        using Object::Object;
        bool getOwn(std::string_view name, Value& out) const override {
            if (name != "lit") return false;
            out = true;
            return true;
        }
    };
    // The factory receives just the tree and the kind. Attaching to the parent and applying the
    // properties are left to create(), so a factory need not do either.
    tree.registerKind("Lamp", [](ObjectTree& t, const std::string& kind) {
        return std::make_shared<Lamp>(t, kind);
    });
    Object& lamp = tree.create("Lamp", tree.root(), props({{"name", "lamp"}}));
    EXPECT_EQ(lamp.kind(), "Lamp");
    EXPECT_EQ(lamp.get("lit"), Value(true));
    // A kind nobody registered is no error: create() still makes an object, which keeps the kind
    // string as given.
    EXPECT_EQ(tree.create("Plain.Kind", tree.root()).kind(), "Plain.Kind");
}

// --- Order ---

TEST_F(ObjectTreeTest, DrawOrderSortsByZOrderAndKeepsChildOrderOnTies) {
    Object& parent = make(tree.root(), "parent");
    Object& a = make(parent, "a", props({{"z_order", 2}}));
    Object& b = make(parent, "b");
    Object& c = make(parent, "c", props({{"z_order", -1}}));
    Object& d = make(parent, "d");
    // c at -1 comes first and a at 2 last. b and d share the default between them and must keep
    // their child order, so the sort has to be stable.
    EXPECT_EQ(parent.childrenInDrawOrder(), (std::vector<Object*>{&c, &b, &d, &a}));

    b.reparent(parent);  // re-attaching moves it last in child order
    EXPECT_EQ(parent.children().back().get(), &b);
    EXPECT_EQ(parent.childrenInDrawOrder(), (std::vector<Object*>{&c, &d, &b, &a}));
    EXPECT_EQ(parent.child("d"), &d);
}

// Moving an object after its siblings is what re-attaching it under the same parent does:
// child and draw order, and it and its subtree found before objects of the same names.
TEST_F(ObjectTreeTest, MovingLastAmongSiblingsIsAReattachUnderTheSameParent) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*move)(Object&);
    };
    const Case cases[] = {
        {"reparent", [](Object& o) { o.reparent(*o.parent()); }},
        {"moveToLastChild", [](Object& o) { o.moveToLastChild(); }},
        {"moveToLastChildren", [](Object& o) { Object::moveToLastChildren({&o}); }},
    };
    for (const Case& c : cases) {
        Object& parent = make(tree.root(), "parent");
        Object& a = make(parent, "a");
        Object& b = make(parent, "b");
        Object& lid = make(b, "lid");
        Object& d = make(parent, "d", props({{"z_order", 1}}));
        Object& e = make(parent, "e");
        // These are attached after b and lid, so they answer find() until the move puts b and its
        // subtree ahead again.
        Object& other_b = make(tree.root(), "b");
        Object& other_lid = make(tree.root(), "lid");
        EXPECT_EQ(parent.childrenInDrawOrder(), (std::vector<Object*>{&a, &b, &e, &d})) << c.what;
        const std::size_t count = tree.objectCount();

        c.move(b);
        std::vector<Object*> order;
        for (const auto& child : parent.children()) order.push_back(child.get());
        // Child order puts b behind d, whereas draw order moves it just to the end of the objects
        // with the default z_order: d, at 1, is still drawn last.
        EXPECT_EQ(order, (std::vector<Object*>{&a, &d, &e, &b})) << c.what;
        EXPECT_EQ(parent.childrenInDrawOrder(), (std::vector<Object*>{&a, &e, &b, &d})) << c.what;
        EXPECT_EQ(tree.find("ui.b"), &b) << c.what;
        EXPECT_EQ(tree.find("ui.lid"), &lid) << c.what;
        EXPECT_EQ(tree.objectCount(), count) << c.what;
        // Taking b and its lid away must uncover the other two. An entry left over from before the
        // move would show up here.
        b.destroy();
        EXPECT_EQ(tree.find("ui.b"), &other_b) << c.what;
        EXPECT_EQ(tree.find("ui.lid"), &other_lid) << c.what;
        // The next case creates the same names, so they are cleared first; parent takes its
        // remaining children along.
        for (Object* o : {&parent, &other_b, &other_lid}) o->destroy();
    }
    // The shared pointer keeps the object alive after destroy() detaches it, so calls on it remain
    // valid.
    std::shared_ptr<Object> loose = make(tree.root(), "loose").shared_from_this();
    loose->destroy();
    loose->moveToLastChild();  // out of the tree: nothing to move
    EXPECT_EQ(loose->parent(), nullptr);
}

// Several moves at once end as the same moves made one after the other: the order under
// each parent and, among objects of one full name, which is found first.
TEST_F(ObjectTreeTest, MovingSeveralLastIsMovingEachInTurn) {
    // Two parents holding children of the same names; `loose` is out of the tree (held
    // here, or it would be gone).
    struct Scene {
        // Lists the children in creation order, so an index in a move keeps meaning the same
        // object after the order under its parent has changed.
        std::vector<Object*> p, q;
        std::shared_ptr<Object> loose;
    };
    // q's children are attached after p's, so until something moves, the names a, b and c are
    // found under q.
    auto build = [this] {
        Object& p = make(tree.root(), "p");
        Object& q = make(tree.root(), "q");
        Scene s;
        for (const char* name : {"a", "b", "c", "d", "e"}) s.p.push_back(&make(p, name));
        for (const char* name : {"a", "b", "c"}) s.q.push_back(&make(q, name));
        s.loose = make(tree.root(), "loose").shared_from_this();
        s.loose->destroy();
        return s;
    };
    // Moves as (parent, child) indices: parent 0 is p, 1 is q, 2 the loose object.
    using Moves = std::vector<std::pair<int, int>>;
    // Worked by hand, moving e and then a turns abcde into bcdea. Moving c, a and c again gives
    // abdec, bdeca and then bdeac, so for a repeated object its last mention decides.
    const Moves cases[] = {
        {{0, 1}},
        {{0, 4}, {0, 0}},
        {{0, 1}, {1, 0}, {0, 3}, {1, 2}},
        {{1, 0}, {0, 0}},  // one name under both parents: the last moved is found first
        {{0, 1}, {1, 1}},
        {{0, 2}, {0, 0}, {0, 2}},  // the same object twice
        {{1, 1}, {2, 0}, {0, 0}},
        {{1, 0}, {1, 1}, {1, 2}, {0, 4}, {0, 3}, {0, 2}, {0, 1}, {0, 0}},
    };
    // Reduces a scene to strings, because the two scenes being compared hold different objects.
    // The first two are the child names of p and q run together, the other three the parent under
    // which a shared name is found. Before any move that is abcde, abc, q, q, q.
    auto outcome = [this](Object& p, Object& q) {
        std::vector<std::string> seen;
        for (Object* parent : {&p, &q}) {
            std::string order;
            for (const auto& child : parent->children()) order += child->name();
            seen.push_back(order);
        }
        for (const char* name : {"ui.a", "ui.b", "ui.c"})
            seen.push_back(tree.find(name)->parent()->name());
        return seen;
    };
    for (const Moves& moves : cases) {
        std::vector<std::vector<std::string>> results;
        // The one-by-one run comes first and serves as the reference for the single call.
        for (bool at_once : {false, true}) {
            Scene s = build();
            std::vector<Object*> objects;
            for (auto [parent, child] : moves)
                objects.push_back(parent == 0   ? s.p[child]
                                  : parent == 1 ? s.q[child]
                                                : s.loose.get());
            if (at_once)
                Object::moveToLastChildren(objects);
            else
                for (Object* o : objects) o->moveToLastChild();
            // The scene does not store the parents, so they are reached through a child; these
            // moves never change an object's parent.
            Object& p = *s.p[0]->parent();
            Object& q = *s.q[0]->parent();
            results.push_back(outcome(p, q));
            // Both parents go before the next build, so no older object of the same name can
            // affect what find() returns.
            p.destroy();
            q.destroy();
        }
        EXPECT_EQ(results[1], results[0]) << "moves: " << moves.size();
    }
}

// --- Transforms ---

TEST_F(ObjectTreeTest, TransformsPlaceScaleAndTurnAboutThePivot) {
    struct Case {
        Table setup;
        Point local;
        Point top;
    };
    // The result is position plus pivot plus the scaled and turned offset from the pivot. For the
    // fourth case, x is 10 + 5 + (0 - 5) * 2 = 5 and y is 0 + 5 + (0 - 5) * 2 = -5. For the last,
    // the offset (10, 0) turns to (0, -10), giving (100 + 10, 100 + 10 - 10) = (110, 100).
    std::vector<Case> cases = {
        {props({{"x", 10}, {"y", 20}}), {0, 0}, {10, 20}},
        {props({{"x", 10}, {"y", 20}, {"scale_x", 2}, {"scale_y", 3}}), {1, 1}, {12, 23}},
        // Scale about the pivot: the pivot keeps its place.
        {props({{"x", 10}, {"pivot_x", 5}, {"pivot_y", 5}, {"scale_x", 2}, {"scale_y", 2}}),
         {5, 5},
         {15, 5}},
        {props({{"x", 10}, {"pivot_x", 5}, {"pivot_y", 5}, {"scale_x", 2}, {"scale_y", 2}}),
         {0, 0},
         {5, -5}},
        // 90 degrees counter-clockwise on screen: right of the pivot turns to above it.
        {props({{"angle", 90}}), {10, 0}, {0, -10}},
        {props({{"x", 100}, {"y", 100}, {"pivot_x", 10}, {"pivot_y", 10}, {"angle", 90}}),
         {20, 10},
         {110, 100}},
    };
    for (const Case& c : cases) {
        Object& o = make(tree.root(), "t", c.setup);
        Point top = o.toTop(c.local);
        EXPECT_NEAR(top.x, c.top.x, 1e-9);
        EXPECT_NEAR(top.y, c.top.y, 1e-9);
        // Going back must undo the scale, turn and pivot together, up to rounding.
        Point back = o.fromTop(top);
        EXPECT_NEAR(back.x, c.local.x, 1e-9);
        EXPECT_NEAR(back.y, c.local.y, 1e-9);
        o.destroy();
    }
}

TEST_F(ObjectTreeTest, TransformsComposeThroughTheTree) {
    Object& outer = make(tree.root(), "outer", props({{"x", 100}, {"scale_x", 2}, {"scale_y", 2}}));
    Object& inner = make(outer, "inner", props({{"x", 10}, {"y", 5}, {"angle", 30}}));
    Object& other = make(tree.root(), "other", props({{"x", -7}, {"y", 3}, {"scale_x", 0.5}}));
    Point p{3, 4};
    // inner and other sit in different branches, so the point has to go up through outer and down
    // into other. The round trip would expose a mismatch between the two directions.
    Point in_other = inner.transformPoint(p, other);
    Point back = other.transformPoint(in_other, inner);
    EXPECT_NEAR(back.x, p.x, 1e-9);
    EXPECT_NEAR(back.y, p.y, 1e-9);
    // inner's origin is scaled by outer but not by its own angle, as its pivot is at the origin:
    // 100 + 2 * 10 = 120 and 2 * 5 = 10.
    EXPECT_NEAR(inner.toTop({0, 0}).x, 120, 1e-9);
    EXPECT_NEAR(inner.toTop({0, 0}).y, 10, 1e-9);

    // A rectangle turned a quarter lands as the box around its turned corners.
    Object& turned = make(tree.root(), "turned", props({{"x", 50}, {"angle", 90}}));
    // The turn takes (x, y) to (y, -x), so the corners span 0 to 10 across and -20 to 0 down.
    // Adding x = 50 gives a box at (50, -20), and width and height have changed places.
    Rect r = turned.transformRect({0, 0, 20, 10}, tree.root());
    EXPECT_NEAR(r.x, 50, 1e-9);
    EXPECT_NEAR(r.y, -20, 1e-9);
    EXPECT_NEAR(r.w, 10, 1e-9);
    EXPECT_NEAR(r.h, 20, 1e-9);
}

TEST_F(ObjectTreeTest, DerivedAlphaAndVisibilityMultiplyDownTheTree) {
    // 127.5 is half of 255, so the child ends at half of a half: 255 * 0.5 * 0.5 = 63.75. The
    // fraction must survive, so alpha cannot be rounded to whole steps.
    Object& parent = make(tree.root(), "parent", props({{"alpha", 127.5}}));
    Object& child = make(parent, "child", props({{"alpha", 127.5}}));
    EXPECT_NEAR(child.derivedAlpha(), 63.75, 1e-9);
    EXPECT_TRUE(child.derivedVisible());
    parent.set("visible", false);
    // Hiding the parent hides the child in effect while the child's own flag stays as it was, so
    // showing the parent again needs no repair below it.
    EXPECT_FALSE(child.derivedVisible());
    EXPECT_TRUE(child.visible());
}

// --- Hit testing ---

class HitTestTest : public ObjectTreeTest {
protected:
    // In top coordinates area covers 100 to 200 both ways, back 100 to 150 and front 100 to 120.
    // back and front have the same z_order, so front, created later, is drawn over back.
    void SetUp() override {
        area = &make(tree.root(), "area", props({{"x", 100}, {"y", 100}, {"w", 100}, {"h", 100}}));
        back = &make(*area, "back", props({{"w", 50}, {"h", 50}}));
        front = &make(*area, "front", props({{"w", 20}, {"h", 20}}));
    }
    // Plain pointers into the tree, set again for each test. One goes stale when its object is
    // destroyed, so a test must not use it after that.
    Object* area = nullptr;
    Object* back = nullptr;
    Object* front = nullptr;
};

TEST_F(HitTestTest, TopmostIsLaterInDrawOrderAndChildrenAreInFront) {
    // The points peel off one box at a time: 105 lies in all three, 130 is past front, 180 is past
    // back and 250 is outside area.
    EXPECT_EQ(area->hitTestAt({105, 105}), front);
    EXPECT_EQ(area->hitTestAt({130, 130}), back);
    EXPECT_EQ(area->hitTestAt({180, 180}), area);
    EXPECT_EQ(area->hitTestAt({250, 250}), nullptr);
    back->set("z_order", 1);
    EXPECT_EQ(area->hitTestAt({105, 105}), back);
    // A child outside its parent's box is still hit.
    make(*area, "outside", props({{"x", 200}, {"w", 10}, {"h", 10}}));
    // outside spans 300 to 310, well past area's right edge at 200. The search therefore has to
    // look at children before it may dismiss an object by its own box.
    EXPECT_EQ(tree.top().hitTestAt({305, 105})->name(), "outside");
}

TEST_F(HitTestTest, ModesVisibilityAndAlphaDecideWhatIsPassedOver) {
    struct Case {
        const char* property;
        Value value;
        Object* at_front;  // hit at a point over front, back and area
        Object* at_area;   // hit at a point over the area alone
    };
    // The first two modes take area itself out but leave its children to be hit. The recursive
    // mode, hiding and zero alpha take the whole subtree out. Alpha 1 still counts, which puts the
    // limit at zero and not at some faint level.
    std::vector<Case> cases = {
        {"hit_test", "disabled", front, nullptr},
        {"hit_test", "children_only", front, nullptr},
        {"hit_test", "disabled_recursive", nullptr, nullptr},
        {"visible", false, nullptr, nullptr},
        {"alpha", 0, nullptr, nullptr},
        {"alpha", 1, front, area},
    };
    for (const Case& c : cases) {
        // The cases share one area, so the old value is saved here and put back at the end of the
        // round.
        Value saved = area->get(c.property);
        area->set(c.property, c.value);
        std::string what = std::string(c.property) + " " + c.value.toString();
        EXPECT_EQ(area->hitTestAt({105, 105}), c.at_front) << what;
        EXPECT_EQ(area->hitTestAt({180, 180}), c.at_area) << what;
        EXPECT_EQ(tree.top().hitTestAt({105, 105}), c.at_front) << what;
        area->set(c.property, saved);
    }
    // A disabled object lets the point through to what lies behind it, and is not hit even when
    // the search starts at it.
    front->set("hit_test", "disabled");
    EXPECT_EQ(area->hitTestAt({105, 105}), back);
    EXPECT_EQ(front->hitTestAt({105, 105}), nullptr);
}

// Each step changes the children after a hit test already walked them.
TEST_F(HitTestTest, HitsFollowChildrenThatComeGoAndChangeOrder) {
    EXPECT_EQ(area->hitTestAt({105, 105}), front);
    Object& late = make(*area, "late", props({{"w", 20}, {"h", 20}}));
    EXPECT_EQ(area->hitTestAt({105, 105}), &late) << "a new child is drawn last";
    late.set("z_order", -5);
    EXPECT_EQ(area->hitTestAt({105, 105}), front) << "sent to the back";
    front->destroy();
    EXPECT_EQ(area->hitTestAt({105, 105}), back) << "a destroyed child is gone";
    // late still has z_order -5 but is hit before back: z_order ranks siblings among themselves,
    // never a child against its parent.
    late.reparent(*back);
    EXPECT_EQ(area->hitTestAt({105, 105}), &late) << "a child is in front of its parent";
    EXPECT_EQ(area->childrenInDrawOrder(), (std::vector<Object*>{back}));
    late.set("hit_test", "disabled");
    back->set("hit_test", "children_only");
    EXPECT_EQ(area->hitTestAt({105, 105}), area) << "a subtree of nothing to hit";
}

// --- Events ---

TEST_F(ObjectTreeTest, BindingReplacesAndExtraArgumentsAreAppended) {
    Object& o = make(tree.root(), "o");
    std::vector<std::string> seen;
    // Must never run, since the second bind() for the same event takes its place.
    o.bind("Dismiss", [&](Object&, const Args&) { seen.push_back("first"); });
    // The list after the lambda is stored with the binding and follows the arguments of raise(),
    // so the handler sees 1, 2, extra, 7.
    o.bind("Dismiss",
           [&](Object& sender, const Args& args) {
               std::string line = sender.name();
               for (const Value& v : args) line.append(" ").append(v.toString());
               seen.push_back(line);
           },
           {"extra", 7});
    // raise() tells whether a handler ran, so it is false for an event never bound and for one
    // unbound again.
    EXPECT_TRUE(o.raise("Dismiss", {1, 2}));
    EXPECT_FALSE(o.raise("Close"));
    o.unbind("Dismiss");
    EXPECT_FALSE(o.raise("Dismiss"));
    EXPECT_EQ(seen, (std::vector<std::string>{"o 1 2 extra 7"}));
}

TEST_F(ObjectTreeTest, HandlerMayDestroyItsObjectOrItsParent) {
    Object& parent = make(tree.root(), "parent");
    Object& child = make(parent, "child");
    ObjectRef child_ref = child.ref();
    std::string seen;
    // The handler destroys its own sender by way of the parent, then goes on using its captures.
    // Both the sender and the handler itself must therefore last until the call returns.
    child.bind("Click", [&](Object& sender, const Args&) {
        sender.parent()->destroy();
        // The sender stays readable until the handler returns, but no longer exists.
        seen = sender.name() + (child_ref.exists() ? " exists" : " gone");
        // An object out of the tree raises nothing. Without that rule this handler would call
        // itself.
        EXPECT_FALSE(sender.raise("Click"));
    });
    child.click();
    EXPECT_EQ(seen, "child gone");
    EXPECT_FALSE(child_ref.exists());
    EXPECT_EQ(tree.find("ui.parent"), nullptr);

    Object& self = make(tree.root(), "self");
    self.bind("Close", [](Object& sender, const Args&) { sender.destroy(); });
    // The result is true because the handler ran, although its object is gone by the time raise()
    // returns.
    EXPECT_TRUE(self.raise("Close"));
    EXPECT_EQ(tree.find("ui.self"), nullptr);
}

// --- Scene reset ---

class SceneResetTest : public ObjectTreeTest {
protected:
    // Gives scene objects a prefix other than ui, so a lookup also shows which side of the tree an
    // object is on.
    void SetUp() override { tree.sceneRoot().setNamespace("chapter1"); }
    Object& scene() { return tree.sceneRoot(); }
};

TEST_F(SceneResetTest, RetainedObjectsInPlaceComeBackUnchanged) {
    // A name ending in __retain carries the object over a reset. glow has no such ending and
    // survives as part of flicker's subtree.
    Object& flicker = make(scene(), "flicker__retain", props({{"alpha", 40}}));
    make(flicker, "glow");
    make(scene(), "lamp");
    std::size_t base_objects = tree.objectCount();

    tree.beginSceneReset();
    // lamp goes at once, while flicker, directly under the scene root, stays attached, so glow can
    // still be found before anything is rebuilt.
    EXPECT_EQ(tree.find("chapter1.lamp"), nullptr);
    EXPECT_EQ(tree.find("chapter1.glow"), flicker.children()[0].get());
    Object& lamp = make(scene(), "lamp");
    // Creating a retained name returns the old object and ignores the new properties: alpha stays
    // 40 although 255 is asked for.
    Object& again = make(scene(), "flicker__retain", props({{"alpha", 255}}));
    tree.finishSceneReset();

    EXPECT_EQ(&again, &flicker);
    EXPECT_EQ(again.alpha(), 40);
    EXPECT_EQ(again.children().size(), 1u);
    // Re-created in build order: after the lamp, as the rebuild asked.
    EXPECT_EQ(scene().children().back().get(), &flicker);
    EXPECT_EQ(scene().children().front().get(), &lamp);
    EXPECT_EQ(tree.objectCount(), base_objects);
}

TEST_F(SceneResetTest, RetainedObjectsWaitWhenTheirParentGoes) {
    // video and smoke are inside room, which does not survive the reset, so they have to be taken
    // out of it first. spark is directly under the scene root and has no such need.
    Object& room = make(scene(), "room");
    Object& video = make(room, "video__retain", props({{"x", 12}}));
    make(video, "frame");
    Object& unclaimed = make(room, "smoke__retain");
    Object& kept_unclaimed = make(scene(), "spark__retain");
    ObjectRef video_ref = video.ref(), unclaimed_ref = unclaimed.ref(),
              kept_ref = kept_unclaimed.ref(), room_ref = room.ref();

    tree.beginSceneReset();
    EXPECT_FALSE(room_ref.exists());
    EXPECT_TRUE(video_ref.exists());
    EXPECT_EQ(tree.find("chapter1.video__retain"), nullptr);  // waiting, out of the tree
    Object& new_room = make(scene(), "room2");
    // The claim may come from a different parent. video arrives with its x of 12 and its child,
    // which returns to the index along with it.
    Object& got = make(new_room, "video__retain");
    tree.finishSceneReset();

    EXPECT_EQ(&got, &video);
    EXPECT_EQ(got.parent(), &new_room);
    EXPECT_EQ(got.x(), 12);
    EXPECT_EQ(tree.find("chapter1.frame"), got.children()[0].get());
    // An object nobody claimed is dropped at the end, whether it waited outside the tree like
    // smoke or stayed in place like spark.
    EXPECT_FALSE(unclaimed_ref.exists());
    EXPECT_FALSE(kept_ref.exists());
    EXPECT_EQ(tree.find("chapter1.smoke__retain"), nullptr);
}

TEST_F(SceneResetTest, RetainedSiblingsAndCousinsAllWait) {
    Object& room = make(scene(), "room");
    Object& a = make(room, "a__retain");
    Object& b = make(room, "b__retain");
    Object& shelf = make(room, "shelf");
    Object& c = make(shelf, "c__retain");
    Object& d = make(room, "d__retain");
    // Four retained objects sit in one subtree about to go, c a level deeper than the others.
    // Lifting one out changes the child list being walked, which must not make the walk miss its
    // neighbour.
    tree.beginSceneReset();
    Object& new_room = make(scene(), "room");
    std::vector<Object*> got;
    for (const char* name : {"a__retain", "b__retain", "c__retain", "d__retain"})
        got.push_back(&make(new_room, name));
    tree.finishSceneReset();
    EXPECT_EQ(got, (std::vector<Object*>{&a, &b, &c, &d}));
    (void)shelf;
}

// Resets without a retained object alive skip the search for them: one made after others
// came and went, deep in a group, must still be found.
TEST_F(SceneResetTest, ARetainedObjectIsKeptAfterOthersCameAndWent) {
    make(scene(), "spark__retain").destroy();
    Object& failed_parent = make(scene(), "failed");
    // alpha cannot be a word, so creation throws after a retained name was asked for. Neither this
    // nor the destroyed spark may upset the test for live retained objects, or the second reset
    // would skip its search and lose glint.
    EXPECT_THROW(make(failed_parent, "smoke__retain", props({{"alpha", "dim"}})), ScriptError);
    tree.beginSceneReset();  // the unclaimed spark and the failed smoke are long gone
    tree.finishSceneReset();
    Object& room = make(scene(), "room");
    Object& kept = make(make(room, "shelf"), "glint__retain");
    tree.beginSceneReset();
    // glint was two levels down, under shelf in room, and is claimed directly under the scene
    // root.
    EXPECT_EQ(make(scene(), "glint__retain").parent(), &scene());
    tree.finishSceneReset();
    EXPECT_EQ(tree.find("chapter1.glint__retain"), &kept);
}

TEST_F(SceneResetTest, SceneLayersKeepTheirPlaceWhileTheirContentGoes) {
    Object& back = make(scene(), "back");
    Object& layer = make(scene(), "layer_ui");
    Object& front = make(scene(), "front");
    // Marking the object as a scene layer is what lets it outlast the reset, though its name has
    // no retaining suffix.
    tree.setSceneLayer(layer, true);
    make(layer, "note");
    Object& kept = make(layer, "glint__retain");
    (void)back;
    (void)front;

    tree.beginSceneReset();
    // back and front are gone and layer remains, emptied of note.
    ASSERT_EQ(scene().children().size(), 1u);
    EXPECT_EQ(scene().children()[0].get(), &layer);
    EXPECT_EQ(tree.find("chapter1.note"), nullptr);
    make(scene(), "back");
    make(layer, "glint__retain");
    tree.finishSceneReset();
    EXPECT_EQ(tree.find("chapter1.glint__retain"), &kept);
    EXPECT_TRUE(tree.isSceneLayer(layer));

    // clearScene() goes further than a reset: it also removes layers and retained objects.
    tree.clearScene();
    EXPECT_TRUE(scene().children().empty());
    EXPECT_EQ(tree.find("chapter1.glint__retain"), nullptr);
    EXPECT_EQ(tree.find("chapter1.layer_ui"), nullptr);
}

TEST_F(SceneResetTest, ClearSceneTakesWaitingObjectsToo) {
    Object& room = make(scene(), "room");
    ObjectRef waiting = make(room, "loop__retain").ref();
    // room and loop are the two subtracted, which gives the count before either was made.
    std::size_t base = tree.objectCount() - 2;
    tree.beginSceneReset();
    EXPECT_TRUE(waiting.exists());
    // The waiting object is no longer under the scene root, so clearing the root's children alone
    // would miss it.
    tree.clearScene();
    EXPECT_FALSE(waiting.exists());
    EXPECT_EQ(tree.objectCount(), base);
    // Finishing a reset after the scene was cleared must find nothing left to drop and must not
    // lower the count again.
    tree.finishSceneReset();
    EXPECT_EQ(tree.objectCount(), base);
}

TEST_F(ObjectTreeTest, RetainedNameCreatedTwiceIsOneObject) {
    Object& a = make(tree.root(), "music__retain");
    Object& holder = make(tree.root(), "holder");
    // Retained names are claimed outside a reset and outside the scene too: create() moves the
    // existing object under holder and returns it, so no second one is made.
    Object& b = make(holder, "music__retain");
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(b.parent(), &holder);
}

}  // namespace
}  // namespace platform
