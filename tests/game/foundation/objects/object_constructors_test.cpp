#include "game/foundation/objects/object_constructors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/module_manager.h"
#include "game/foundation/foundation_fixture.h"
#include "platform/action_map.h"

namespace foundation_test {
namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Table;
using platform::Value;

// Every entry of `expected` as a property of the object.
void expectProperties(const Object& o, const Table& expected, const std::string& what) {
    for (const auto& [key, value] : expected.entries())
        EXPECT_EQ(o.get(key.asText()), value) << what << ": property " << key.toString();
}

std::string describe(const Table& t) {
    std::string s;
    for (const auto& [key, value] : t.entries()) s += key.toString() + "=" + value.toString() + " ";
    return s;
}

class ObjectConstructors : public FoundationTest {};

struct ConstructorCase {
    const char* what;
    const char* type;
    Table params;
    Table properties;  // of the new object
    Table left;        // the caller's table afterwards
};

std::vector<ConstructorCase> constructorCases() {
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
        Table params = c.params;
        ObjectRef o = createObject(c.type, params);
        ASSERT_TRUE(o) << c.what;
        expectProperties(*o, c.properties, c.what);
        EXPECT_TRUE(params.sameContent(c.left)) << c.what << ": left " << describe(params);
        EXPECT_EQ(o->parent(), &tree().sceneRoot()) << c.what;
    }
}

TEST_F(ObjectConstructors, ParentDefaultsToTheSceneRootObjectAndCanBeGiven) {
    Table first{{"name", "a"}};
    EXPECT_EQ(Container(first)->parent(), &tree().sceneRoot());  // no scene yet

    enterRoom();
    Table second{{"name", "b"}};
    EXPECT_EQ(Container(second)->parent(), roomRoot());
    ObjectRef holder = Container(second);
    Table third{{"parent", Value(holder)}};
    EXPECT_EQ(Label(third)->parent(), holder.get());
    EXPECT_FALSE(third.has("parent"));

    Table bad{{"parent", "ui.root"}};
    EXPECT_EQ(errorOf([&] { Label(bad); }), "parent of Label is not an object");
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
    int line = __LINE__ + 1;
    ImageBox(loud);
    EXPECT_TRUE(platform().log.contains(
        std::string("STDLIB WARNING: ImageBox() convention changed! All arguments must be "
                    "named: string ") +
        __FILE__ + " line " + std::to_string(line) + "."));
    platform().log.clearRecent();
    Table named{{"image", "ui.a"}, {"x", 1}};
    ImageBox(named);
    EXPECT_FALSE(platform().log.contains("STDLIB WARNING"));
}

TEST_F(ObjectConstructors, RunTimeActionMapIsOneRegionOfItsColour) {
    Table p{{"color", "ff0000"}, {"shape", "ellipse"}, {"x", 10}, {"w", 100}, {"h", 50}};
    ObjectRef map = ActionMap(p);
    EXPECT_EQ(map->get("colors"), Value("FF0000"));
    auto& regions = dynamic_cast<platform::ActionMap&>(*map);
    EXPECT_EQ(regions.colorAt({50, 25}), "FF0000");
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
    EXPECT_EQ(errorOf([&] { createObject("chapter1.Gizmo", params); }),
              "Gizmo wrapper does not exist!");
    EXPECT_EQ(errorOf([&] { createObject("Label", Value("text")); }),
              reported("standardObjectInit (creating Label)",
                       "Expected table of keyworded parameters, but got string."));
    EXPECT_EQ(errorOf([&] { createObject("Label", Value()); }),
              reported("standardObjectInit (creating Label)",
                       "Expected table of keyworded parameters, but got nil."));
    EXPECT_EQ(errorOf([&] { createObject("TiledScrollerY", Value(3)); }),
              reported("standardAnimatorInit (creating TileScrollerY)",
                       "Expected table of keyworded parameters, but got number."));
    EXPECT_TRUE(createObject("Label", platform::tbl({{"text", "x"}})));
}

class HiddenObjects : public FoundationTest {
protected:
    HiddenObjects() { platform().variables.declare("ho_key_taken", 0); }
};

TEST_F(HiddenObjects, TiedToTheirVariable) {
    Table params{{"var", "ho_key_taken"}, {"image", "fixture.key"}, {"anim_type", "manual"}};
    ObjectRef key = HiddenObject(params);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->zOrder(), HIDDEN_OBJECT_ZORDER);
    EXPECT_EQ(key->get("value"), Value(1));
    EXPECT_TRUE(params.sameContent(Table{{"var", "ho_key_taken"},
                                         {"image", "fixture.key"},
                                         {"value", 1},
                                         {"z_order", HIDDEN_OBJECT_ZORDER}}));

    bool found = false;
    key->bind("Found", [&](Object&, const platform::Args&) {
        found = platform().variables.getNumber("ho_key_taken") == 1;
    });
    key->click();
    EXPECT_TRUE(found);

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
    auto flight = std::make_shared<mmng::ModuleRecord>();
    flight->name = "itemPickupAnimation";
    mmng::register_(flight);
    Table with{{"var", "ho_key_taken"}, {"image", "a"}};
    EXPECT_TRUE(HiddenObject(with)->hasHandler("Found"));
}

TEST_F(HiddenObjects, Errors) {
    std::size_t before = tree().objectCount();
    Table no_var{{"image", "a"}};
    EXPECT_EQ(errorOf([&] { HiddenObject(no_var); }),
              "Failed creating HiddenObject, var property must be defined!");
    Table unknown{{"image", "a"}, {"var", "ho_ghost_taken"}};
    EXPECT_EQ(errorOf([&] { HiddenObject(unknown); }),
              "Can't create HiddenObject, var 'ho_ghost_taken' doesn't exist!");
    EXPECT_EQ(tree().objectCount(), before);
}

TEST_F(ObjectConstructors, RetainedObjectSurvivesAResetUnchanged) {
    ObjectRef made;
    int builds = 0;
    build = [&](RoomScene&) {
        ++builds;
        Table params{{"name", "lamp__retain"}, {"x", 10}};
        made = ImageBox(params);
        Table plain{{"name", "plain"}, {"x", 10}};
        ImageBox(plain);
    };
    enterRoom();
    ObjectRef first = made;
    first->set("x", 50);
    ObjectRef plain = tree().findRef("test.plain");
    platform().scenes.reset();
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(made, first);
    EXPECT_EQ(made->x(), 50);
    EXPECT_FALSE(plain.exists());
    EXPECT_TRUE(tree().findRef("test.plain"));
}

}  // namespace
}  // namespace foundation_test
