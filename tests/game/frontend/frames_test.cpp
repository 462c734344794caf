// Frames and title bars made by code: the tiled polygon with its cut corners, the standard
// frame's size and place and its closing rule, and the title bars' widths and looks.
#include "game/frontend/standard_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/conductor/entry_points.h"
#include "game/frontend/msgbox_util.h"
#include "platform/polygon_object.h"
#include "support/game_test.h"

namespace {

using platform::Object;
namespace mu = ui::msgboxUtil;

class FramesTest : public testing_support::GameTest {
protected:
    FramesTest() {
        // Only the sizes of the images matter here. The tile of 104 by 104 gives a source of 100
        // by 100, and the heights of 39 and 36 belong to the title bars.
        dir_.write(
            "data/images.json",
            R"({"ui.dlgFrame/wndFrameBgTile": [104, 104], "ui.dlgFrame/titleBar_frame": [300, 39],
                       "ui.dlgFrame/titleBarType5": [300, 36]})");
        // One text is too short for the smallest title bar and one too long for the widest, so
        // both bounds are reached.
        dir_.write("data/texts/en/ui.json",
                   R"({"ui.SHORT": "ab", "ui.LONG": ")" + std::string(60, 'w') + R"("})");
        platform().images.load(platform().data);  // the sizes written above
        game_.registerScene("test.Room",
                            [] { return std::make_unique<testing_support::EmptyScene>(); });
        game::installEntryPoints();
        platform().start();
        enter("test.Room");
    }
    // The expected places below are worked out from this default size of 1000 by 800.
    Object& holder(double w = 1000, double h = 800) {
        return platform().tree.create("Container", platform().tree.root(),
                                      platform::Table{{"w", w}, {"h", h}});
    }
    // Every three vertices make a triangle. The cast to a reference throws when the object is not
    // a polygon, so a wrong object fails the test.
    std::size_t triangles(const Object& polygon) {
        return dynamic_cast<const platform::PolygonObject&>(polygon).vertices().size() / 3;
    }
};

TEST_F(FramesTest, ThePolygonTilesItsSourceAndCutsItsOuterCorners) {
    Object& parent = holder();
    // The source is the image less 2 on every side: 100 by 100.
    platform::ObjectRef one = mu::createFramePolyObject(parent, 0, 0, 100, 100, "wndFrameBgTile");
    EXPECT_EQ(one->tag(), "6");
    // A tile has 36 cells. The 32 whole ones take two triangles each and the four cut corners one
    // each, which makes 68.
    EXPECT_EQ(triangles(*one), 32u * 2 + 4) << "one tile, 6 by 6 cells, four cut";
    // Held by reference, so after the resize below it shows the polygon's new vertices.
    const auto& v = dynamic_cast<const platform::PolygonObject&>(*one).vertices();
    // The top-left cell leaves its corner out: bottom-left, top-right, bottom-right.
    EXPECT_NEAR(v[0].x, 0, 1e-9);
    EXPECT_NEAR(v[0].y, 100.0 / 6, 1e-9);
    EXPECT_NEAR(v[1].x, 100.0 / 6, 1e-9);
    EXPECT_NEAR(v[1].y, 0, 1e-9);
    // The texture coordinates are in pixels of the image and start behind the margin of 2. The
    // first vertex lies one cell down, at 2 + 16.67 = 18.67.
    EXPECT_NEAR(v[0].u, 2, 1e-9);
    EXPECT_NEAR(v[0].v, 2 + 100.0 / 6, 1e-9);

    // 10 wider than the source: two columns, each tile holding two corners.
    one->setSize(110, 100);
    // Each of the two tiles now has only two outer corners. That leaves 34 whole cells and two cut
    // ones, so 34 * 2 + 2 = 70 triangles per tile and 140 in all.
    EXPECT_EQ(triangles(*one), 2u * (34 * 2 + 2));
    double right = 0;
    for (const platform::PolygonVertex& vertex : v) right = std::max(right, vertex.x);
    EXPECT_NEAR(right, 110, 1e-9) << "the tiles fill the polygon";
}

TEST_F(FramesTest, TheStandardFrameSurroundsItsContentAndSitsLowerWithATitle) {
    struct Case {
        std::string title;
        double y;
    };
    // Without a title the frame is centred at y = 280. With one it sits 12 lower, at 292.
    for (const Case& c : {Case{"", (800 - 240) / 2.0}, Case{"ui.SHORT", (800 - 240) / 2.0 + 12}}) {
        Object& parent = holder();
        platform::ObjectRef content =
            mu::createStandardFrame(parent, c.title, 300, 200, nullptr, platform::Value(), {});
        // The function returns the content and not the frame, so the frame is reached through the
        // parent.
        Object& frame = *content->parent();
        EXPECT_EQ(frame.name(), "frameTile");
        // The frame adds 20 on each side of the content: 300 + 40 = 340 wide and 200 + 40 = 240
        // high.
        EXPECT_EQ(frame.w(), 340);
        EXPECT_EQ(frame.h(), 240);
        EXPECT_EQ(frame.x(), (1000 - 340) / 2.0);
        EXPECT_EQ(frame.y(), c.y) << c.title;
        EXPECT_EQ(content->x(), 20);
        EXPECT_EQ(content->w(), 300);
        EXPECT_EQ(frame.child("frameTitle") != nullptr, !c.title.empty());
        // The shadow image covers the frame with 20 to spare at scale 2.
        Object& shadow = *parent.children().front();
        EXPECT_EQ(shadow.text("image"), "ui.dlgFrame/frameShadow");
        // The frame starts at x = 330 and the shadow at 310. The shadow's own width is 190, which
        // at scale 2 covers 380, or 20 more than the frame on either side.
        EXPECT_EQ(shadow.x(), frame.x() - 20);
        EXPECT_EQ(shadow.w() * 2, 340 + 40);
    }
}

