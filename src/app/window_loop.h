#pragma once
// The window's main loop: input, fixed simulated steps, drawing, until the window closes.
//
// Real time is mapped onto Platform::step with a fixed step of 1/60 s: the time since the
// last pass is added to a lag and as many whole steps as it holds run, at most
// kMaxCatchUp in one pass (the rest beyond one step is dropped, so a slow machine runs
// slower instead of spiralling). A lag over kDropLag (a stall: a dragged window, a
// debugger) is dropped: one step runs and time goes on from there. The picture is drawn
// after the steps of a pass; a pass without a due step waits a little instead.

#include <cstdint>
#include <functional>
#include <optional>

namespace platform {
class Platform;
class Display;
}  // namespace platform

namespace app {

class FrameClock {
public:
    static constexpr double kStep = 1.0 / 60.0;
    static constexpr double kDropLag = 0.5;
    static constexpr int kMaxCatchUp = 5;

    // The steps due after `elapsed` more seconds of real time.
    int stepsFor(double elapsed);
    double lag() const { return lag_; }

private:
    double lag_ = 0;
};

struct WindowLoopClock {
    std::function<double()> now;       // seconds, steadily rising
    std::function<void(double)> wait;  // waits about that many seconds
};
// The steady clock of the machine, waiting by sleeping.
WindowLoopClock realClock();

// Runs until the window closes, the game ends the program or `max_frames` steps ran; returns
// the steps run.
std::uint64_t runWindowLoop(platform::Platform& platform, platform::Display& display,
                            const WindowLoopClock& clock,
                            std::optional<std::uint64_t> max_frames = std::nullopt);

}  // namespace app
