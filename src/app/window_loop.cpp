/*
 * Turns measured time into whole simulation steps and runs them between polling the window's
 * events and drawing. Each pass hands FrameClock the time since the pass before and gets back a
 * step count, while the remainder stays in its lag. Time and waiting come in as functions, so a
 * caller can drive the loop with its own clock.
 */
#include "app/window_loop.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "platform/display.h"
#include "platform/platform.h"

namespace app {

namespace {

constexpr double kIdleWait = 0.002;  // seconds a pass without a due step waits

}  // namespace

int FrameClock::stepsFor(double elapsed) {
    lag_ += std::max(0.0, elapsed);
    if (lag_ > kDropLag) lag_ = kStep;
    // The 1e-9 counts a lag that rounding left a hair short of a whole step as that step; the
    // clamp below clears the tiny negative rest.
    int steps = static_cast<int>(std::floor(lag_ / kStep + 1e-9));
    if (steps > kMaxCatchUp) {
        steps = kMaxCatchUp;
        // From an empty lag, 0.12 s holds 7 steps: 5 run and the 0.037 s left is cut to one step.
        lag_ = std::min(lag_ - steps * kStep, kStep);
    } else {
        lag_ -= steps * kStep;
    }
    if (lag_ < 0) lag_ = 0;
    return steps;
}

WindowLoopClock realClock() {
    auto start = std::chrono::steady_clock::now();
    return {
        [start] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        },
        [](double seconds) {
            std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        }};
}

std::uint64_t runWindowLoop(platform::Platform& platform, platform::Display& display,
                            const WindowLoopClock& clock, std::optional<std::uint64_t> max_frames) {
    FrameClock frames;
    std::uint64_t ran = 0;
    double last = clock.now();
    display.draw();
    while (!platform.exitRequested() && display.pumpEvents()) {
        double now = clock.now();
        int steps = frames.stepsFor(now - last);
        last = now;
        for (int i = 0; i < steps; ++i) {
            if ((max_frames && ran >= *max_frames) || platform.exitRequested()) return ran;
            platform.step(FrameClock::kStep);
            ++ran;
        }
        if (steps > 0)
            display.draw();
        else
            clock.wait(kIdleWait);
        if (max_frames && ran >= *max_frames) return ran;
    }
    return ran;
}

}  // namespace app
