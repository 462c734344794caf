/*
 * Creates the built-in object kinds by name in a running platform and checks the behaviour each
 * adds to a plain object. Tests make objects through the tree, act on them with properties,
 * pointer clicks or direct calls, and step frames where an effect waits for the next update.
 * Handlers collect events in vectors, so both the order of events and the absence of unwanted ones
 * are checked. Objects that may be destroyed during a test are held by ObjectRef, which can be
 * asked whether its target still exists.
 */
#include "platform/object_kinds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/animator.h"
#include "platform/edit_box.h"
#include "platform/error.h"
#include "platform/image_box.h"
#include "platform/pausable_object.h"
#include "platform/platform.h"
#include "platform/polygon_object.h"
#include "platform/tweens.h"
#include "support/platform_config.h"
#include "support/scenes.h"
#include "support/sim_clock.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

using testing_support::EmptyScene;
using testing_support::frames;

// images.json gives "ui.btn" a size of 120 by 40 and is written before the platform is created and
// started. platform is declared after the two folders, so it is destroyed before them.
class ObjectKindsTest : public ::testing::Test {
protected:
    ObjectKindsTest() {
        data.write("images.json", R"({ "ui.btn": [120, 40] })");
        PlatformConfig config = testing_support::configOf(data, saves);
        platform = std::make_unique<Platform>(config);
        platform->log.setQuiet(true);
        platform->start();
    }
    // Without a parent the object goes directly under the root.
    Object& make(const std::string& kind, Table properties = {}, Object* parent = nullptr) {
        return tree().create(kind, parent ? *parent : tree().root(), properties);
    }
    ObjectTree& tree() { return platform->tree; }

    testing_support::TempDir data, saves;
    std::unique_ptr<Platform> platform;
};

TEST_F(ObjectKindsTest, EveryKindIsKnownReportsItsNameAndKeepsItsProperties) {
    // Walks the list of names itself, so a kind added to it is covered here without a change to
    // this test.
    for (std::string_view name : objectKindNames()) {
        SCOPED_TRACE(std::string(name));
        EXPECT_TRUE(tree().hasKind(name));
        Object& object = make(std::string(name), {{"sound", "ui.click"}, {"fadeInTime", 0.5}});
        EXPECT_EQ(object.kind(), name);
        EXPECT_EQ(object.text("type"), name);
        EXPECT_EQ(object.text("sound"), "ui.click");
        EXPECT_DOUBLE_EQ(object.number("fadeInTime"), 0.5);
    }
    EXPECT_FALSE(tree().hasKind("NoSuchKind"));
}

TEST_F(ObjectKindsTest, ImageObjectsTakeTheMissingSizeFromTheirImage) {
    struct Case {
        std::string kind;
        Table properties;
        double w, h;
    };
    // An explicit size wins per axis: with w given as 10, only h comes from the image, giving 10
    // by 40. An unknown image counts as 100 by 100, a colour as 1 by 1, and no image leaves the
    // size at 0.
    std::vector<Case> cases{
        {"ImageBox", {{"image", "ui.btn"}}, 120, 40},
        {"ImageBox", {{"image", "ui.btn"}, {"w", 10}}, 10, 40},
        {"ImageBox", {{"image", "ui.missing"}}, 100, 100},
        {"ImageBox", {{"image", "0xFF0000"}}, 1, 1},
        {"ImageBox", {}, 0, 0},
        {"ImageButton", {{"image", "ui.btn"}}, 120, 40},
        {"ToggleButton", {{"image", "ui.btn"}, {"h", 5}}, 120, 5},
        {"HiddenObject", {{"image", "ui.btn"}, {"var", "v"}}, 120, 40},
        {"Container", {{"image", "ui.btn"}}, 0, 0},  // not an image object
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.kind + " " + c.properties.get("image").toString());
        Object& object = make(c.kind, c.properties);
        EXPECT_DOUBLE_EQ(object.w(), c.w);
        EXPECT_DOUBLE_EQ(object.h(), c.h);
    }
}

