/*
 * Makes objects through the constructor functions and createObject, then compares the object's
 * properties and also what is left in the caller's table, since the constructors rewrite that
 * table in place. Hidden objects add a tie to a game variable that tells whether they were found.
 * Their second route, finishing an object the tree has already made, is held against the
 * constructor: both start from equal properties and must end up alike. The last test shows which
 * objects outlive a scene reset.
 */
#include "game/foundation/objects/object_constructors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/module_manager.h"
#include "game/foundation/foundation_fixture.h"
#include "game/foundation/objects/object_kinds.h"
#include "platform/action_map.h"

namespace foundation_test {
namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Table;
using platform::Value;

// Every entry of `expected` as a property of the object.
void expectProperties(const Object& o, const Table& expected, const std::string& what) {
    // Just the listed properties are compared; others on the object go unnoticed, so a case has to
    // name what it cares about.
    for (const auto& [key, value] : expected.entries())
        EXPECT_EQ(o.get(key.asText()), value) << what << ": property " << key.toString();
}

std::string describe(const Table& t) {
    std::string s;
    for (const auto& [key, value] : t.entries()) s += key.toString() + "=" + value.toString() + " ";
    return s;
}

class ObjectConstructors : public FoundationTest {};

// The two result tables are checked differently: properties may be partial, while left must match
// the whole content of the rewritten table. An entry missing from left therefore asserts that the
// constructor took it out.
struct ConstructorCase {
    const char* what;
    const char* type;
    Table params;
    Table properties;  // of the new object
    Table left;        // the caller's table afterwards
};

std::vector<ConstructorCase> constructorCases() {
    // The pivot cases rest on the fixture's image sizes: "ui.lamp" measures 80 by 40, so "h" gives
    // 40 and {"w", -10} gives 70, and "ui.items/cup" is 20 high, so {"h", 1} gives 21. Either axis
    // may use either measure. Note the asymmetry beside pivot_xy: a given pivot_x replaces one
    // half of it, but a given pivot_y makes the object ignore pivot_xy, so pivot_x stays 0.
    // Particle and ParticleEmitter also differ: positional x beats a named x in the first and
    // loses to it in the second.
    return {
        {"positional image box", "ImageBox", Table{{1, "ui.lamp"}, {2, 10}, {3, 20}, {"alpha", 0}},
         Table{{"image", "ui.lamp"}, {"x", 10}, {"y", 20}, {"alpha", 0}},
         Table{{"image", "ui.lamp"}, {"x", 10}, {"y", 20}, {"alpha", 0}}},
        {"positional form overwrites named x and clears a missing y", "ImageButton",
         Table{{1, "ui.btn"}, {2, 5}, {"x", 99}, {"y", 98}},
         Table{{"image", "ui.btn"}, {"x", 5}, {"y", 0}}, Table{{"image", "ui.btn"}, {"x", 5}}},
        {"named image box keeps its entries", "ImageBox",
         Table{{"image", "ui.lamp"}, {"x", 1}, {"y", 2}, {"name", "lamp"}},
         Table{{"name", "lamp"}, {"x", 1}, {"y", 2}},
         Table{{"image", "ui.lamp"}, {"x", 1}, {"y", 2}}},
        {"scale_xy wins over scale_x", "Container", Table{{"scale_xy", 2}, {"scale_x", 1}},
         Table{{"scale_x", 2}, {"scale_y", 2}}, Table{{"scale_x", 2}, {"scale_y", 2}}},
        {"pivot_xy for both axes", "Container", Table{{"pivot_xy", 5}},
         Table{{"pivot_x", 5}, {"pivot_y", 5}}, Table{{"pivot_x", 5}, {"pivot_y", 5}}},
        {"pivot_x set after pivot_xy", "Container", Table{{"pivot_xy", 5}, {"pivot_x", 7}},
         Table{{"pivot_x", 7}, {"pivot_y", 5}}, Table{{"pivot_x", 5}, {"pivot_y", 5}}},
        {"pivot_y from the image height", "ImageBox", Table{{"image", "ui.lamp"}, {"pivot_y", "h"}},
         Table{{"pivot_x", 0}, {"pivot_y", 40}}, Table{{"image", "ui.lamp"}}},
        {"pivot_x as width less 10, height on x", "ImageBox",
         Table{{"image", "ui.lamp"}, {"pivot_x", platform::tbl({"w", -10})}, {"pivot_y", "w"}},
         Table{{"pivot_x", 70}, {"pivot_y", 80}}, Table{{"image", "ui.lamp"}}},
        {"pivot_x from the height", "ImageBox",
         Table{{"image", "ui.items/cup"}, {"pivot_x", "h"}, {"pivot_y", platform::tbl({"h", 1})}},
         Table{{"pivot_x", 20}, {"pivot_y", 21}}, Table{{"image", "ui.items/cup"}}},
        {"pivot_y keeps pivot_xy out", "Container", Table{{"pivot_xy", 5}, {"pivot_y", 3}},
         Table{{"pivot_x", 0}, {"pivot_y", 3}, {"pivot_xy", 5}}, Table{{"pivot_xy", 5}}},
        {"auto_scaled_font never reaches the label", "Label",
         Table{{"text", "hi"}, {"auto_scaled_font", "normal:0.5"}}, Table{{"text", "hi"}},
         Table{{"text", "hi"}}},
        {"scroll area optimisations default to true", "ScrollArea",
         Table{{"optimize_oob_children_visible", false}},
         Table{{"optimize_oob_children_visible", false}, {"optimize_oob_children_awake", true}},
         Table{{"optimize_oob_children_visible", false}, {"optimize_oob_children_awake", true}}},
        {"action map z-order defaults to 100", "ActionMap", Table{{"name", "am"}},
         Table{{"z_order", 100}}, Table{{"z_order", 100}}},
        {"action map keeps a given z-order", "ActionMap", Table{{"z_order", 7}},
         Table{{"z_order", 7}}, Table{{"z_order", 7}}},
        {"video clip name from video", "VideoObject", Table{{"video", "intro"}, {"looping", 1}},
         Table{{"video_clip_name", "intro"}, {"looping", 1}},
         Table{{"video_clip_name", "intro"}, {"looping", 1}}},
        {"particle positional entries win", "Particle",
         Table{{1, "fog.psys"}, {2, 0}, {3, 0}, {4, 100}, {5, 1}, {"x", 50}, {"scale_xy", 3}},
         Table{{"filename", "fog.psys"}, {"x", 0}, {"w", 100}, {"h", 1}, {"scale_x", 1}},
         Table{
             {"filename", "fog.psys"}, {"x", 0}, {"y", 0}, {"w", 100}, {"h", 1}, {"scale_xy", 3}}},
        {"emitter fills only what is not named", "ParticleEmitter",
         Table{{1, "e"}, {2, 5}, {3, 6}, {4, 7}, {5, 8}, {"x", 50}},
         Table{{"x", 50}, {"y", 6}, {"w", 7}, {"h", 8}},
         Table{{1, "e"}, {2, 5}, {3, 6}, {4, 7}, {5, 8}, {"x", 50}, {"y", 6}, {"w", 7}, {"h", 8}}},
        {"dotted type name", "gui.widgets.Label", Table{{"text", "a"}}, Table{{"type", "Label"}},
         Table{{"text", "a"}}},
    };
}

TEST_F(ObjectConstructors, TableOfCallsGivesPropertiesAndChangesTheTableInPlace) {
    for (const ConstructorCase& c : constructorCases()) {
        // createObject writes to the table it gets, and the case is const, so each call works on a
        // copy.
        Table params = c.params;
        ObjectRef o = createObject(c.type, params);
        // The reference is dereferenced on the next line, so an empty one has to end the test
        // here.
        ASSERT_TRUE(o) << c.what;
        expectProperties(*o, c.properties, c.what);
        EXPECT_TRUE(params.sameContent(c.left)) << c.what << ": left " << describe(params);
        EXPECT_EQ(o->parent(), &tree().sceneRoot()) << c.what;
    }
}

TEST_F(ObjectConstructors, ParentDefaultsToTheSceneRootObjectAndCanBeGiven) {
    Table first{{"name", "a"}};
    EXPECT_EQ(Container(first)->parent(), &tree().sceneRoot());  // no scene yet

    // From here on a room is running, and the default parent changes from the tree's scene root to
    // the room's own root object.
    enterRoom();
    Table second{{"name", "b"}};
    EXPECT_EQ(Container(second)->parent(), roomRoot());
    ObjectRef holder = Container(second);
    Table third{{"parent", Value(holder)}};
    EXPECT_EQ(Label(third)->parent(), holder.get());
    EXPECT_FALSE(third.has("parent"));

    // A parent given as text is refused; it is not looked up as an object path.
    Table bad{{"parent", "ui.root"}};
    EXPECT_EQ(errorOf([&] { Label(bad); }), "parent of Label is not an object");
    // "w" stands for the width of the image named in the same table, so without an image there is
    // nothing to measure.
    Table no_image{{"pivot_x", "w"}};
    EXPECT_EQ(errorOf([&] { Container(no_image); }),
              "pivot \"w\" needs an image in the same table");
}

TEST_F(ObjectConstructors, PositionalWarningNamesTheCallInDebugModeOnly) {
    Table quiet{{1, "ui.a"}, {2, 1}, {3, 2}};
    ImageBox(quiet);
    EXPECT_FALSE(platform().log.contains("STDLIB WARNING"));

    platform().log.setDebug(true);
    Table loud{{1, "ui.a"}, {2, 1}, {3, 2}};
    // The warning reports where the constructor was called, so the ImageBox call has to stay
    // directly below this statement. Anything inserted between the two, even a comment, makes the
    // expected number wrong.
    int line = __LINE__ + 1;
    ImageBox(loud);
    EXPECT_TRUE(platform().log.contains(
        std::string("STDLIB WARNING: ImageBox() convention changed! All arguments must be "
                    "named: string ") +
        __FILE__ + " line " + std::to_string(line) + "."));
    // The earlier warning would otherwise still be found and make the named form look as if it had
    // warned.
    platform().log.clearRecent();
    Table named{{"image", "ui.a"}, {"x", 1}};
    ImageBox(named);
    EXPECT_FALSE(platform().log.contains("STDLIB WARNING"));
}

TEST_F(ObjectConstructors, RunTimeActionMapIsOneRegionOfItsColour) {
    Table p{{"color", "ff0000"}, {"shape", "ellipse"}, {"x", 10}, {"w", 100}, {"h", 50}};
    ObjectRef map = ActionMap(p);
    // The colour was given in lower case and is stored in upper case, the form colorAt answers in.
    EXPECT_EQ(map->get("colors"), Value("FF0000"));
    auto& regions = dynamic_cast<platform::ActionMap&>(*map);
    EXPECT_EQ(regions.colorAt({50, 25}), "FF0000");
    // In an ellipse 100 by 50 round (50, 25), the point (2, 2) gives (48/50)² + (23/25)² = 1.77.
    // That is above 1, hence outside, though a rectangle of this size would contain it. Points
    // outside a region answer with black, not with an empty text.
    EXPECT_EQ(regions.colorAt({2, 2}), "000000");  // outside the ellipse
    EXPECT_EQ(map->zOrder(), ACTION_MAP_ZORDER);
}

TEST_F(ObjectConstructors, VideoLoopIsPassedOnWithAWarning) {
    Table params{{"video", "intro"}, {"loop", 1}};
    ObjectRef video = VideoObject(params);
    EXPECT_EQ(video->get("loop"), Value(1));
    EXPECT_TRUE(
        platform().log.contains("[smartVideoObject] 'loop=' is depricated use 'looping=' instead"));
}

TEST_F(ObjectConstructors, CreateObjectErrors) {
    Table params;
    // The part before the dot is dropped before the lookup, so the message names Gizmo alone.
    EXPECT_EQ(errorOf([&] { createObject("chapter1.Gizmo", params); }),
              "Gizmo wrapper does not exist!");
    EXPECT_EQ(errorOf([&] { createObject("Label", Value("text")); }),
              reported("standardObjectInit (creating Label)",
                       "Expected table of keyworded parameters, but got string."));
    EXPECT_EQ(errorOf([&] { createObject("Label", Value()); }),
              reported("standardObjectInit (creating Label)",
                       "Expected table of keyworded parameters, but got nil."));
    // Animators have an initialiser of their own, and the report names that one instead of
    // standardObjectInit.
    EXPECT_EQ(errorOf([&] { createObject("TiledScrollerY", Value(3)); }),
              reported("standardAnimatorInit (creating TileScrollerY)",
                       "Expected table of keyworded parameters, but got number."));
    // A shared table wrapped in a Value is accepted as well as a plain Table.
    EXPECT_TRUE(createObject("Label", platform::tbl({{"text", "x"}})));
}

class HiddenObjects : public FoundationTest {
protected:
    // The constructor rejects a variable that is not declared, so it has to exist before a test
    // body runs. Its 0 means not found yet.
    HiddenObjects() { platform().variables.declare("ho_key_taken", 0); }
};

TEST_F(HiddenObjects, TiedToTheirVariable) {
    Table params{{"var", "ho_key_taken"}, {"image", "fixture.key"}, {"anim_type", "manual"}};
    ObjectRef key = HiddenObject(params);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->zOrder(), HIDDEN_OBJECT_ZORDER);
    EXPECT_EQ(key->get("value"), Value(1));
    // The constructor fills in value and z_order and takes anim_type out, while var stays in the
    // table.
    EXPECT_TRUE(params.sameContent(Table{{"var", "ho_key_taken"},
                                         {"image", "fixture.key"},
                                         {"value", 1},
                                         {"z_order", HIDDEN_OBJECT_ZORDER}}));

