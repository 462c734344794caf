/*
 * Checks constructors built on top of the basic ones: children placed by scene coordinates, hidden
 * objects that depend on a variable, conditional and inert pictures, placeholders, groups of
 * animators, and the comment bar and inventory helpers. The fixture supplies a shelf to hang
 * things on and two variables, one for an object still to be found and one for an object already
 * taken. Tests fill a parameter table, call a constructor and read the resulting object's parent,
 * position, order or name; where nothing should be made, they look at the returned reference and
 * the tree's object count.
 */
#include "game/foundation/objects/derived_constructors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/foundation_fixture.h"
#include "game/foundation/objects/object_constructors.h"

namespace foundation_test {
namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Table;
using platform::Value;

class DerivedConstructors : public FoundationTest {
protected:
    // The two variables stand for the two states of a hidden object: the cup (0) can still be
    // made, the key (1) has been taken. The shelf is away from the origin so that a position left
    // unconverted would show up in the tests.
    DerivedConstructors() {
        platform().variables.declare("ho_cup_taken", 0);
        platform().variables.declare("ho_key_taken", 1);
        Table p{{"name", "shelf"}, {"x", 400}, {"y", 250}};
        shelf = Container(p);
    }
    ObjectRef shelf;
};

TEST_F(DerivedConstructors, ChildConstructorsPlaceInTheParentsOwnSpace) {
    struct Case {
        const char* what;
        // A plain function pointer fits the constructors that take just the table.
        // ChildHiddenObject goes through a lambda without captures, which converts to the same
        // pointer type.
        ObjectRef (*make)(Table&);
        Table params;
    };
    const std::vector<Case> cases{
        {"container", ChildContainer, Table{{"x", 500}, {"y", 300}}},
        {"image", ChildImageBox, Table{{"image", "a"}, {"x", 500}, {"y", 300}}},
        {"image button", ChildImageButton, Table{{1, "a"}, {2, 500}, {3, 300}}},
        {"hidden object", [](Table& t) { return ChildHiddenObject(t); },
         Table{{"image", "a"}, {"x", 500}, {"y", 300}, {"var", "ho_cup_taken"}}},
        {"placeholder", ChildPlaceholderHiddenObject,
         Table{{1, "a"}, {2, 500}, {3, 300}, {"var", "ho_cup_taken"}}},
        {"particle", ChildParticle, Table{{1, "fog"}, {2, 500}, {3, 300}}},
        {"foreground", ChildForegroundImageBox, Table{{"image", "a"}, {"x", 500}, {"y", 300}}},
    };
    for (const Case& c : cases) {
        // The constructors take the table by non-const reference, so each case works on its own
        // copy.
        Table params = c.params;
        params.set("parent", Value(shelf));
        ObjectRef o = c.make(params);
        ASSERT_TRUE(o) << c.what;
        EXPECT_EQ(o->parent(), shelf.get()) << c.what;
        // Positions are given in the space around the shelf and stored relative to it: 500 - 400 =
        // 100 across and 300 - 250 = 50 down.
        EXPECT_EQ(o->x(), 100) << c.what;
        EXPECT_EQ(o->y(), 50) << c.what;
    }
}

TEST_F(DerivedConstructors, ChildConstructorsNeedAParent) {
    struct Case {
        const char* who;
        ObjectRef (*make)(Table&);
        Table params;
        const char* reason;
    };
    const std::vector<Case> cases{
        {"ChildContainer", ChildContainer, Table{},
         "Parameter \"parent\" of container is not defined"},
        {"ChildImageBox", ChildImageBox, Table{{"image", "a"}},
         "Parameter \"parent\" of image \"a\" is not defined"},
        {"ChildImageButton", ChildImageButton, Table{{1, "b"}},
         "Parameter \"parent\" of image button \"b\" is not defined"},
        {"ChildHiddenObject", [](Table& t) { return ChildHiddenObject(t); },
         Table{{"image", "c"}, {"var", "ho_cup_taken"}},
         "Parameter \"parent\" of hidden object \"c\" is not defined"},
        {"ChildPlaceholderHiddenObject", ChildPlaceholderHiddenObject, Table{{1, "d"}},
         "Parameter \"parent\" of placeholder hidden object \"d\" is not defined"},
        {"ChildParticle", ChildParticle, Table{{1, "e"}},
         "Parameter \"parent\" of particle \"e\" is not defined"},
    };
    // The message names the constructor that was called and, where the table has an image, that
    // image, whether it came under "image" or as entry 1.
    for (const Case& c : cases) {
        Table params = c.params;
        EXPECT_EQ(errorOf([&] { c.make(params); }), reported(c.who, c.reason)) << c.who;
    }
}

TEST_F(DerivedConstructors, FoundHiddenObjectsAndFalseConditionsMakeNothing) {
    // The count is compared at the end, so an object that was created and left in the tree behind
    // an empty reference would be noticed.
    std::size_t before = tree().objectCount();
    Table child{{"parent", Value(shelf)}, {"image", "k"}, {"var", "ho_key_taken"}};
    EXPECT_FALSE(ChildHiddenObject(child));
    Table placeholder{{"parent", Value(shelf)}, {1, "k"}, {"var", "ho_key_taken"}};
    EXPECT_FALSE(ChildPlaceholderHiddenObject(placeholder));
    Table cup{{"image", "c"}, {"var", "ho_cup_taken"}};
    EXPECT_FALSE(HiddenObjectIf(false, cup));
    // An empty value counts as false, like false itself, while the number 0 further down counts as
    // true. A numeric variable passed as the condition would therefore not switch the picture off
    // at 0.
    EXPECT_FALSE(ImageBoxIf(Value(), cup));
    EXPECT_FALSE(ChildImageBoxIf(false, cup));
    Table inert{{"image", "k"}, {"var", "ho_key_taken"}};
    EXPECT_FALSE(InertHiddenObject(inert));
    EXPECT_EQ(tree().objectCount(), before);

    Table zero{{"image", "c"}};
    EXPECT_TRUE(ImageBoxIf(0, zero));  // 0 is a true condition
}

TEST_F(DerivedConstructors, ForegroundAndInertPictures) {
    // The z_order of 5 is overridden: a foreground picture takes the constant whatever the table
    // says.
    Table fg{{"image", "a"}, {"z_order", 5}};
    ObjectRef front = ForegroundImageBox(fg);
    EXPECT_EQ(front->zOrder(), _FOREGROUND_IMAGEBOX_ZORDER);
    EXPECT_EQ(front->hitTest(), platform::HitTest::DisabledRecursive);

    Table inert{{"image", "c"}, {"x", 3}, {"y", 4}, {"var", "ho_cup_taken"}, {"alpha", 9}};
    ObjectRef picture = InertHiddenObject(inert);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->kind(), "ImageBox");
    EXPECT_EQ(picture->zOrder(), HIDDEN_OBJECT_ZORDER);
    EXPECT_EQ(picture->hitTest(), platform::HitTest::DisabledRecursive);
    EXPECT_EQ(picture->alpha(), 255);  // only image, x, y and z_order are taken
    EXPECT_EQ(picture->x(), 3);

