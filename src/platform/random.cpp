#include "platform/random.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/error.h"
#include "platform/value.h"

namespace platform {

namespace {

std::uint64_t splitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

void Random::seed(std::uint64_t seed) {
    for (std::uint64_t& word : state_) word = splitMix64(seed);
}

std::uint64_t Random::next() {
    std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

std::int64_t Random::integer(std::int64_t lo, std::int64_t hi) {
    if (lo > hi)
        throw ScriptError("random range is empty: " + std::to_string(lo) + " > " +
                          std::to_string(hi));
    // Unsigned arithmetic keeps the span exact for every pair, the full range included.
    std::uint64_t span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo) + 1;
    std::uint64_t r = next();
    if (span != 0) {
        // Draws below the threshold would favour the low values.
        std::uint64_t threshold = (0 - span) % span;
        while (r < threshold) r = next();
        r %= span;
    }
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(lo) + r);
}

double Random::real(double lo, double hi) {
    if (!std::isfinite(lo) || !std::isfinite(hi))
        throw ScriptError("random range is not finite: " + Value(lo).toString() + ", " +
                          Value(hi).toString());
    if (lo > hi)
        throw ScriptError("random range is empty: " + Value(lo).toString() + " > " +
                          Value(hi).toString());
    double unit = static_cast<double>(next() >> 11) * 0x1.0p-53;  // [0, 1)
    double span = hi - lo;
    // fma keeps the product exact, so halving an overflowing span loses nothing after it.
    double r =
        std::isfinite(span) ? std::fma(span, unit, lo) : std::fma(hi / 2 - lo / 2, 2 * unit, lo);
    // Rounding can reach hi itself; the range stays half-open.
    return r < hi ? r : (lo == hi ? lo : std::nextafter(hi, lo));
}

}  // namespace platform
