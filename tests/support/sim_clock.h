#pragma once
// Simulated time for the tests: the platform moves on only by step(dt), never in real time.
// The forms without a platform step the running game's (game::platform()).

namespace platform {
class Platform;
}

namespace testing_support {

inline constexpr double kFrame = 1.0 / 60;

// Frames of `dt` until `seconds` have passed: seconds / dt frames, the last one whole.
void advance(platform::Platform& platform, double seconds, double dt = kFrame);
void advance(double seconds, double dt = kFrame);
// `n` frames of `dt`.
void frames(platform::Platform& platform, int n, double dt = kFrame);
void frames(int n, double dt = kFrame);

}  // namespace testing_support