    // A variable that was never declared is an error, not a "not taken": the lookup raises it
    // before a picture is made.
    Table unknown{{"image", "c"}, {"var", "ho_ghost_taken"}};
    EXPECT_EQ(errorOf([&] { InertHiddenObject(unknown); }),
              reported("getVarValue", "Variable with name \"ho_ghost_taken\" doesn't exist."));

    std::size_t before = tree().objectCount();
    // Each nested table becomes one picture, and none of them needs a variable.
    InertJunkHiddenObjectPackage(
        Table{platform::tbl({{"image", "j1"}, {"z_order", 7}}), platform::tbl({{"image", "j2"}})});
    EXPECT_EQ(tree().objectCount(), before + 2);
}

TEST_F(DerivedConstructors, PlaceholderCarriesACentredLabel) {
    Table p{{"image", "chapter1.cup"}, {"var", "ho_cup_taken"}, {"w", 200}, {"h", 100}};
    ObjectRef ho = PlaceholderHiddenObject(p);
    ASSERT_TRUE(ho);
    ASSERT_EQ(ho->children().size(), 1u);
    Object& label = *ho->children().front();
    EXPECT_EQ(label.kind(), "Label");
    EXPECT_EQ(label.get("text"), Value("chapter1.cup\nplaceholder"));
    EXPECT_EQ(label.get("font"), Value("normal:0.75"));
    // The label is 125 by 40 in a box of 200 by 100, so centring gives x = (200 - 125) / 2 = 37.5
    // and y = (100 - 40) / 2 = 30.
    EXPECT_EQ((platform::Rect{label.x(), label.y(), label.w(), label.h()}),
              (platform::Rect{37.5, 30, 125, 40}));
}