    // The handler records what the variable holds at the moment it runs. The test passes only if
    // the click stores 1 before Found is raised, an order that handlers reading the variable
    // depend on.
    bool found = false;
    key->bind("Found", [&](Object&, const platform::Args&) {
        found = platform().variables.getNumber("ho_key_taken") == 1;
    });
    key->click();
    EXPECT_TRUE(found);

    // The variable is now 1, so the object counts as found: the constructor returns an empty
    // reference and leaves the table as it was. Callers must check the result before using it.
    Table again{{"var", "ho_key_taken"}, {"image", "fixture.key"}, {"z_order", 5}};
    EXPECT_FALSE(HiddenObject(again));
    EXPECT_TRUE(again.sameContent(
        Table{{"var", "ho_key_taken"}, {"image", "fixture.key"}, {"z_order", 5}}));
}

TEST_F(HiddenObjects, GivenZOrderAndPositionalForm) {
    Table params{{1, "fixture.key"}, {2, 3}, {3, 4}, {"var", "ho_key_taken"}, {"z_order", 9}};
    ObjectRef key = HiddenObject(params);
    EXPECT_EQ(key->zOrder(), 9);
    EXPECT_EQ(key->get("image"), Value("fixture.key"));
    EXPECT_EQ(key->x(), 3);
    EXPECT_EQ(key->y(), 4);
}

