// Interface layouts: the mobile variant, the names inside a box, and the tags: frames,
// close buttons with the background dismiss, title bars, button rows and shades.
#include "game/frontend/layout_tags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/frontend/box_fixture.h"
#include "game/frontend/msgbox_util.h"

namespace {

using platform::Object;

// The tests write small layouts under "test/", attach them to the tree and read the placed objects
// back. Names and sizes in the written text are what the expected positions are worked out from,
// so a change to a helper's margins shifts the numbers in the tests.
class LayoutTagsTest : public box_test::BoxTest {
protected:
    // A null parent means the tree's root here, so the test of a missing parent has to call
    // attachLayoutFile itself.
    game::LayoutFile attach(const std::string& file, Object* parent = nullptr) {
        return ui::msgboxUtil::attachLayoutFile(parent ? parent : &platform().tree.root(),
                                                "test/" + file);
    }
    // A layout whose container holds the given objects.
    void writeObjects(const std::string& file, const std::string& objects,
                      const std::string& container = R"("w": 600, "h": 400)") {
        // The container argument replaces the default size as a whole: a caller that adds a tag
        // has to repeat the width and height with it.
        writeLayout(file, R"({"name": "L", )" + container + R"(, "objects": [)" + objects + "]}");
    }
    // A standard button of the given width holding a label of the text.
    static std::string button(const std::string& name, double w, const std::string& text,
                              const std::string& tag = "") {
        // The label starts at 10 and is 20 narrower than the button, which leaves a margin of 10
        // on both sides; a fitted button is therefore its text's width plus 20. The text goes into
        // the JSON unescaped, so it must hold no quotes or backslashes.
        return R"({"type": "TextImageButton", "name": ")" + name + R"(", "w": )" +
               std::to_string(w) + R"(, "h": 60, "tag": ")" + tag +
               R"(", "children": [{"type": "Label", "name": ")" + name +
               R"(_label", "x": 10, "w": )" + std::to_string(w - 20) + R"(, "text": ")" + text +
               R"("}]})";
    }
};

TEST_F(LayoutTagsTest, TheMobileIdiomTakesTheMobileVariantWhereItExists) {
    writeObjects("menu.layout", R"({"type": "Container", "name": "common"})");
    writeObjects("menu.mobile.layout", R"({"type": "Container", "name": "mobile"})");
    // This layout has no mobile variant, so the mobile idiom falls back to the common file, and
    // its mobileScale tag then scales the container to 0.8.
    writeObjects("only.layout", R"({"type": "Container", "name": "only_common"})",
                 R"("w": 600, "h": 400, "tag": "mobileScale:0.8")");
    struct Case {
        const char* idiom;
        const char* file;
        const char* found;
    };
    for (const Case& c :
         {Case{"mobile", "menu.layout", "mobile"}, Case{"tablet", "menu.layout", "common"},
          Case{"mobile", "only.layout", "only_common"}}) {
        SCOPED_TRACE(std::string(c.idiom) + " " + c.file);
        // The idiom has to be set before attaching, because the variant is chosen while the layout
        // is loaded.
        platform().device.setIdiom(c.idiom);
        game::LayoutFile layout = attach(c.file);
        EXPECT_TRUE(layout.get(c.found, true));
        if (std::string(c.file) == "only.layout") {
            EXPECT_EQ(layout.container->scaleX(), 0.8);
        }
        // The container goes before the next round, so that objects of the same names do not pile
        // up in the tree.
        layout.container->destroy();
    }
    // A missing parent and an empty name both give a layout without a container and a line in the
    // log, not an exception.
    EXPECT_FALSE(ui::msgboxUtil::attachLayoutFile(nullptr, "test/menu.layout").container);
    EXPECT_TRUE(logged("Trying to create layout with parent = nil"));
    EXPECT_FALSE(ui::msgboxUtil::attachLayoutFile(&platform().tree.root(), "").container);
    EXPECT_TRUE(logged("Trying to create layout with invalid name (nil or empty string)"));
}

