#include "support/sim_clock.h"

#include "game/core/game.h"

namespace testing_support {

void advance(platform::Platform& platform, double seconds, double dt) {
    // The margin keeps a sum of dts that lands a rounding error short of `seconds` from
    // running one frame more.
    for (double t = 0; t < seconds - 1e-9; t += dt) platform.step(dt);
}

void advance(double seconds, double dt) {
    advance(game::platform(), seconds, dt);
}

void frames(platform::Platform& platform, int n, double dt) {
    for (int i = 0; i < n; ++i) platform.step(dt);
}

void frames(int n, double dt) {
    frames(game::platform(), n, dt);
}

}  // namespace testing_support
