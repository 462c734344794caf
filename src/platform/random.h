#pragma once
// The game's random numbers: one seedable generator, so that a run with a given seed is
// reproducible, on every platform and library version. The generator is xoshiro256**
// with its state filled by SplitMix64 from the seed; ranges are mapped without bias by
// rejection, and reals are built from 53 random bits with an exactly rounded fma.

#include <cstdint>

namespace platform {

class Random {
public:
    // Seeded with 1 until seed() is called.
    Random() { seed(1); }
    Random(const Random&) = delete;
    Random& operator=(const Random&) = delete;

    // Restarts the sequence: one seed always gives the same numbers.
    void seed(std::uint64_t seed);
    // An integer in [lo, hi], both included; ScriptError when lo > hi.
    std::int64_t integer(std::int64_t lo, std::int64_t hi);
    // A real in [lo, hi), lo itself when they are equal; ScriptError when lo > hi or either
    // is not finite.
    double real(double lo, double hi);

private:
    std::uint64_t next();

    std::uint64_t state_[4] = {};
};

}  // namespace platform
