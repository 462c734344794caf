// The interface's questions about the device and the moment, and its building blocks.
#include "game/runtime/ui_predicates.h"
#include "game/foundation/objects/window_builders.h"
#include "game/foundation/util/device.h"

#include <gtest/gtest.h>

#include "game/conductor/entry_points.h"
#include "game/conductor/ui.h"
#include "game/frontend/message_box.h"
#include "game/gameplay/hopa_ui.h"
#include "support/boxes.h"
#include "support/game_test.h"

namespace {

using testing_support::EmptyScene;
using ui::ScreenOffsets;

// Enters an empty room in the constructor, so that each test has a current scene whose hooks and
// lock it can set.
class UiPredicatesTest : public testing_support::GameTest {
protected:
    UiPredicatesTest() {
        for (const char* name : {"test.Room", "menu.MainMenu"})
            game_.registerScene(name, [] { return std::make_unique<EmptyScene>(); });
        game::installEntryPoints();
        platform().start();
        enter("test.Room");
    }
};

// Insets are given in pixels as left, top, right, bottom and scaled to an interface 1024 high,
// then rounded to whole units. A 2048 window halves them, so 60 becomes 30.
TEST_F(UiPredicatesTest, ScreenOffsetsByPlatform) {
    struct Case {
        const char* platform_name;
        const char* idiom;
        int iphonex;
        platform::Device::Insets px;
        double window_h;
        ScreenOffsets offsets;
    };
    // On android and ios the measured insets count. On linux they are ignored: a phone with the
    // iphonex setting gets the fixed notch insets, and without the setting, or on a pc, the
    // offsets are zero.
    const Case cases[] = {
        {"android", "mobile", 0, {0, 60, 0, 30}, 2048, {0, 30, 0, 15}},
        {"ios", "tablet", 0, {3, 0, 1, 1}, 2048, {2, 0, 1, 1}},    // 1.5 up, 0.5 up
        {"ios", "mobile", 0, {0.9, 0, 0, 0}, 2048, {0, 0, 0, 0}},  // 0.45 down
        {"linux", "mobile", 1, {50, 50, 50, 50}, 1024, ui::kNotchInsets},
        {"linux", "mobile", 0, {50, 50, 50, 50}, 1024, {}},
        {"linux", "pc", 1, {50, 50, 50, 50}, 1024, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform_name) + " " + c.idiom);
        // Drops what the previous row measured; otherwise its offsets would be returned again.
        ui::deviceState() = {};
        platform().device.setPlatformName(c.platform_name);
        platform().device.setIdiom(c.idiom);
        platform().settings.set("iphonex", c.iphonex);
        platform().device.setScreenInsets(c.px);
        // The width follows from the height, so the shape stays 4:3 and only the scale changes.
        platform().resizeWindow(c.window_h * 4 / 3, c.window_h);
        EXPECT_EQ(ui::getScreenUIOffsets(), c.offsets);
    }
    // Measured once on a phone: a later change of the insets is not asked for again.
    platform().log.clearRecent();
    ui::deviceState() = {};
    platform().device.setPlatformName("android");
    platform().device.setScreenInsets({0, 60, 0, 30});
    platform().resizeWindow(2048 * 4 / 3, 2048);
    ui::getScreenUIOffsets();
    EXPECT_TRUE(logged("Screen UI offsets: left: 0, top: 60, right: 0, bottom: 30"));
    EXPECT_TRUE(logged("Scaled UI offsets: left: 0, top: 30, right: 0, bottom: 15"));
    platform().device.setScreenInsets({100, 100, 100, 100});
    // Insets of 100 would give 50 on every side; the old values show that the first measurement
    // was kept.
    EXPECT_EQ(ui::getScreenUIOffsets(), (ScreenOffsets{0, 30, 0, 15}));
}

