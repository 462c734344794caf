// The shade behind a box: whole, or with a hole around the box's frame once the frame has
// settled; none on the home screen of a low-end device with a lone box.
#include "game/frontend/box_shade.h"

#include <gtest/gtest.h>

#include <string>

#include "game/foundation/objects/object_tree_helpers.h"
#include "game/frontend/box_fixture.h"

namespace {

using platform::Object;

// Joins the rectangles with the same semicolon that separates the vertices inside each one, to
// give the form of the shade's vertices text.
std::string rects(std::initializer_list<platform::Rect> list) {
    std::string out;
    for (const platform::Rect& r : list)
        out += (out.empty() ? "" : ";") + getPolySquare(r.x, r.y, r.w, r.h);
    return out;
}

class BoxShadeTest : public box_test::BoxTest {
protected:
    // A box container of number 7 with a frame at (500, 300), 600 by 400.
    BoxShadeTest() {
        Object& root = platform().tree.root();
        // The box covers the root and is anchored on all four sides. The 7 in its name and in the
        // frame's name must agree, and the shade's name is built from the box's name.
        box_ = platform()
                   .tree
                   .create("ImageBox", root,
                           platform::Table{{"name", "vantrel_messagebox7"},
                                           {"w", root.w()},
                                           {"h", root.h()},
                                           {"anchors", "left,top,right,bottom"}})
                   .ref();
        frame_ = platform()
                     .tree
                     .create("ImageBox", *box_,
                             platform::Table{{"name", "msgbox_animated_container_7_/frame"},
                                             {"x", 500},
                                             {"y", 300},
                                             {"w", 600},
                                             {"h", 400}})
                     .ref();
    }
    Object* shade() { return platform().tree.find("ui.vantrel_messagebox7_shadow"); }
    // The word "none" keeps a missing shade apart from one with an empty vertices text.
    std::string vertices() { return shade() ? shade()->text("vertices") : "none"; }
    void wait(double seconds) {
        for (double t = 0; t < seconds; t += 0.05) platform().step(0.05);
    }

    platform::ObjectRef box_, frame_;
};

TEST_F(BoxShadeTest, TheHoleIsTheFrameShrunkByTheInsetAndComesOnceTheFrameSettled) {
    ui::msgboxUtil::createFrameShadow(*frame_);
    const std::string whole = rects({{0, 0, 1820, 1024}});
    EXPECT_EQ(vertices(), whole) << "whole at first";
    EXPECT_EQ(shade()->zOrder(), -1);
    EXPECT_EQ(shade()->text("image"), "0x000000BF");

    // Something over the frame's corner: the shade stays whole and looks again.
    Object& cover =
        platform().tree.create("ImageBox", *frame_, platform::Table{{"w", 50}, {"h", 50}});
    // A whole second is longer than the 0.3 s that suffices below, so it is the cover and not a
    // lack of time that keeps the hole away.
    wait(1);
    EXPECT_EQ(vertices(), whole);
    cover.destroy();
    wait(0.3);
    // The inset is 21 on each side: the hole runs from x = 500 + 21 = 521 to 500 + 600 - 21 = 1079
    // and from y = 321 to 679. The four rectangles are the strips above, left, right and below;
    // the right one is 1820 - 1079 = 741 wide and the lowest 1024 - 679 = 345 high.
    EXPECT_EQ(
        vertices(),
        rects({{0, 0, 1820, 321}, {0, 321, 521, 358}, {1079, 321, 741, 358}, {0, 679, 1820, 345}}));

    ui::msgboxUtil::createFrameShadow(*frame_, false);
    EXPECT_EQ(vertices(), whole) << "made whole again";
    // Without its frame the box gives the hover shade nothing to measure. The call only has to
    // return, so no check follows it.
    frame_->destroy();
    ui::msgboxUtil::createHooverMsgBoxShadow(*box_);  // nothing to look at: nothing happens
}

TEST_F(BoxShadeTest, AShadeFollowsTheSizeOfItsBox) {
    ui::msgboxUtil::createFrameShadow(*frame_, false);
    box_->setSize(1600, 900);
    EXPECT_EQ(shade()->w(), 1600);
    // The width follows at once, while the vertices are checked after a frame; a step of 0 runs
    // one without letting time pass.
    platform().step(0);
    EXPECT_EQ(vertices(), rects({{0, 0, 1600, 900}})) << "made again for the new size";
}

TEST_F(BoxShadeTest, TheHomeScreenOfALowEndDeviceShadesOnlyWhenBoxesQueueUp) {
    game_.registerScene("menu.MainMenu",
                        [] { return std::make_unique<testing_support::EmptyScene>(); });
    platform().settings.set("low_end_device", 1);
    struct Case {
        const char* scene;
        int queued;
        bool shaded;
    };
    // One box on the home screen gets no shade, a second queued box brings it back, and in another
    // scene one box is enough.
    for (const Case& c : {Case{"menu.MainMenu", 1, false}, Case{"menu.MainMenu", 2, true},
                          Case{"test.Room", 1, true}}) {
        SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.queued));
        enter(c.scene);
        // Boxes left from the case before would add to the queue and turn a lone box into several.
        testing_support::clearBoxes();
        for (int i = 0; i < c.queued; ++i) platform().boxes.queue("x", 1, {});
        // A shade left from an earlier case would be taken for one made by this call.
        if (shade()) shade()->destroy();
        ui::msgboxUtil::createFrameShadow(*frame_, false);
        EXPECT_EQ(shade() != nullptr, c.shaded);
    }
}

TEST_F(BoxShadeTest, AHoveringBoxGetsTheHoleAroundItsFrame) {
    ui::messageBox({.type = "hoveringMessageBox", .text = "t"});
    wait(1);
    Object* frame = box("frame");
    ASSERT_NE(frame, nullptr);
    Object* polygon = platform().tree.find("ui.vantrel_messagebox1_shadow");
    ASSERT_NE(polygon, nullptr);
    EXPECT_EQ(polygon->text("vertices").find(';') != std::string::npos, true);
    // Four rectangles of six vertices.
    const std::string v = polygon->text("vertices");
    // 24 vertices have 23 separators, while a whole shade, being one rectangle, would have only 5.
    // This count is what proves the hole.
    EXPECT_EQ(std::count(v.begin(), v.end(), ';'), 23);
}

// Each standard box of a run finds its own container from its layout's names.
TEST_F(BoxShadeTest, EveryStandardBoxOfARunGetsItsShade) {
    // The shade is looked up under the active container's own name, so a box that shaded an
    // earlier container would fail here. Each box is cancelled and given a second to go before the
    // next is queued.
    for (int n = 0; n < 3; ++n) {
        ui::messageBox({.text = "Again?", .ok_button = platform::Value("")});
        wait(1);
        platform::Object& container = *platform().boxes.activeContainer();
        EXPECT_NE(container.child(container.name() + "_shadow"), nullptr) << "box " << n + 1;
        ui::cancelActiveMessageBox();
        wait(1);
    }
}

}  // namespace