TEST_F(HiddenObjects, NamedFormKeepsItsPlaceWithOrWithoutAnImage) {
    platform().log.setDebug(true);
    struct Case {
        const char* what;
        const char* type;
        Table params;
        const char* image;  // "" for none
        double x, y;
        bool warned;
    };
    // An image entry decides which form a table has. With one, numbered entries are ignored: {2,
    // 7} does not move x from 3. Without one, entries 2 and 3 count as the position, so x becomes
    // 3 and the named 9 is lost, with a warning. A table with neither an image nor numbered
    // entries keeps its named x and y and raises no warning.
    const Case cases[] = {
        {"named, image", "HiddenObject", Table{{"image", "fixture.key"}, {"x", 3}, {"y", 4}},
         "fixture.key", 3, 4, false},
        {"named, no image", "HiddenObject", Table{{"x", 3}, {"y", 4}}, "", 3, 4, false},
        {"positional, image", "HiddenObject", Table{{1, "fixture.key"}, {2, 3}, {3, 4}},
         "fixture.key", 3, 4, true},
        {"positional, no image", "HiddenObject", Table{{2, 3}, {3, 4}, {"x", 9}}, "", 3, 4, true},
        {"named image wins over entries", "HiddenObject",
         Table{{"image", "fixture.key"}, {2, 7}, {"x", 3}, {"y", 4}}, "fixture.key", 3, 4, false},
        {"image box, named, no image", "ImageBox", Table{{"x", 3}, {"y", 4}}, "", 3, 4, false},
        {"image button, named, no image", "ImageButton", Table{{"x", 3}, {"y", 4}}, "", 3, 4,
         false},
    };
    for (const Case& c : cases) {
        // Clearing the log first ties the warning check to this case, as a warning from an earlier
        // one would still be found.
        platform().log.clearRecent();
        Table params = c.params;
        if (std::string(c.type) == "HiddenObject") params.set("var", "ho_key_taken");
        ObjectRef o = createObject(c.type, params);
        ASSERT_TRUE(o) << c.what;
        EXPECT_EQ(o->text("image"), c.image) << c.what;
        EXPECT_EQ(o->x(), c.x) << c.what;
        EXPECT_EQ(o->y(), c.y) << c.what;
        EXPECT_EQ(platform().log.contains("STDLIB WARNING"), c.warned) << c.what;
        o->destroy();
    }
}