TEST_F(LayoutTagsTest, ALayoutInsideABoxNamesItsObjectsAfterTheBox) {
    ui::messageBox({.text = "t"});
    settle();
    Object* frame = box("frame");
    ASSERT_NE(frame, nullptr);
    // Inside a box the object's own name follows the name of the box's animated container, whose
    // number tells the boxes apart. That keeps "frame" unique when several boxes use the same
    // layout.
    EXPECT_EQ(frame->fullName(), "ui.msgbox_animated_container_1_/frame");
    EXPECT_EQ(ui::msgboxUtil::getFrameContainerInstanceNumber(*frame), 1);
    struct Case {
        const char* name;
        int instance;
    };
    // The number is read from the name alone, as these objects stand under the root and not in a
    // box. A name without the prefix counts as 1, and the digits may be followed by "_/" or by
    // other text, as in "3_pane/x/y".
    for (const Case& c : {Case{"frame", 1}, Case{"msgbox_animated_container_12_/frame", 12},
                          Case{"msgbox_animated_container_3_pane/x/y", 3}}) {
        Object& o = platform().tree.create("Container", platform().tree.root(),
                                           platform::Table{{"name", c.name}});
        EXPECT_EQ(ui::msgboxUtil::getFrameContainerInstanceNumber(o), c.instance) << c.name;
    }
}

