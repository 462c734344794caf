// Dialog classes: a class registered by box type builds its box from the record, takes
// its frame for the shade's hole and closes through dismiss; the registry and the hooks
// of the in-game unit tests.
#include "game/frontend/dialog_base.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/frontend/box_fixture.h"
#include "platform/error.h"

namespace {

using platform::Object;
using ui::dialogs::DialogBase;

// A box that shows its layout and notes what it was given.
class Sample : public DialogBase {
public:
    using DialogBase::DialogBase;
    // The registry makes the box object, so a test has no handle on it. What the box received and
    // built is therefore kept in static fields. The container is replaced only when the layout
    // gave one, so after a failed attach it still refers to the previous box's.
    void createDialog(Object& parent, const std::string&) override {
        seen_item = item;
        game::LayoutFile layout = attachLayoutFile(parent, layout_file);
        if (layout.container) container = layout.container;
    }
    static inline std::string layout_file = "test/framed.layout";
    static inline std::string seen_item;
    static inline platform::ObjectRef container;
};

// Builds nothing on the screen and only counts its builds, so a test can tell which of two classes
// the registry used.
class Other : public DialogBase {
public:
    using DialogBase::DialogBase;
    void createDialog(Object&, const std::string&) override { ++builds; }
    static inline int builds = 0;
};

class DialogBaseTest : public box_test::BoxTest {
protected:
    // The two layouts differ in what a dialog looks for. The framed one has an object tagged
    // pgFrame and a close button. The bare one has neither, but carries its own place, x 10 and y
    // 20.
    DialogBaseTest() {
        writeLayout("framed.layout", R"({"name": "Framed", "w": 600, "h": 400, "objects": [
            {"type": "ImageBox", "name": "frame", "tag": "pgFrame", "w": 600, "h": 400,
             "children": [{"type": "ImageButton", "name": "close", "tag": "closeButton",
                           "x": 550, "y": 10, "w": 40, "h": 40}]}]})");
        writeLayout("bare.layout", R"({"name": "Bare", "x": 10, "y": 20, "w": 600, "h": 400,
            "objects": [{"type": "Label", "name": "words"}]})");
        // The field is static and outlives a test, so it is set again here. Otherwise the choice
        // of bare.layout in one test would leak into the next.
        Sample::layout_file = "test/framed.layout";
        ui::dialogs::dialogClass<Sample>("sample");
    }
    // Finds the shade by name, as the child of the active container called after it with "_shadow"
    // added. The result is null both when no box is active and when the box has no shade.
    Object* shade() {
        platform::ObjectRef c = platform().boxes.activeContainer();
        return c ? c->child(c->name() + "_shadow") : nullptr;
    }
};

TEST_F(DialogBaseTest, AClassBuildsFromItsRecordAndDismissSoundsOnce) {
    ui::messageBox({.type = "sample", .item = "ruby"});
    settle();
    EXPECT_EQ(Sample::seen_item, "ruby");
    ASSERT_NE(shade(), nullptr);
    const std::string holed = shade()->text("vertices");
    // The vertices are joined by semicolons, so 23 separators mean 24 vertices. Four rectangles of
    // two triangles with three vertices each give 4 * 2 * 3 = 24, the area around the frame's
    // hole.
    EXPECT_EQ(std::count(holed.begin(), holed.end(), ';'), 23) << "four rectangles";
    Object& container = *Sample::container;
    EXPECT_EQ(container.x(), (container.parent()->w() - 600) / 2) << "centred";

    box("close")->click();
    EXPECT_FALSE(ui::isMessageBoxActive());
    EXPECT_EQ(platform().sounds.count("ui.defaultMsgBoxButton"), 1u);
    // Once the box is dismissed there is no active container for shade() to start from, so the
    // shade is looked up by its full name. This happens before any settle(), while the shade is
    // still in the tree.
    const std::string closing =
        platform().tree.find("ui.vantrel_messagebox1_shadow")->text("vertices");
    // Five separators mean six vertices, which is one rectangle of two triangles: the hole is
    // closed.
    EXPECT_EQ(std::count(closing.begin(), closing.end(), ';'), 5) << "whole as the box goes";
}

