#include "game/scenekit/scene_preview.h"

#include <gtest/gtest.h>

#include <string>

#include "game/core/event_helpers.h"
#include "game/foundation/foundation_fixture.h"
#include "game/foundation/state/vars.h"

namespace {

using testing_support::advance;

class ScenePreviewTest : public foundation_test::FoundationTest {
protected:
    ScenePreviewTest() {
        vars::declareGameWide();
        for (const char* name : {"test.Hall", "menu.MainMenu"})
            game_.registerScene(
                name, [this] { return std::make_unique<foundation_test::RoomScene>(build); });
        enterRoom();
    }
    const std::string& scene() { return platform().scenes.currentName(); }
    std::string resume() { return platform().variables.getText("resume_scene"); }
};

TEST_F(ScenePreviewTest, ShowsTheOtherSceneThenComesBack) {
    scenePreview("test.Hall", 3, 0.5);
    EXPECT_TRUE(platform().device.interfaceBarsHidden());
    advance(1);
    EXPECT_EQ(scene(), "test.Hall");
    EXPECT_TRUE(platform().scenes.isLocked());  // the look cannot be clicked away
    EXPECT_EQ(resume(), "test.Room");           // a save now resumes where the look began
    advance(3);
    EXPECT_EQ(scene(), "test.Room");
    EXPECT_FALSE(platform().device.interfaceBarsHidden());
    advance(1);
    EXPECT_FALSE(platform().scenes.isLocked());
}

// A shorter safe lock already running is lengthened, so its end does not unlock the look.
TEST_F(ScenePreviewTest, AnEarlierSafeLockDoesNotEndTheLockOfTheLook) {
    event::safeLock(1);
    scenePreview("test.Hall", 3, 0.5);
    advance(2);
    EXPECT_EQ(scene(), "test.Hall");
    EXPECT_TRUE(platform().scenes.isLocked());
}

TEST_F(ScenePreviewTest, TheBarsStayHiddenWhereTheDeviceKeepsThem) {
    platform().device.setInterfaceBarsMayShow(false);
    scenePreview("test.Hall", 1, 0, "test.Hall");
    advance(2);
    EXPECT_EQ(scene(), "test.Hall");  // back to the scene named, not the one it began in
    EXPECT_TRUE(platform().device.interfaceBarsHidden());
}

TEST_F(ScenePreviewTest, TheMainMenuCutsTheLookShort) {
    scenePreview("test.Hall", 3, 0);
    advance(1);
    platform().scenes.unlock();
    platform().scenes.switchTo("menu.MainMenu", "none", 0);
    advance(4);
    EXPECT_EQ(scene(), "menu.MainMenu");
}

}  // namespace