TEST_F(LayoutTagsTest, TheBackgroundClosesABoxOnlyWhereTheRuleAllows) {
    writeObjects(
        "closable.layout",
        R"({"type": "ImageButton", "name": "close", "tag": "closeButton", "w": 40, "h": 40})");
    writeObjects(
        "never.layout",
        R"({"type": "ImageButton", "name": "close", "tag": "closeButton", "w": 40, "h": 40})",
        R"("w": 600, "h": 400, "tag": "noBgDismiss")");
    struct Case {
        const char* what;
        const char* file;
        int tutorial_complete;
        int no_bg_dismiss;
        bool closes;
    };
    // The first row allows the dismissal, and each later row changes one condition of it, so a
    // failure points at the condition that was not honoured.
    const Case cases[] = {
        {"allowed", "closable.layout", 1, 0, true},
        {"tutorial not done", "closable.layout", 0, 0, false},
        {"setting", "closable.layout", 1, 1, false},
        {"layout's tag", "never.layout", 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The variable and the setting are in place before the box is built, since the build
        // decides whether the background gets its handler.
        variables().set("tutorial_complete", c.tutorial_complete);
        platform().settings.set("noBgDismiss", c.no_bg_dismiss);
        // The builder is registered anew for each round and refers to the loop's case, so the box
        // has to be built before the round ends; settle() sees to that.
        ui::registerMessageBoxBuilder("tagged", [&c](Object& parent, const ui::MessageBoxParams&) {
            ui::msgboxUtil::attachLayoutFile(&parent, std::string("test/") + c.file);
        });
        ui::messageBox({.type = "tagged"});
        settle();
        // Two levels above the button is the object that takes the background's click, outside the
        // layout's own container.
        Object* content = box("close")->parent()->parent();
        ASSERT_NE(content, nullptr);
        // Where dismissal is not allowed there is no Click handler at all, so the click below does
        // nothing.
        EXPECT_EQ(content->hasHandler("Click"), c.closes);
        content->click();
        EXPECT_EQ(ui::isMessageBoxActive(), !c.closes);
        testing_support::clearBoxes();
        settle();
    }
}

TEST_F(LayoutTagsTest, ACloseButtonRaisesDismissOnItsLayoutWithoutClosingByItself) {
    // An unfinished tutorial keeps the background's dismissal out of this test, leaving the close
    // button as the one source of Dismiss.
    variables().set("tutorial_complete", 0);
    writeObjects(
        "closable.layout",
        R"({"type": "ImageButton", "name": "close", "tag": "closeButton", "w": 40, "h": 40})");
    int dismissed = 0;
    ui::registerMessageBoxBuilder("tagged", [&dismissed](Object& parent,
                                                         const ui::MessageBoxParams&) {
        // The button raises Dismiss on the layout's container, and closing is up to whoever
        // handles it. This handler just counts, so the box must still be active after the click.
        game::LayoutFile layout = ui::msgboxUtil::attachLayoutFile(&parent, "test/closable.layout");
        layout.container->bind("Dismiss",
                               [&dismissed](Object&, const platform::Args&) { ++dismissed; });
    });
    ui::messageBox({.type = "tagged"});
    settle();
    box("close")->click();
    EXPECT_EQ(dismissed, 1);
    EXPECT_TRUE(ui::isMessageBoxActive());
}

// The row is 600 wide, so its middle is at 300, and the 40 of the spacer is split into 20 on
// either side. The right button starts at 320 and the left one ends at 280, which puts its x at
// 280 - w. Without a forced platform the first button stands on the right, on Android on the left.
TEST_F(LayoutTagsTest, TwoButtonsSitEitherSideOfTheMiddleReversedOnDesktops) {
    writeObjects("row.layout",
                 R"({"type": "Container", "name": "row", "tag": "standardButtonContainer",
                     "w": 600, "h": 80, "children": [)" +
                     button("first", 200, "abc") + "," + button("second", 200, "abc") +
                     R"(, {"type": "Container", "name": "gap", "tag": "spacer", "w": 40}]})");
    struct Case {
        const char* platform;
        double first_x, second_x;
    };
    // Each button fits its label: 3 characters plus its 20 of margins.
    const double w = platform().textMetrics().width("abc", {"default", 1}) + 20;
    for (const Case& c : {Case{"", 320, 280 - w}, Case{"android", 280 - w, 320}}) {
        SCOPED_TRACE(c.platform);
        // The order is settled while the layout is attached, so the platform has to be forced
        // before that.
        platform().settings.set("debug_force_platform", c.platform);
        game::LayoutFile layout = attach("row.layout");
        EXPECT_DOUBLE_EQ(layout.get("first", false)->w(), w);
        EXPECT_DOUBLE_EQ(layout.get("first", false)->x(), c.first_x);
        EXPECT_DOUBLE_EQ(layout.get("second", false)->x(), c.second_x);
        layout.container->destroy();
    }
}

TEST_F(LayoutTagsTest, WideButtonsShareTheRowWithoutAGap) {
    // Each button may take at most half of the 600, so the first is cut to 300 and, with no spacer
    // in the row, the second starts right at 300. A least width goes before that limit: the second
    // keeps its 350 and reaches to 650, past the end of the row.
    const std::string wide(80, 'w');  // far wider than half the row
    writeObjects("wide.layout",
                 R"({"type": "Container", "name": "row", "tag": "standardButtonContainer",
                     "w": 600, "h": 80, "children": [)" +
                     button("first", 200, wide) + "," + button("second", 200, wide, "minW:350") +
                     "]}");
    // Forcing a mobile platform puts the first button on the left, which the expected positions
    // rely on.
    platform().settings.set("debug_force_platform", "ios");
    game::LayoutFile layout = attach("wide.layout");
    EXPECT_EQ(layout.get("first", false)->w(), 300);
    EXPECT_EQ(layout.get("first", false)->x(), 0);
    EXPECT_EQ(layout.get("second", false)->w(), 350) << "its least width wins";
    EXPECT_EQ(layout.get("second", false)->x(), 300);
}

// The middle button is centred first and the outer ones are placed from its edges, each with its
// own gap. No platform is forced, yet three buttons keep their declared order, unlike a pair.
TEST_F(LayoutTagsTest, ThreeButtonsCentreTheMiddleOneAndNarrowTheirGapsToFit) {
    auto width = [this](std::size_t chars) {
        return platform().textMetrics().width(std::string(chars, 'a'), {"default", 1}) + 20;
    };
    struct Case {
        const char* what;
        std::size_t left_chars;
        double left_gap;  // as laid out
    };
    const double m = width(3);
    // A left button that reaches past the middle with its gap loses the gap's excess.
    std::size_t long_left = 1;
    while (width(long_left) + 40 + m / 2 <= 300) ++long_left;
    // The button without any gap must still fit, or the case would no longer be about narrowing
    // the gap.
    ASSERT_LT(width(long_left) + m / 2, 300);
    for (const Case& c :
         {Case{"room for both gaps", 3, 40},
          Case{"the left gap narrows", long_left, 300 - (width(long_left) + m / 2)}}) {
        SCOPED_TRACE(c.what);
        writeObjects("three.layout",
                     R"({"type": "Container", "name": "row", "tag": "standardButtonContainer",
                         "w": 600, "h": 80, "children": [)" +
                         button("left", 100, std::string(c.left_chars, 'a')) + "," +
                         button("middle", 100, "aaa") + "," + button("right", 100, "aaa") +
                         R"(, {"type": "Container", "name": "g1", "tag": "spacer", "w": 40},
                             {"type": "Container", "name": "g2", "tag": "spacer", "w": 40}]})");
        game::LayoutFile layout = attach("three.layout");
        Object& middle = *layout.get("middle", false);
        EXPECT_DOUBLE_EQ(middle.x(), 300 - m / 2);
        // In the narrowed case this comes to 0, so the left button touches the row's edge.
        EXPECT_DOUBLE_EQ(layout.get("left", false)->x(),
                         middle.x() - c.left_gap - width(c.left_chars));
        // The right gap stays at 40 in both cases: a lack of room on the left does not narrow it.
        EXPECT_DOUBLE_EQ(layout.get("right", false)->x(), 300 + m / 2 + 40);
        layout.container->destroy();
    }
}

