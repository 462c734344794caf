#pragma once
// The network time: seconds of a clock that the player cannot set back, as a server
// would tell it.
//
// Decisions:
// - Headless there is no server: the time is unknown until set() gives one, and then it
//   runs on with the simulated clock (the platform advances it every step).
// - An unknown time reads as kUnknown (-1). The game takes a negative stored time as "none
//   seen", so a lost network forgets the last time seen and a regained one starts anew
//   without crediting the gap.

namespace platform {

class NetworkTime {
public:
    static constexpr double kUnknown = -1;

    NetworkTime() = default;
    NetworkTime(const NetworkTime&) = delete;
    NetworkTime& operator=(const NetworkTime&) = delete;

    // Seconds, or kUnknown.
    double now() const { return known_ ? seconds_ : kUnknown; }
    bool known() const { return known_; }
    // The time is now `seconds` (a server answered); it runs on from there.
    void set(double seconds) {
        seconds_ = seconds;
        known_ = true;
    }
    // The time is no longer known (the network was lost).
    void forget() { known_ = false; }
    // Simulated time passed; a known time moves on with it.
    void advance(double dt) {
        if (known_) seconds_ += dt;
    }

private:
    double seconds_ = 0;
    bool known_ = false;
};

}  // namespace platform