TEST_F(HiddenObjects, FindGoesToTheItemPickupFlightOnlyWhenItRuns) {
    mmng::unregister("itemPickupAnimation");  // start-up registers it
    Table without{{"var", "ho_key_taken"}, {"image", "a"}};
    EXPECT_FALSE(HiddenObject(without)->hasHandler("Found"));
    // A registered record that carries nothing but the name is enough for the constructor to
    // attach a Found handler.
    auto flight = std::make_shared<mmng::ModuleRecord>();
    flight->name = "itemPickupAnimation";
    mmng::register_(flight);
    Table with{{"var", "ho_key_taken"}, {"image", "a"}};
    EXPECT_TRUE(HiddenObject(with)->hasHandler("Found"));
}

TEST_F(HiddenObjects, Errors) {
    // The count taken beforehand shows that a refused constructor call leaves no half-made object
    // in the tree.
    std::size_t before = tree().objectCount();
    Table no_var{{"image", "a"}};
    EXPECT_EQ(errorOf([&] { HiddenObject(no_var); }),
              "Failed creating HiddenObject, var property must be defined!");
    Table unknown{{"image", "a"}, {"var", "ho_ghost_taken"}};
    EXPECT_EQ(errorOf([&] { HiddenObject(unknown); }),
              "Can't create HiddenObject, var 'ho_ghost_taken' doesn't exist!");
    EXPECT_EQ(tree().objectCount(), before);
}

