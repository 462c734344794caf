/*
 * Drives chains of animators frame by frame and records when each step is switched on. A chain
 * holds its later steps disabled, enables them in turn and ends once the last one has started. The
 * fixture's frame steps the platform first and the events second, and the expected frame numbers
 * depend on that order.
 */
#include "game/foundation/objects/chained_animation.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "support/game_test.h"

namespace {

using namespace event;

class ChainedAnimationTest : public testing_support::GameTest {
protected:
    // A mover of one period at `speed` periods a second.
    platform::ObjectRef mover(double speed) {
        platform::ObjectTree& tree = platform().tree;
        platform::Object& o = tree.create("ImageBox", tree.root());
        return tree.create("MoverX", o, {{"speed", speed}, {"amplitude", 10}}).ref();
    }
    // One frame of 0.25 s: the animators, then the events.
    void frame() {
        platform().step(0.25);
        update(0.25);
    }
};

TEST_F(ChainedAnimationTest, StepsStartInOrderEachAfterTheOneBeforeAndItsDelay) {
    struct Case {
        const char* what;
        std::vector<std::pair<double, double>> steps;  // speed and delay of each step
        std::vector<int> starts;                       // the frame each step is enabled in
    };
    // A step starts at the start before it, plus that step's period and its own delay, plus one
    // frame for the handover. At speed 2 a period is two frames, so the first row gives 0 + 2 + 1
    // + 1 = 4 and 4 + 2 + 0 + 1 = 7. In the last row a period is four frames: 0 + 4 - 2 + 1 = 3.
    const Case cases[] = {
        {"each after the end before it, plus its delay", {{2, 0}, {2, 0.25}, {2, 0}}, {0, 4, 7}},
        {"a first step waits out its delay", {{2, 0.5}, {2, 0}}, {3, 6}},
        {"a negative delay starts a step before the end", {{1, 0}, {1, -0.5}}, {0, 3}},
    };
    for (const Case& c : cases) {
        ChainedAnimationParams params;
        for (auto [speed, delay] : c.steps) params.steps.push_back({{mover(speed)}, delay});
        ChainPtr chain = chainedAnimation(params);
        std::vector<int> starts(c.steps.size(), -1);
        // Frame 0 is looked at before any time passes, as a first step without delay is enabled
        // when the chain is made.
        for (int f = 0; f <= 12; ++f) {
            if (f > 0) frame();
            for (std::size_t s = 0; s < starts.size(); ++s)
                if (starts[s] < 0 && params.steps[s].animations[0]->get("enabled").truthy())
                    starts[s] = f;
        }
        EXPECT_EQ(starts, c.starts) << c.what;
        EXPECT_FALSE(exists(chain)) << c.what;  // it ended once its last step started
    }
}

TEST_F(ChainedAnimationTest, ANamedChainTakesMoreStepsAndIsFoundAgain) {
    platform::ObjectRef first = mover(4);
    platform::ObjectRef more = mover(4);
    ChainPtr chain = chainedAnimation({.steps = {{{first}}, {{mover(4)}}}, .name = "lid"});
    // Adding to a running chain disables the new animator at once. At speed 4 a period is one
    // frame, so the steps start in frames 0, 2 and 4, within the six that are run.
    chain->addAnimation({more});
    EXPECT_FALSE(more->get("enabled").truthy());
    EXPECT_EQ(chainedAnimation({.name = "lid"}), chain);
    for (int f = 0; f < 6; ++f) frame();
    EXPECT_TRUE(more->get("enabled").truthy());
    EXPECT_FALSE(exists(chain));
}

TEST_F(ChainedAnimationTest, BadStepsAreNamedAndChangeNothing) {
    platform::ObjectRef a = mover(1);
    platform::ObjectRef b = mover(1);
    platform::ObjectRef dead = mover(1);
    dead->destroy();
    // With a enabled and b disabled beforehand, the checks at the end can tell whether a refused
    // chain touched either. The indexes in the last message count from one: second step, second
    // animator.
    b->set("enabled", false);
    struct Case {
        std::optional<ChainedAnimationParams> params;
        const char* error;
    };
    const Case cases[] = {
        {std::nullopt, "parameters must exist!"},
        {ChainedAnimationParams{.steps = {{{a}, -1}, {{b}}}},
         "time travel not implemented in current universe, initial delay can't be negative!"},
        {ChainedAnimationParams{.steps = {{{b}}, {{a, dead}}}},
         "animatior at index 2, 2 does not exist!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(testing_support::errorOf([&] { addUpdateEvent(genChainedAnimation(c.params)); }),
                  c.error);
    EXPECT_TRUE(a->get("enabled").truthy());
    EXPECT_FALSE(b->get("enabled").truthy());
    EXPECT_EQ(getNumEvents(), 0u);
}

}  // namespace