TEST_F(FramesTest, ALayoutInAStandardFrameKeepsItsSizeAndIsCentredLikeTheFrameItself) {
    dir_.write("data/ui/layout/test/panel.layout",
               R"({"name": "panel", "w": 600, "h": 300, "objects": []})");
    Object& parent = holder();
    game::LayoutFile layout = mu::createStandardLayoutFrame(parent, "test/panel.layout", "",
                                                            nullptr, platform::Value(), {});
    ASSERT_TRUE(layout.container);
    // The layout's container lies in the content, the content in the frame and the frame in the
    // parent, so two steps up lead to the frame.
    Object& content = *layout.container->parent();
    Object& frame = *content.parent();
    EXPECT_EQ(layout.container->x(), 0);
    EXPECT_EQ(layout.container->w(), 600);
    EXPECT_EQ(content.w(), 600);
    EXPECT_EQ(content.h(), 300);
    // The margin of 20 on each side is the same as for a plain frame, so the sizes are 640 and
    // 340, and the frame is centred at x = 180 and y = 230.
    EXPECT_EQ(frame.w(), 640);
    EXPECT_EQ(frame.x(), (1000 - 640) / 2.0);
    EXPECT_EQ(frame.y(), (800 - 340) / 2.0);
    EXPECT_EQ(parent.children().size(), 2u) << "the shadow image and the frame";
}

TEST_F(FramesTest, TheBackgroundClosesOnlyOnceTheFrameIsDrawnAbove220) {
    Object& parent = holder();
    int closes = 0;
    mu::createStandardFrame(parent, "", 300, 200, [&closes] { ++closes; }, platform::Value(), {});
    // The first child of the parent is the shadow image, so the frame is at index 1. The loop
    // looks among the frame's direct children only.
    Object* close = nullptr;
    for (const auto& child : parent.children().at(1)->children())
        if (child->name() == "closeButton") close = child.get();
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->visible()) << "hidden when made";
    // An alpha of 200 is below the limit of 220, so the click on the background is ignored. At 255
    // the same click closes.
    parent.setAlpha(200);
    parent.click();
    EXPECT_EQ(closes, 0);
    parent.setAlpha(255);
    parent.click();
    EXPECT_EQ(closes, 1);
    // One sound for two clicks: the ignored click made none.
    EXPECT_EQ(platform().sounds.count("ui.closeMessageBox"), 1u);
}

TEST_F(FramesTest, TitleBarsFitTheirTextBetweenTheirBoundsAndTakeTheLookOfTheirKind) {
    Object& parent = holder();
    // Measures the text at the title's scale of 1.2. The check below makes sure that text and
    // margin of 120 really exceed 400, or the test of the upper bound would prove nothing.
    const double long_w = platform().textMetrics().width(std::string(60, 'w'), {"", 1.2});
    ASSERT_GT(long_w + 120, 400);
    platform::ObjectRef wide = mu::createTitleBar(parent, "ui.LONG", 0, 200, 400, "dialogTitle");
    platform::ObjectRef narrow = mu::createTitleBar(parent, "ui.SHORT", 0, 200, 400, "dialogTitle");
    // The long title is cut back to the upper bound, and the short one is widened to the lower
    // bound and centred at x = 400.
    EXPECT_EQ(wide->w(), 400);
    EXPECT_EQ(narrow->w(), 200);
    EXPECT_EQ(narrow->x(), (1000 - 200) / 2.0);
    EXPECT_EQ(narrow->h(), 39);

    platform::ObjectRef styled =
        mu::createTitleBar(parent, "ui.SHORT", 100, 200, 400, "frameTop:5");
    // The number after the colon picks the look, and each look moves the bar by its own amount:
    // kind 5 by 1, to 101, and kind 2 by 3, to 103.
    EXPECT_EQ(styled->y(), 101);
    Object& label = *styled->child("frameTitleLabel");
    EXPECT_EQ(label.text("text_color"), "43231C");
    // Kind 5 has a text colour and no effect at all, while the label of kind 2 below gets a
    // shadow.
    EXPECT_FALSE(label.has("effect"));
    platform::ObjectRef plain =
        mu::createTitleBar(parent, "ui.SHORT", 100, 0, 400, "frameBottom:2");
    EXPECT_EQ(plain->y(), 103);
    EXPECT_EQ(plain->child("frameTitleLabel")->text("effect"), "shadow");

    // A missing text key is only logged and the call goes on. An unknown kind of bar, as in the
    // check after it, raises an error.
    mu::createTitleBar(parent, "ui.NO_SUCH_KEY", 0, 0, 400, "frameTop");
    EXPECT_TRUE(logged("msgboxUtil.createTitleBar(): text key 'ui.NO_SUCH_KEY' doesn't exist"));
    EXPECT_EQ(testing_support::errorOf(
                  [&parent] { mu::createTitleBar(parent, "ui.SHORT", 0, 0, 400, "side"); }),
              "Unknown titleBar type: side");
}

}  // namespace