TEST_F(DerivedConstructors, AnimatorPairsShareTargetAndName) {
    struct Case {
        const char* name;
        std::vector<std::string> names;
    };
    // Animators made together normally share the given name. With the __retain ending the later
    // ones get a prefix, copy_ for the second and copy2_ for a third, so their names stay
    // distinct.
    const std::vector<Case> cases{
        {"pulse", {"pulse", "pulse"}},
        {"pulse__retain", {"pulse__retain", "copy_pulse__retain"}},
    };
    for (const Case& c : cases) {
        Table p{{1, Value(shelf)}, {"name", c.name}, {"speed", 2}};
        auto [x, y] = attachScalerXY(p);
        EXPECT_EQ(x->kind(), "ScalerX");
        EXPECT_EQ(y->kind(), "ScalerY");
        EXPECT_EQ(x->parent(), shelf.get());
        EXPECT_EQ(y->parent(), shelf.get());
        EXPECT_EQ((std::vector<std::string>{x->name(), y->name()}), c.names);
        EXPECT_EQ(y->get("speed"), Value(2));
    }

    Object& tinted = *shelf;
    // The shelf already had scalers attached in the loop above, so the new animators are found by
    // their offset from this count.
    std::size_t before = tinted.children().size();
    Table p{{1, Value(shelf)}, {"name", "glow__retain"}};
    attachBrightnessChanger(p);
    ASSERT_EQ(tinted.children().size(), before + 3);
    std::vector<std::string> names;
    for (std::size_t i = before; i < before + 3; ++i)
        names.push_back(tinted.children()[i]->kind() + " " + tinted.children()[i]->name());
    EXPECT_EQ(names,
              (std::vector<std::string>{"RedChanger glow__retain", "GreenChanger copy_glow__retain",
                                        "BlueChanger copy2_glow__retain"}));
}

TEST_F(DerivedConstructors, ClearSayFadesTheCommentBarOut) {
    clearSay();  // no bar: nothing to do
    Table p{{"name", "vantrel_text_container"}, {"parent", Value(tree().root().ref())}};
    ObjectRef bar = Container(p);
    clearSay();
    // The extra sixtieth of a second gives the half-second fade one more frame to reach its end.
    advance(0.5 + 1.0 / 60);
    EXPECT_NEAR(bar->alpha(), 0, 1e-9);
}

TEST_F(DerivedConstructors, InventoryLookups) {
    // The lookup is tried in three stages: without a pane, with a pane that does not know the
    // item, and with the item registered.
    EXPECT_EQ(errorOf([] { getItemFullName("cup"); }), "inventory pane does not exists!");
    Table pane{{"name", "invpane"}, {"parent", Value(tree().root().ref())}};
    ObjectRef invpane = Container(pane);
    EXPECT_EQ(errorOf([] { getItemFullName("cup"); }), "object cup not found in inventory!");
    Table item{{"name", "slot_cup"}, {"parent", Value(invpane)}};
    ObjectRef slot = Container(item);
    // The pane keeps the link from item to object as a property holding the object's full name,
    // and the lookup returns that text.
    invpane->set("itemObject:cup", slot->fullName());
    EXPECT_EQ(getItemFullName("cup"), "slot_cup");

    EXPECT_NE(errorOf([] { addItemSilent("cup"); }).find("*** Function addItemSilent error ***"),
              std::string::npos);
}

}  // namespace
}  // namespace foundation_test