TEST_F(LayoutTagsTest, ATitleBarFollowsItsLabelButKeepsItsWidthForAnEmptyText) {
    // The label leaves 30 on its left and, as 500 - 30 - 440, another 30 on its right. These 60
    // are kept around the text when the bar is fitted.
    writeObjects("title.layout",
                 R"({"type": "ImageBox", "name": "bar", "w": 500, "h": 40, "tag": "minW:100",
                     "children": [{"type": "Label", "name": "title", "x": 30, "w": 440,
                                   "tag": "titleBarLabel", "text": "Journal"}]})");
    game::LayoutFile layout = attach("title.layout");
    Object& bar = *layout.get("bar", false);
    Object& title = *layout.get("title", false);
    auto fitted = [this](const char* text) {
        return platform().textMetrics().width(text, {"default", 1}) + 60;
    };
    EXPECT_DOUBLE_EQ(bar.w(), std::max(100.0, fitted("Journal")));
    EXPECT_DOUBLE_EQ(bar.x(), (600 - bar.w()) / 2) << "centred in its parent";
    // Setting the text refits the bar at once, without a step in between. The order of these texts
    // matters: the empty one is shown to leave the bar alone because the long one has just brought
    // it to 500.
    title.set("text", std::string(200, 'x'));
    EXPECT_EQ(bar.w(), 500) << "never wider than in the layout";
    title.set("text", "");
    EXPECT_EQ(bar.w(), 500) << "an empty text leaves it";
    title.set("text", "a");
    EXPECT_EQ(bar.w(), 100) << "never narrower than its least width";
}

TEST_F(LayoutTagsTest, AFrameLosesItsHiddenChildrenAndAShadeCoversTheViewport) {
    // Just the frame's direct children are dropped when hidden; a hidden label one level further
    // down stays, as does the visible container that holds it.
    writeObjects("frame.layout",
                 R"({"type": "ImageBox", "name": "frame", "tag": "pgFrame", "w": 600, "h": 400,
                     "children": [
                       {"type": "Label", "name": "hidden_child", "visible": false},
                       {"type": "Container", "name": "shown_child", "children": [
                         {"type": "Label", "name": "hidden_grandchild", "visible": false}]}]},
                    {"type": "FilledRect", "name": "shade", "tag": "shadowFilledRect"})");
    game::LayoutFile layout = attach("frame.layout");
    EXPECT_FALSE(layout.get("hidden_child", true));
    EXPECT_TRUE(layout.get("shown_child", true));
    EXPECT_TRUE(layout.get("hidden_grandchild", true));
    Object& shade = *layout.get("shade", false);
    const Object& root = platform().tree.root();
    // The shade's position is relative to its 600 by 400 container in the middle of the root, so
    // it first goes back to the root's corner and then 100 further out. For a root of 1820 by 1024
    // that gives x -710 and y -412, with a size of 2020 by 1224, which leaves 100 to spare on all
    // four sides.
    EXPECT_EQ(shade.x(), -(root.w() - 600) / 2 - 100);
    EXPECT_EQ(shade.y(), -(root.h() - 400) / 2 - 100);
    EXPECT_EQ(shade.w(), root.w() + 200);
    EXPECT_EQ(shade.h(), root.h() + 200);
}

}  // namespace