// A table of one entry (braces around one pair would read as a list).
Table one(const char* key, Value value) {
    Table t;
    t.set(key, std::move(value));
    return t;
}

// A hidden object as the tree makes it from a layout's properties: under its own group,
// between two siblings, with a child.
Object& madeByTheTree(Object& under, const std::string& group, const Table& properties) {
    platform::ObjectTree& tree = under.tree();
    Object& parent = tree.create("Container", under, one("name", group));
    // Creation order is sibling order, so the made object sits at index 1 of three. That position
    // lets the tests tell whether it was moved to the end, and its own child lets them tell
    // whether its children were removed.
    tree.create("ImageBox", parent, one("name", group + "_before"));
    Object& made = tree.create("HiddenObject", parent, properties);
    tree.create("ImageBox", made, one("name", group + "_shine"));
    tree.create("ImageBox", parent, one("name", group + "_after"));
    return made;
}

// The constructor's object made from every property the made object has.
ObjectRef madeAgainByTheConstructor(Object& made) {
    Table params;
    // Properties that read as nil are skipped, so the constructor sees them as not given and
    // applies its own defaults.
    for (const std::string& name : made.propertyNames())
        if (Value value = made.get(name); !value.isNil()) params.set(name, value);
    if (!params.has("image")) params.set("image", "");
    params.set("name", made.name());
    params.set("parent", Value(made.parent()->ref()));
    // The name and the parent have to be read before this point, because the object is gone
    // afterwards. Destroying it first also means the new object does not share its parent with the
    // old one of the same name.
    made.destroy();
    return HiddenObject(params);
}

