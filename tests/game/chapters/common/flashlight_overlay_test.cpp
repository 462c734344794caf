/*
 * Checks a darkness overlay with a patch of light that follows the pointer. The overlay's first
 * child is the light and the next four are black boxes that fill the room around it, so moving the
 * light must also resize the boxes. On a PC the light follows the pointer even over a button; on a
 * tablet it holds still over the inventory bar's controls and while the scene is paused. The tests
 * move the pointer, step one frame and compare the light with the place worked out from the
 * pointer.
 */
#include "game/chapters/common/flashlight_overlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/foundation_fixture.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/gameplay/hopa_ui.h"
#include "support/boxes.h"

namespace foundation_test {
namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Table;
using platform::Value;

class Flashlight : public FoundationTest {
protected:
    // The idiom is set before the overlay is created, so that the overlay is built for that
    // device. The viewport is put at the origin with scale 1 to give the tests a known mapping
    // from window to room.
    void make(const std::string& idiom) {
        platform().device.setIdiom(idiom);
        enterRoom();
        tree().viewport().setPosition(0, 0);
        tree().viewport().setScale(1, 1);
        roomRoot()->setSize(1820, 1024);
        overlay = createDynamicFlashlightOverlay(*roomRoot(), "ui.lamp");  // 80 x 40
        light = overlay->children()[0];
        Table b{{"name", "btn_hint"},
                {"image", "ui.lamp"},
                {"x", 100},
                {"y", 100},
                {"parent", Value(&tree().root())}};
        button = ImageButton(b);
    }
    // Where the light goes for a pointer at (x, y) of the window.
    double lightX(double x, double y) { return overlay->fromTop({x, y}).x - light->pivotX(); }
    double lightY(double x, double y) { return overlay->fromTop({x, y}).y - light->pivotY(); }
    // Child 0 is the light, so the boxes start at child 1, in the order left, right, top, bottom.
    Object& dark(int i) { return *overlay->children()[1 + static_cast<std::size_t>(i)]; }
    ObjectRef overlay, button;
    std::shared_ptr<Object> light;
};

TEST_F(Flashlight, TheLightStartsCentredAndTheDarknessFitsAroundIt) {
    make("pc");
    EXPECT_EQ(overlay->w(), 1820);
    EXPECT_EQ(overlay->hitTest(), platform::HitTest::DisabledRecursive);
    // Centred means (1820 - 80) / 2 = 870 and (1024 - 40) / 2 = 492.
    EXPECT_EQ(light->x(), 910 - 40);
    EXPECT_EQ(light->y(), 512 - 20);
    ASSERT_EQ(overlay->children().size(), 5u);
    EXPECT_EQ(light->children()[0]->text("blend_mode"), "add");
    EXPECT_EQ(light->children()[0]->children()[0]->name(), "imgFlashlightAdd__retain");
    struct Case {
        double x, y, w, h;
    };
    // The light covers x 870 to 950 and y 492 to 532. Each box reaches one unit under it, so that
    // no bright seam shows: the left one ends at 871, the right one starts at 949. The right and
    // bottom boxes also run 2 past the room's edge, to 1822 and 1026.
    const std::vector<Case> expected{{0, 492, 871, 40},                // left
                                     {949, 492, 1820 - 949 + 2, 40},   // right
                                     {0, 0, 1820, 493},                // top
                                     {0, 531, 1820, 1024 - 531 + 2}};  // bottom
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(dark(i).x(), expected[i].x) << i;
        EXPECT_EQ(dark(i).y(), expected[i].y) << i;
        EXPECT_EQ(dark(i).w(), expected[i].w) << i;
        EXPECT_EQ(dark(i).h(), expected[i].h) << i;
        EXPECT_EQ(dark(i).text("color"), "000000");
    }
}

TEST_F(Flashlight, OnPcTheLightAlwaysFollowsThePointer) {
    make("pc");
    // The button spans 100 to 180 by 100 to 140, so this point lies on it.
    platform().pointer.move(130, 110);  // over the button
    platform().step(1.0 / 60);
    EXPECT_DOUBLE_EQ(light->x(), lightX(130, 110));
    EXPECT_DOUBLE_EQ(light->y(), lightY(130, 110));
    EXPECT_EQ(dark(0).w(), light->x() + 1);
}

// Only the inventory bar's controls hold the light, and only while the bar stands; another
// object of the bar is named on the debug banner.
TEST_F(Flashlight, OnTouchTheLightStaysWhileDraggingOverTheBarsControls) {
    make("tablet");
    platform().log.setDebug(true);
    testing_support::copyGameUiLayouts(dir_);
    ui::hopaUI::create();
    Table plate_params{{"name", "bar_plate"},
                       {"image", "ui.lamp"},
                       {"x", 400},
                       {"y", 300},
                       {"parent", Value(ui::hopaUI::root())}};
    ObjectRef plate = ImageBox(plate_params);
    auto centre = [](const Object& o) { return o.toTop({o.w() / 2, o.h() / 2}); };
    // Kept as a point because the last case needs it after the bar is destroyed. That case has to
    // stay last, since the bar is not created again.
    const platform::Point journal = centre(*ui::hopaUI::obj("btn_journal"));
    struct Case {
        const char* what;
        platform::Point at;
        bool bar, stays;
        const char* banner;
    };
    const std::vector<Case> cases{
        {"the bar's button", journal, true, true, nullptr},
        {"the bar's pane", centre(*ui::hopaUI::obj("invpane")), true, true, nullptr},
        {"another object of the bar", centre(*plate), true, false, "//// Debug: bar_plate"},
        {"a button outside the bar", centre(*button), true, false, nullptr},
        {"where the bar's button was, once the bar is gone", journal, false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.bar) ui::hopaUI::destroy();
        // A known start for every case: a held light stays at the place for (300, 300), a free one
        // goes to the case's point. The log is cleared after this first step, so that only the
        // second move can account for a banner.
        platform().pointer.move(300, 300);
        platform().step(1.0 / 60);
        platform().log.clearRecent();
        platform().pointer.move(c.at.x, c.at.y);
        platform().step(1.0 / 60);
        EXPECT_DOUBLE_EQ(light->x(), c.stays ? lightX(300, 300) : lightX(c.at.x, c.at.y));
        EXPECT_EQ(platform().log.contains(c.banner ? c.banner : "//// Debug:"),
                  c.banner != nullptr);
    }
}

TEST_F(Flashlight, OnTouchTheLightStandsStillWhilePaused) {
    make("tablet");
    platform().pointer.move(300, 300);
    platform().step(1.0 / 60);
    EXPECT_DOUBLE_EQ(light->x(), lightX(300, 300));
    platform().scenes.pause();
    platform().pointer.move(500, 500);
    platform().step(1.0 / 60);
    EXPECT_DOUBLE_EQ(light->x(), lightX(300, 300));
    platform().scenes.unpause();
    // No new pointer move is needed: the first frame after the pause takes the light to where the
    // pointer already is.
    platform().step(1.0 / 60);
    EXPECT_DOUBLE_EQ(light->x(), lightX(500, 500));
}

}  // namespace
}  // namespace foundation_test
