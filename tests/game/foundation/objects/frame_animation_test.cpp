/*
 * Checks a frame animation that shows one image of a list at a time and moves on once enough time
 * has gathered. The tests build it from a small set of parameters, feed it time by hand through
 * the update function and read which frame is visible, in looping, one-time and ping-pong mode.
 * They also check where its container and frames are placed and which frame lists are refused.
 */
#include "game/foundation/objects/frame_animation.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/foundation/foundation_fixture.h"

namespace foundation_test {
namespace {

class FrameAnimation : public FoundationTest {
protected:
    SimpleFrameAnimParams threeFrames() {
        SimpleFrameAnimParams p;
        p.pos = {100, 50};
        // The first frame is offset from pos by 10 in both directions, so the conversion to the
        // container's space can be seen: 110 - 100 and 60 - 50.
        p.frames = {{"ui.f1", 110, 60}, {"ui.f2", 100, 50}, {"ui.f3", 100, 50}};
        p.speed = 0.1;
        return p;
    }
    // The frames shown (1-based) after each of `steps` steps of `speed` seconds.
    static std::vector<std::size_t> shown(SimpleFrameAnim& anim, int steps) {
        std::vector<std::size_t> seen;
        for (int k = 0; k < steps; ++k) {
            // Passing exactly the speed makes each call worth one step.
            updateSimpleFrameAnimObject(anim, anim.speed);
            std::size_t visible = 0;
            // 0 means that no frame is visible and 99 that more than one is, so either fault shows
            // up in the compared list.
            for (std::size_t f = 0; f < anim.frames.size(); ++f)
                if (anim.frames[f]->visible()) visible = visible ? 99 : f + 1;
            seen.push_back(visible);
        }
        return seen;
    }
};

TEST_F(FrameAnimation, StepsThroughItsFramesByMode) {
    struct Case {
        const char* what;
        bool ping_pong, one_time;
        std::vector<std::size_t> frames;
    };
    // The lists begin with 2 because the animation starts on frame 1 and the first step leaves it.
    // Ping-pong turns at the ends without showing the end frame twice.
    const std::vector<Case> cases{
        {"looping", false, false, {2, 3, 1, 2, 3, 1, 2}},
        {"one time", false, true, {2, 3, 3, 3, 3, 3, 3}},
        {"ping-pong", true, false, {2, 3, 2, 1, 2, 3, 2}},
    };
    for (const Case& c : cases) {
        SimpleFrameAnimParams p = threeFrames();
        p.ping_pong = c.ping_pong;
        p.one_time = c.one_time;
        SimpleFrameAnim anim = createSimpleFrameAnimObject(p);
        EXPECT_EQ(shown(anim, 7), c.frames) << c.what;
    }
}

TEST_F(FrameAnimation, NothingShowsBeforeTheFirstStepAndOneStepAtATime) {
    SimpleFrameAnim anim = createSimpleFrameAnimObject(threeFrames());
    for (const platform::ObjectRef& frame : anim.frames) EXPECT_FALSE(frame->visible());
    // Half a step's time: the animation stands on frame 1 but has not shown it yet.
    updateSimpleFrameAnimObject(anim, 0.05);
    EXPECT_EQ(anim.current_frame, 1u);
    EXPECT_FALSE(anim.frames[0]->visible());
    // 0.05 and 0.35 make 0.4 seconds, four steps' worth, yet it moves by one and the rest is
    // dropped, leaving cum_k at 0. current_frame counts from 1, so frame 2 is frames[1].
    updateSimpleFrameAnimObject(anim, 0.35);  // more than three frames' time: one step
    EXPECT_EQ(anim.current_frame, 2u);
    EXPECT_EQ(anim.cum_k, 0);
    EXPECT_TRUE(anim.frames[1]->visible());
}

TEST_F(FrameAnimation, ContainerAtPosHoldsTheFramesInItsSpace) {
    enterRoom();
    SimpleFrameAnim anim = createSimpleFrameAnimObject(threeFrames());
    platform::Object& box = *anim.anim_parent;
    EXPECT_EQ(box.parent(), roomRoot());
    EXPECT_EQ((platform::Rect{box.x(), box.y(), box.w(), box.h()}),
              (platform::Rect{100, 50, 1, 1}));
    EXPECT_EQ(box.hitTest(), platform::HitTest::DisabledRecursive);
    EXPECT_EQ(anim.frames[0]->parent(), &box);
    EXPECT_EQ((platform::Point{anim.frames[0]->x(), anim.frames[0]->y()}),
              (platform::Point{10, 10}));
    EXPECT_EQ(anim.frames[2]->get("image"), platform::Value("ui.f3"));
}

TEST_F(FrameAnimation, FramesItCannotStepThroughAreRefused) {
    SimpleFrameAnimParams none = threeFrames();
    none.frames.clear();
    EXPECT_EQ(errorOf([&] { createSimpleFrameAnimObject(none); }),
              "a frame animation needs frames");
    SimpleFrameAnimParams one = threeFrames();
    one.frames.resize(1);
    // With ping-pong a single frame leaves nothing to turn back to.
    one.ping_pong = true;
    EXPECT_EQ(errorOf([&] { createSimpleFrameAnimObject(one); }),
              "a ping-pong frame animation needs at least two frames");
}

}  // namespace
}  // namespace foundation_test