// Properties are written in the order the object lists them, so comparing two of these texts also
// requires the same names in the same order.
std::string propertiesOf(const Object& o) {
    std::string s;
    for (const std::string& name : o.propertyNames()) s += name + "=" + o.text(name) + " ";
    return s;
}

TEST_F(HiddenObjects, FinishedInPlaceAsTheConstructorMakesThemFromTheirProperties) {
    const Table cases[] = {
        Table{{"var", "ho_key_taken"}, {"item", "key"}, {"image", "ui.lamp"}, {"x", 5}},
        Table{{"var", "ho_key_taken"}, {"x", 5}, {"y", 6}, {"w", 7}, {"h", 8}},
        Table{{"var", "ho_key_taken"},
              {"image", "ui.lamp"},
              {"z_order", 250},
              {"anim_type", "manual"},
              {"tag", 7},
              {"value", 3}},
        Table{{"var", "ho_key_taken"}, {"anim_type", 4}, {"hit_test", "children_only"}},
        Table{{"var", "ho_key_taken"}, {"visible", false}, {"alpha", 20}, {"pivot_x", 4}},
    };
    // The whole set runs without and then with the pickup module, since its presence alone decides
    // whether Found gets a handler. Unregistering at the start of a round gives both a known
    // state.
    for (bool flight : {false, true}) {
        mmng::unregister("itemPickupAnimation");
        if (flight) {
            auto record = std::make_shared<mmng::ModuleRecord>();
            record->name = "itemPickupAnimation";
            mmng::register_(record);
        }
        for (const Table& properties : cases) {
            const std::string what = describe(properties) + (flight ? "(flight)" : "");
            Table named = properties;
            named.set("name", "ho_key");
            // Two equal objects are made in separate groups. One is finished where it stands, the
            // other is destroyed and built anew by the constructor, which serves as the reference
            // result.
            Object& in_place = madeByTheTree(tree().sceneRoot(), "in_place", named);
            ObjectRef again =
                madeAgainByTheConstructor(madeByTheTree(tree().sceneRoot(), "again", named));
            ASSERT_TRUE(finishHiddenObjectInPlace(in_place)) << what;
            ASSERT_TRUE(again) << what;
            EXPECT_EQ(propertiesOf(in_place), propertiesOf(*again)) << what;
            EXPECT_EQ(in_place.w(), again->w()) << what;
            EXPECT_EQ(in_place.hasHandler("Found"), again->hasHandler("Found")) << what;
            EXPECT_EQ(in_place.hasHandler("Found"), flight) << what;
            // A newly constructed object has no children and comes last among its siblings.
            // Finishing in place must therefore remove the child the tree made and move the object
            // from the middle to the end.
            EXPECT_TRUE(in_place.children().empty()) << what;
            EXPECT_EQ(in_place.parent()->children().back().get(), &in_place)
                << what << ": not behind its siblings";
            EXPECT_EQ(again->parent()->children().back().get(), again.get()) << what;
            // The groups are looked up by name, so both must go before the next case creates new
            // ones with the same names.
            tree().find("in_place")->destroy();
            tree().find("again")->destroy();
        }
    }
}