TEST_F(ObjectKindsTest, ButtonsTakeTheirClicksAndATogglePassesItsNewState) {
    Object& panel = make("Container", {{"w", 500}, {"h", 500}});
    int panel_clicks = 0;
    panel.bind("Click", [&](Object&, const Args&) { ++panel_clicks; });
    make("ImageButton", {{"image", "ui.btn"}}, &panel);  // no handler of its own
    // The point lies in both the button and the panel behind it, so a click passed on by the
    // button would be counted.
    platform->pointer.clickAt(10, 10);
    EXPECT_EQ(panel_clicks, 0);  // the button is in the way

    Object& toggle = make("ToggleButton", {{"image", "ui.btn"}, {"x", 200}});
    std::vector<bool> seen;
    toggle.bind("Click",
                [&](Object& o, const Args&) { seen.push_back(o.get("checked").truthy()); });
    platform->pointer.clickAt(210, 10);
    toggle.click();
    toggle.set("enabled", false);
    toggle.click();  // a disabled button raises nothing, even when code sends the click
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(dynamic_cast<ToggleButton&>(toggle).checked());
}

TEST_F(ObjectKindsTest, PausableObjectHoldsItsSubtreeStillButNotItself) {
    Object& pausable = make("PausableObject", {{"name", "fx"}});
    Object& inside = make("Container", {}, &pausable);
    Object& deeper = make("Container", {}, &inside);
    Object& outside = make("Container");
    // In these frames a running mover gains 1 in x per 0.25 s step, so x counts the steps in which
    // its object was updated.
    Table endless{{"offset", 0}, {"amplitude", 4}, {"periods", -1}};
    for (Object* o : {&pausable, &inside, &deeper, &outside}) tree().create("MoverX", *o, endless);
    // Each running step takes 0.5 × 0.25 = 0.125 of the full 255, or 31.875: alpha goes to
    // 223.125, then to 191.25.
    fadeTo(deeper, 0, 0.5);
    struct Case {
        const char* what;
        bool own_pause;
        bool platform_pause;
        double pausable, inside, deeper, deeper_alpha, outside;  // x after the step; a fade
    };
    // The cases share the same objects and must run in this order, as x and alpha carry over.
    // Objects under the pausable one stand still in the two middle cases and resume from 1 to 2,
    // with no jump for the time missed. The pausable object itself and the one outside keep
    // moving, even when the platform is paused.
    std::vector<Case> cases{
        {"running", false, false, 1, 1, 1, 223.125, 1},
        {"paused on its own", true, false, 2, 1, 1, 223.125, 2},
        {"platform paused", false, true, 3, 1, 1, 223.125, 3},
        {"both going on again", false, false, 4, 2, 2, 191.25, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pausable.set("paused", c.own_pause);
        if (c.platform_pause)
            platform->scenes.pause();
        else
            platform->scenes.unpause();
        frames(*platform, 1, 0.25);
        EXPECT_DOUBLE_EQ(pausable.x(), c.pausable);
        EXPECT_DOUBLE_EQ(inside.x(), c.inside);
        EXPECT_DOUBLE_EQ(deeper.x(), c.deeper);
        EXPECT_DOUBLE_EQ(deeper.alpha(), c.deeper_alpha);
        EXPECT_DOUBLE_EQ(outside.x(), c.outside);
    }
    // The property takes no text; a wrong type is an error instead of counting as true.
    EXPECT_THROW(pausable.set("paused", "yes"), ScriptError);
}

TEST_F(ObjectKindsTest, PreloadContainerRaisesItsEventsInOrderAtTheNextFrame) {
    std::vector<std::string> events;
    Object& preload = make("PreloadContainer");
    // Binding after creation is early enough because the events wait for the next frame.
    for (const char* name : {"LoadingStarted", "ResourcesReady", "ResourcesLoaded"})
        preload.bind(name, [&events, name](Object&, const Args&) { events.push_back(name); });
    EXPECT_TRUE(events.empty());
    // The second frame shows that the events aren't raised again.
    frames(*platform, 2, 0.25);
    EXPECT_EQ(events,
              (std::vector<std::string>{"LoadingStarted", "ResourcesReady", "ResourcesLoaded"}));

    events.clear();
    Object& gone = make("PreloadContainer");
    gone.bind("LoadingStarted", [&](Object& o, const Args&) {
        events.push_back("started");
        o.destroy();
    });
    gone.bind("ResourcesReady", [&](Object&, const Args&) { events.push_back("ready"); });
    frames(*platform, 1, 0.25);
    // Destroying the object in its first handler stops the remaining events, although all of them
    // were due in the same frame.
    EXPECT_EQ(events, (std::vector<std::string>{"started"}));
}

TEST_F(ObjectKindsTest, SceneSwitchDestructorDestroysItsParentAtTheNextSceneChangeOnly) {
    for (const char* name : {"ch.A", "ch.B"})
        platform->scenes.registerScene(name, [] { return std::make_unique<EmptyScene>(); });
    ObjectRef bar = make("ImageButton", {{"name", "bar"}}).ref();
    make("SceneSwitchDestructor", {}, bar.get());
    // Its parent is the root, which must not be destroyed with it.
    ObjectRef on_root = make("SceneSwitchDestructor").ref();  // only itself goes
    platform->scenes.switchTo("ch.A", "none");
    frames(*platform, 1, 0.25);
    EXPECT_FALSE(bar.exists());
    EXPECT_FALSE(on_root.exists());

    ObjectRef toast = make("Container", {{"name", "toast"}}).ref();
    make("SceneSwitchDestructor", {}, toast.get());
    platform->scenes.reset();
    EXPECT_TRUE(toast.exists());  // a reset is no scene change
    // The toast made after the first switch goes at this one, which shows that the reset left its
    // destructor waiting.
    platform->scenes.switchTo("ch.B", "none");
    frames(*platform, 1, 0.25);
    EXPECT_FALSE(toast.exists());
}

TEST_F(ObjectKindsTest, EditBoxTypesAtTheCaretAndTakesFocusByClick) {
    auto& first = dynamic_cast<EditBox&>(make("EditBox", {{"w", 100}, {"h", 20}, {"text", "né"}}));
    auto& second = dynamic_cast<EditBox&>(make("EditBox", {{"y", 50}, {"w", 100}, {"h", 20}}));
    std::vector<std::string> events;
    first.bind("TextChanged", [&](Object&, const Args& a) { events.emplace_back(a[0].asText()); });
    first.bind("Submit", [&](Object&, const Args& a) {
        events.push_back("submit " + std::string(a[0].asText()));
    });
    first.bind("FocusLost", [&](Object&, const Args&) { events.push_back("lost"); });

    EXPECT_EQ(first.caret(), 2u);  // characters, not bytes
    // The text starts as "né" with the caret after both characters. Typing "ai" at 1 gives "naié";
    // the caret set to 99 is held at the end, so backspace removes "é" and leaves "nai". Moving
    // the caret raises no TextChanged.
    first.set("caret", 1);
    first.typeText("ai");
    first.set("caret", 99);
    first.backspace();  // removes the two-byte character
    first.submit();
    EXPECT_EQ(first.text(), "nai");
    EXPECT_EQ(events, (std::vector<std::string>{"naié", "nai", "submit nai"}));

    platform->pointer.clickAt(10, 10);
    EXPECT_TRUE(first.focused());
    // The second box covers y 50 to 70, so this click moves the focus there and the first box
    // reports FocusLost.
    platform->pointer.clickAt(10, 60);
    EXPECT_TRUE(second.focused());
    EXPECT_FALSE(first.get("focused").truthy());
    EXPECT_EQ(events.back(), "lost");
}

TEST_F(ObjectKindsTest, EditBoxTypingReplacesTheSelection) {
    auto& box =
        dynamic_cast<EditBox&>(make("EditBox", {{"w", 100}, {"h", 20}, {"text", "Playér"}}));
    std::vector<std::string> events;
    box.bind("TextChanged", [&](Object&, const Args& a) { events.emplace_back(a[0].asText()); });
    // The selection is a count of characters ending at the caret. The caret is after all 6
    // characters of "Playér", so 99 becomes 6 and typing replaces the whole text.
    box.set("selection", 99);  // held within the characters before the caret
    EXPECT_EQ(box.get("selection").asNumber(), 6);
    box.typeText("Ann");
    EXPECT_EQ(box.text(), "Ann");
    EXPECT_EQ(box.get("selection").asNumber(), 0);
    box.set("caret", 3);
    // With the caret at 3, the two characters selected in "Ann" are "nn", and backspace leaves
    // "A".
    box.set("selection", 2);
    box.backspace();  // takes the selection, not one more
    EXPECT_EQ(box.text(), "A");
    box.set("selection", 1);
    // Setting the text also puts the caret at its end and raises no TextChanged. If the old
    // selection of 1 were kept, typing "b" would replace the "o" and give "Bb" instead of "Bob".
    box.set("text", "Bo");  // a new text selects nothing
    box.typeText("b");
    EXPECT_EQ(events, (std::vector<std::string>{"Ann", "A", "Bob"}));
}

TEST_F(ObjectKindsTest, SliderTakesThePositionOfAClick) {
    Object& slider = make("Slider", {{"x", 100}, {"w", 200}, {"h", 20}, {"progress", 0.5}});
    std::vector<std::string> events;
    slider.bind("Slide", [&](Object&, const Args& a) { events.push_back(a[0].toString()); });
    slider.bind("Click", [&](Object&, const Args&) { events.push_back("click"); });
    // The slider starts at x 100 and is 200 wide, so a click at 150 gives (150 - 100) / 200 =
    // 0.25. Slide comes before Click.
    platform->pointer.clickAt(150, 10);
    EXPECT_EQ(slider.get("progress").asNumber(), 0.25);
    slider.set("progress", 0.9);  // code sets it without an event
    slider.set("enabled", false);
    // An enabled slider would move to 0.75 here; the disabled one keeps 0.9 and raises nothing.
    platform->pointer.clickAt(250, 10);
    EXPECT_EQ(slider.get("progress").asNumber(), 0.9);
    EXPECT_EQ(events, (std::vector<std::string>{"0.25", "click"}));
}

TEST_F(ObjectKindsTest, PolygonTakesThePointerOnItsTrianglesOnly) {
    // Vertices are separated by semicolons, and a last one may follow the final vertex. Each has
    // four numbers and may add a colour as RRGGBBAA in hex: FF000080 is red with alpha 128.
    auto& poly = dynamic_cast<PolygonObject&>(
        make("PolygonObject",
             {{"w", 100}, {"h", 100}, {"vertices", "0,0,0,0;100,0,1,0;0,100,0,1,FF000080;"}}));
    // An ASSERT, because the next line indexes the third vertex.
    ASSERT_EQ(poly.vertices().size(), 3u);
    EXPECT_EQ(poly.vertices()[2].color, (Color{255, 0, 0, 128}));
    // The triangle covers the points where x + y is at most 100: 10 + 10 is inside, 90 + 90 is
    // not.
    EXPECT_TRUE(poly.containsLocal({10, 10}));
    EXPECT_FALSE(poly.containsLocal({90, 90}));  // in its box, outside the triangle

    try {
        // The second vertex has three numbers instead of four. The message counts vertices from 1
        // and quotes the bad one, and the valid first vertex must not replace the old list.
        poly.set("vertices", "0,0,0,0;1,2,3");
        ADD_FAILURE() << "no error";
    } catch (const ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("vertex 2 \"1,2,3\""), std::string::npos) << e.what();
    }
    EXPECT_EQ(poly.vertices().size(), 3u);  // the old list stays
    EXPECT_EQ(poly.text("vertices"), "0,0,0,0;100,0,1,0;0,100,0,1,FF000080;");
}

}  // namespace
}  // namespace platform