// With the bar present, it must be fully visible and no message box up. Without a bar a box does
// not matter, but a locked scene still blocks the sync.
TEST_F(UiPredicatesTest, ProfileMaySyncOnlyWhenNothingIsUnderWay) {
    // The bar's layout files must be in the data folder before the bar is created.
    testing_support::copyGameUiLayouts(dir_);
    struct Case {
        const char* what;
        bool bar, fully_visible, box, locked, transition, disabled;
        bool sync;
    };
    const Case cases[] = {
        {"adventure scene, bar shown", true, true, false, false, false, false, true},
        {"a message box is up", true, true, true, false, false, false, false},
        {"the bar hidden or sliding", true, false, false, false, false, false, false},
        {"the scene locked", true, true, false, true, false, false, false},
        {"a switch under way", true, true, false, false, true, false, false},
        {"the scene disables it", true, true, false, false, false, true, false},
        {"no bar (the main menu)", false, false, true, false, false, false, true},
        {"no bar, locked", false, false, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts without a bar and builds its own, so the state of the last one cannot
        // leak in.
        ui::hopaUI::destroy();
        if (c.bar) {
            ui::hopaUI::create();
            if (!c.fully_visible) ui::hopaUI::hide(false);
        }
        testing_support::clearBoxes();
        if (c.box) ui::messageBox({});
        c.locked ? platform().scenes.lock() : platform().scenes.unlock();
        // The switch is only started here and no step follows before the check, so it is still
        // under way when the question is asked.
        if (c.transition) platform().scenes.switchTo("test.Room", "fade", 1);
        platform().scenes.current()->hooks.disable_profile_sync = c.disabled;
        EXPECT_EQ(ui::canSyncProfile(), c.sync);
        if (c.transition)
            for (int i = 0; i < 90; ++i) platform().step(1.0 / 60);
    }
}

TEST_F(UiPredicatesTest, HomeDesktopIsTheMainMenu) {
    EXPECT_FALSE(ui::isInHomeDesktop());
    enter("menu.MainMenu");
    EXPECT_TRUE(ui::isInHomeDesktop());
    // The interface is horizontal unless a test turns it, and this one does not.
    EXPECT_FALSE(ui::isVertical());
}

TEST_F(UiPredicatesTest, BuildingBlocksStandWhereTheyShould) {
    platform::Object& root = platform().tree.root();
    platform::Object& button = platform().tree.create(
        "ImageButton", root, platform::Table{{"name", "close"}, {"w", 100}, {"h", 40}});
    button.set("pivot_x", 50);
    button.set("pivot_y", 20);
    // The factor 1.6 makes 160 x 64 out of 100 x 40. Centred on the pivot at 50, 20 this starts at
    // 50 - 80 = -30 and 20 - 32 = -12, in the button's own coordinates since the button is the
    // parent.
    platform::ObjectRef tap = ui::createTapExtender(button, 1.6);
    ASSERT_TRUE(tap.exists());
    EXPECT_EQ(tap->name(), "mobileTapExtender_close");
    EXPECT_EQ(tap->parent(), &button);
    EXPECT_DOUBLE_EQ(tap->x(), -30);  // centred on the centre pivot
    EXPECT_DOUBLE_EQ(tap->y(), -12);
    EXPECT_DOUBLE_EQ(tap->w(), 160);
    EXPECT_DOUBLE_EQ(tap->h(), 64);
    EXPECT_EQ(tap->text("shape"), "ellipse");

    platform::Object& window = platform().tree.create(
        "Container", root, platform::Table{{"w", root.w()}, {"h", root.h()}});
    // The call returns the window it was given, not the fader it added, so the fader has to be
    // fetched from the children.
    EXPECT_EQ(&ui::createBackgroundFader(window), &window);
    ASSERT_EQ(window.children().size(), 1u);
    platform::Object& fader = *window.children().front();
    EXPECT_EQ(fader.kind(), "FilledRect");
    EXPECT_EQ(fader.text("color"), "0x0000007F");
    // The negative order keeps the fader behind children of the window that have order 0 or more.
    EXPECT_EQ(fader.zOrder(), -1);
    EXPECT_DOUBLE_EQ(fader.w(), root.w());
    EXPECT_DOUBLE_EQ(fader.x(), 0);

    platform::Object& pane = platform().tree.create(
        "Container", window, platform::Table{{"w", 200}, {"h", 10}, {"scale_x", 1.5}});
    // The scaled width counts: 200 x 1.5 = 300 is taken off the root's width.
    EXPECT_DOUBLE_EQ(ui::getVerticalPlateX(pane, window), root.w() - 300);
    EXPECT_FALSE(ui::isParentBackgroundLight(pane));
}

}  // namespace