TEST_F(HiddenObjects, LeftAsTheyAreWhereTheConstructorWouldMakeSomethingElse) {
    struct Case {
        const char* what;
        Table properties;
        bool drop_value;
    };
    // These are properties the constructor would consume, spread or treat specially, so finishing
    // in place could not give the same object. The function then answers false, and the caller has
    // to use the constructor instead.
    const Case cases[] = {
        {"a retained name", one("name", "ho_key__retain"), false},
        {"scale_xy spread by the initialiser", one("scale_xy", 2), false},
        {"pivot_xy", one("pivot_xy", 2), false},
        {"auto_scaled_font dropped by the initialiser", one("auto_scaled_font", true), false},
        {"a parent entry", one("parent", "shelf"), false},
        {"no value", Table(), true},
    };
    for (const Case& c : cases) {
        Table properties = c.properties;
        properties.set("var", "ho_key_taken");
        Object& made = madeByTheTree(tree().sceneRoot(), "group", properties);
        // Setting nil clears the value, which otherwise would be present on an object made by the
        // tree.
        if (c.drop_value) made.set("value", Value());
        const std::string before = propertiesOf(made);
        EXPECT_FALSE(finishHiddenObjectInPlace(made)) << c.what;
        // A refusal has to come before any change: properties, child and position among the
        // siblings are all as they were, so the object can still go through the other route.
        EXPECT_EQ(propertiesOf(made), before) << c.what;
        EXPECT_EQ(made.children().size(), 1u) << c.what;
        EXPECT_EQ(made.parent()->children()[1].get(), &made) << c.what;
        tree().find("group")->destroy();
    }
    // Having a var property is not enough; the object's type is checked too.
    Object& plain = tree().create("ImageBox", tree().sceneRoot(), one("var", "ho_key_taken"));
    EXPECT_FALSE(finishHiddenObjectInPlace(plain)) << "not a hidden object";
}

TEST_F(HiddenObjects, InPlaceTheVariableIsCheckedAsTheConstructorChecksIt) {
    struct Case {
        Value var;
        const char* error;  // "" for none
    };
    const Case cases[] = {
        {Value(), "Failed creating HiddenObject, var property must be defined!"},
        {Value("ho_ghost_taken"), "Can't create HiddenObject, var 'ho_ghost_taken' doesn't exist!"},
    };
    for (const Case& c : cases) {
        Object& made = madeByTheTree(tree().sceneRoot(), "group", one("var", c.var));
        EXPECT_EQ(errorOf([&] { finishHiddenObjectInPlace(made); }), c.error);
        // The variable is checked before anything is altered, so after the error the object still
        // exists and still has its child.
        EXPECT_FALSE(made.destroyed());
        EXPECT_EQ(made.children().size(), 1u) << c.error;
        tree().find("group")->destroy();
    }
    platform().variables.set("ho_key_taken", 1);
    Object& found = madeByTheTree(tree().sceneRoot(), "group", one("var", "ho_key_taken"));
    // The reference is taken beforehand because the next call destroys the object, and found must
    // not be touched after it. True here means the case was dealt with, not that the object still
    // exists: a variable at 1 marks it as already found.
    ObjectRef ref = found.ref();
    EXPECT_TRUE(finishHiddenObjectInPlace(found));
    EXPECT_FALSE(ref) << "a found object stays, which the constructor would not make";
}

TEST_F(ObjectConstructors, RetainedObjectSurvivesAResetUnchanged) {
    ObjectRef made;
    int builds = 0;
    // The room calls this on entering and again on the reset, so both objects are requested twice
    // with x at 10.
    build = [&](RoomScene&) {
        ++builds;
        Table params{{"name", "lamp__retain"}, {"x", 10}};
        made = ImageBox(params);
        Table plain{{"name", "plain"}, {"x", 10}};
        ImageBox(plain);
    };
    enterRoom();
    ObjectRef first = made;
    // Moving the lamp away from its built position of 10 makes reuse visible: a rebuilt lamp would
    // be back at 10.
    first->set("x", 50);
    ObjectRef plain = tree().findRef("test.plain");
    platform().scenes.reset();
    EXPECT_EQ(builds, 2);
    // For the name ending in "__retain" the second ImageBox call hands back the existing object
    // and does not apply the table's x again.
    EXPECT_EQ(made, first);
    EXPECT_EQ(made->x(), 50);
    // The old reference does not follow the name: the plain object it pointed to is gone, and a
    // fresh lookup finds its replacement.
    EXPECT_FALSE(plain.exists());
    EXPECT_TRUE(tree().findRef("test.plain"));
}

}  // namespace
}  // namespace foundation_test
