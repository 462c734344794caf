/*
 * Checks swipes, which join a pointer press and the next release into one vector and call back
 * when that vector is longer than a tolerance. A swipe stands in two event lists, one half for the
 * press and one for the release, and the tests watch both the calls and the list sizes. The
 * fixture moves the simulated pointer and sends the press and release itself.
 */
#include "game/core/swipe_events.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "support/game_test.h"

namespace {

using namespace event;

class SwipeEventsTest : public testing_support::GameTest {
protected:
    void drag(platform::Point from, platform::Point to) {
        // The position has to be set before each event is sent, because the swipe takes its
        // coordinates from the pointer at that moment.
        platform().pointer.setPosition(from.x, from.y);
        onPointerPressed();
        platform().pointer.setPosition(to.x, to.y);
        onPointerReleased();
    }
    SwipePtr counting(std::optional<double> tolerance = {}, SwipeParams params = {}) {
        return swipeEvent([this](SwipeEvent& swipe) { seen_.push_back(swipe.swipeVector); },
                          tolerance, std::move(params));
    }
    static std::size_t listSize(List list) {
        return event::state().lists[static_cast<std::size_t>(list)].size();
    }

    std::vector<platform::Vec2> seen_;
};

TEST_F(SwipeEventsTest, ADragLongerThanTheToleranceCallsWithItsVector) {
    struct Case {
        const char* what;
        std::optional<double> tolerance;
        platform::Point from, to;
        bool calls;
    };
    // The length of the whole vector counts, not each axis: (-18, -18) is about 25.46 long and
    // passes 25. The drag by (30, 40) is exactly 50 long, so it does not pass 50.
    const Case cases[] = {
        {"right, past the default 25", {}, {100, 100}, {130, 100}, true},
        {"exactly the tolerance is not past it", {}, {100, 100}, {100, 75}, false},
        {"up and left, on the diagonal", {}, {100, 100}, {82, 82}, true},
        {"a short drag past a small tolerance", 10, {0, 0}, {0, -11}, true},
        {"a long drag short of a large tolerance", 50, {10, 10}, {40, 50}, false},
    };
    for (const Case& c : cases) {
        seen_.clear();
        SwipePtr swipe = counting(c.tolerance);
        drag(c.from, c.to);
        ASSERT_EQ(seen_.size(), c.calls ? 1u : 0u) << c.what;
        // The vector is stored on the event even when the drag was too short for a call.
        EXPECT_EQ(swipe->swipeVector, platform::Vec2(c.to.x - c.from.x, c.to.y - c.from.y))
            << c.what;
        EXPECT_EQ(swipe->pressedX, c.from.x) << c.what;
        EXPECT_EQ(swipe->releasedY, c.to.y) << c.what;
        // A swipe left standing would also answer the next row's drag and spoil its count.
        destroy(swipe);
    }
}

TEST_F(SwipeEventsTest, ALockedSwipeOrAReleaseWithoutItsPressCallsNothing) {
    SwipePtr swipe = counting();
    swipe->lock();
    drag({0, 0}, {100, 0});
    EXPECT_TRUE(seen_.empty());
    swipe->unlock();
    drag({0, 0}, {100, 0});
    EXPECT_EQ(seen_.size(), 1u);
    // The distance from the old press would be ample here, so only the missing press can prevent a
    // call.
    platform().pointer.setPosition(300, 300);
    onPointerReleased();  // the press was taken by the last release
    EXPECT_EQ(seen_.size(), 1u);
}

TEST_F(SwipeEventsTest, TheCallerKeepsItsFieldsAndTheHalvesGoTogether) {
    SwipeParams params;
    params.user.set("ball", 3);
    double ball = 0;
    SwipePtr swipe = swipeEvent([&](SwipeEvent& s) { ball = s.params.user.get("ball").asNumber(); },
                                {}, std::move(params));
    drag({0, 0}, {0, 40});
    EXPECT_EQ(ball, 3);
    EXPECT_EQ(listSize(List::pointerPressedEvents), 1u);
    // Destroying the swipe does not promise that the press list is empty at once; the next press
    // clears out the leftover half.
    destroy(swipe);
    onPointerPressed();  // the pressed half sees its other half gone
    EXPECT_EQ(listSize(List::pointerPressedEvents), 0u);

    // A swipe made between activating and activated belongs to the scene, so the scene change
    // removes both halves without waiting for a press.
    onSceneActivating("test.Room");
    SwipePtr scene_swipe = counting();
    onSceneActivated("test.Room");
    EXPECT_EQ(scene_swipe->type, EventType::scene);
    onSceneChanging("test.Hall", "test.Room");
    EXPECT_EQ(listSize(List::pointerPressedEvents), 0u);
    EXPECT_EQ(listSize(List::pointerReleasedEvents), 0u);
}

}  // namespace
