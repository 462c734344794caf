#include "app/window_loop.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/display.h"
#include "platform/platform.h"
#include "support/temp_dir.h"

namespace app {
namespace {

constexpr double kStep = FrameClock::kStep;

TEST(FrameClock, RealTimeInFixedStepsCatchUpCappedHugeLagDropped) {
    struct Case {
        const char* what;
        std::vector<double> elapsed;
        std::vector<int> steps;
    } cases[] = {
        {"a frame a frame", {kStep, kStep, kStep}, {1, 1, 1}},
        {"faster than the steps: they wait", {kStep / 2, kStep / 2, kStep / 2}, {0, 1, 0}},
        {"a slow pass catches up", {3 * kStep}, {3}},
        {"catch-up is capped and the rest dropped", {0.2, 0}, {5, 1}},
        {"a stall is dropped: one step", {2.0, kStep}, {1, 1}},
        {"time going back counts as none", {-1.0, kStep}, {0, 1}},
    };
    for (const Case& c : cases) {
        FrameClock clock;
        std::vector<int> steps;
        for (double e : c.elapsed) steps.push_back(clock.stepsFor(e));
        EXPECT_EQ(steps, c.steps) << c.what;
    }
}

// A window that closes after a number of pumps and counts what it was asked.
class FakeDisplay : public platform::Display {
public:
    explicit FakeDisplay(int open_pumps) : open_pumps_(open_pumps) {}
    bool pumpEvents() override { return pumps++ < open_pumps_; }
    void draw() override { ++draws; }
    void saveScreenshot(const std::filesystem::path&) override {}
    bool isWindow() const override { return true; }
    platform::Point toPixel(platform::Point top) const override { return top; }
    int pumps = 0;
    int draws = 0;

private:
    int open_pumps_;
};

class WindowLoop : public ::testing::Test {
protected:
    WindowLoop() {
        platform::PlatformConfig config;
        config.data_dir = data_.path();
        config.save_dir = saves_.path();
        platform_ = std::make_unique<platform::Platform>(config);
    }
    // A clock that moves by the next of `passes` at every reading.
    WindowLoopClock clock(std::vector<double> passes) {
        times_ = std::move(passes);
        return {[this] {
                    now_ += next_ < times_.size() ? times_[next_++] : kStep;
                    return now_;
                },
                [this](double) { ++waits_; }};
    }
    testing_support::TempDir data_, saves_;
    std::unique_ptr<platform::Platform> platform_;
    std::vector<double> times_;
    std::size_t next_ = 0;
    double now_ = 0;
    int waits_ = 0;
};

TEST_F(WindowLoop, StepsAsTimePassesDrawsAfterStepsWaitsOtherwise) {
    FakeDisplay display(4);
    // The first reading starts the clock; then a frame, half a frame, half, three frames.
    std::uint64_t ran =
        runWindowLoop(*platform_, display, clock({0, kStep, kStep / 2, kStep / 2, 3 * kStep}));
    EXPECT_EQ(ran, 5u);
    EXPECT_EQ(platform_->frame(), 5u);
    EXPECT_EQ(display.draws, 1 + 3);  // the first picture, then after each pass with steps
    EXPECT_EQ(waits_, 1);
}

TEST_F(WindowLoop, StopsAfterTheFramesAskedFor) {
    FakeDisplay display(1000);
    EXPECT_EQ(runWindowLoop(*platform_, display, clock({0, 0.05, 0.05}), 4), 4u);
    EXPECT_EQ(platform_->frame(), 4u);
}

TEST_F(WindowLoop, StopsBeforeTheFrameAfterTheGameEndedTheProgram) {
    FakeDisplay display(1000);
    int frames = 0;
    platform_->entryPoints().update = [this, &frames](double) {
        if (++frames == 2) platform_->exit();
    };
    // One pass of three frames: the second ends the program, the third does not run.
    EXPECT_EQ(runWindowLoop(*platform_, display, clock({0, 3 * kStep})), 2u);
    EXPECT_EQ(display.pumps, 1);
}

}  // namespace
}  // namespace app
