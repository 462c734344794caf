/*
 * Tests the moves of the scene view: a smooth focus that locks scenes while it runs, and the
 * removal of zooming. Both finish over later frames, so the checks come before and after advance.
 */
#include "game/foundation/objects/scene_focus.h"

#include <gtest/gtest.h>

#include "game/foundation/foundation_fixture.h"

namespace foundation_test {
namespace {

class SceneFocus : public FoundationTest {};

TEST_F(SceneFocus, SmoothFocusKeepsALockItFoundAndRunsTheCallback) {
    enterRoom();
    // Run from both starting states, since the end of the focus must restore the lock as it was,
    // not simply release it.
    for (bool locked_before : {false, true}) {
        if (locked_before)
            platform().scenes.lock();
        else
            platform().scenes.unlock();
        int called = 0;
        smoothFocusTo(-100, -50, 1.5, 8, [&] { ++called; });
        EXPECT_TRUE(platform().scenes.isLocked());
        advance(1);
        EXPECT_EQ(called, 1);
        EXPECT_EQ(platform().scenes.isLocked(), locked_before);
        EXPECT_NEAR(sceneParentRoot().x(), -100, 1e-6);
        EXPECT_NEAR(sceneParentRoot().scaleY(), 1.5, 1e-6);
    }
}

TEST_F(SceneFocus, ZoomInIsTakenAwayOnALaterFrame) {
    enterRoom();
    std::optional<double>& limit = platform().scenes.current()->hooks.max_zoom_scale;
    limit = 2;
    sceneParentRoot().setScale(2, 2);
    disableSceneZoomIn();
    // Right after the call the limit must still stand; it goes, and the scale returns to 1, once
    // time has passed.
    EXPECT_EQ(limit, 2);
    advance(0.5);
    EXPECT_FALSE(limit);
    EXPECT_EQ(sceneParentRoot().scaleX(), 1);
}

}  // namespace
}  // namespace foundation_test