TEST_F(DialogBaseTest, WithoutAFrameThereIsNoShadeAndTheRootViewportSettingKeepsTheLayoutsPlace) {
    Sample::layout_file = "test/bare.layout";
    struct Case {
        int resize_root_viewport;
        double x;
    };
    // With the setting at 1 the layout's own x of 10 stays. At 0 the box is centred, which gives
    // (1820 - 600) / 2 = 610.
    for (const Case& c : {Case{1, 10}, Case{0, (1820.0 - 600) / 2}}) {
        SCOPED_TRACE(c.resize_root_viewport);
        platform().settings.set("resizeRootViewport", c.resize_root_viewport);
        ui::messageBox({.type = "sample"});
        settle();
        EXPECT_EQ(shade(), nullptr);
        EXPECT_NEAR(Sample::container->x(), c.x, 1);
        // The bare layout has no close button to click, so the event is raised on the container
        // itself.
        Sample::container->raise("Dismiss");
        EXPECT_FALSE(ui::isMessageBoxActive());
        settle();
    }
}

TEST_F(DialogBaseTest, ASecondClassOfATypeReplacesTheFirst) {
    ui::dialogs::dialogClass<Other>("sample");
    // The counter is static, so it starts from zero here whatever ran before in the same process.
    Other::builds = 0;
    ui::messageBox({.type = "sample"});
    settle();
    EXPECT_EQ(Other::builds, 1);
}

TEST_F(DialogBaseTest, ClassesWithoutTheirOwnBuildOrUnitTestSaySo) {
    DialogBase base({});
    Object& parent = platform().tree.create("Container", platform().tree.root());
    EXPECT_THROW(base.createDialog(parent, "x"), platform::ScriptError);
    // EXPECT_THROW checks the type but does not hand over the exception, so the call is made again
    // to read its message. If nothing were thrown, the check above would already have failed.
    try {
        base.createDialog(parent, "x");
    } catch (const platform::ScriptError& e) {
        EXPECT_STREQ(e.what(), "DialogBase.createDialog() not implemented");
    }
    ui::dialogs::DialogClass bare;
    bare.make = [](const ui::MessageBoxParams& p) { return std::make_shared<Other>(p); };
    // The field has to be cleared by hand. The next test leaves it alone and still gets a unit
    // test for its class, so a DialogClass has one by default.
    bare.createUnitTest = nullptr;
    ui::dialogs::registerDialogClass("untested", bare);
    try {
        ui::dialogs::getUnitTests();
        // Without this line a call that throws nothing would pass unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const platform::ScriptError& e) {
        EXPECT_STREQ(e.what(), "dialog class 'untested' does not implement __createUnitTest()");
    }
}

TEST_F(DialogBaseTest, AUnitTestSetsUpTheClassInTheWorkspace) {
    ui::dialogs::DialogClass cls;
    cls.make = [](const ui::MessageBoxParams& p) { return std::make_shared<Other>(p); };
    cls.setupTestEnvironment = [](Object& root) {
        game::platform().tree.create("Label", root, platform::Table{{"name", "sample_of_box"}});
        return true;
    };
    ui::dialogs::registerDialogClass("tested", cls);
    std::map<std::string, std::function<void()>> tests = ui::dialogs::getUnitTests();
    // This type is not registered by the test, so the map also holds the game's own dialogs. Each
    // key is "dialog_" followed by the box type.
    EXPECT_TRUE(tests.contains("dialog_hopaItem"));
    ASSERT_TRUE(tests.contains("dialog_tested"));
    // The ASSERT above must come first: operator[] would insert an empty function for a missing
    // key, and calling that throws.
    tests["dialog_tested"]();
    settle();
    EXPECT_EQ(platform().scenes.currentName(), "menu.UnitTestWorkspace");
    EXPECT_FALSE(platform().unitTests.running());
    EXPECT_EQ(platform().unitTests.passed(), 2);
    // The label made by setupTestEnvironment is found under "ui.", so the root passed to the hook
    // is the one that holds the interface.
    EXPECT_NE(platform().tree.find("ui.sample_of_box"), nullptr);
    EXPECT_TRUE(logged("unit test: testing dialog: tested: passed"));
}

}  // namespace
