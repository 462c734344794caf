#pragma once
// Random whole numbers from the platform's generator. Stand-in for the number helpers
// until their component is built.

#include <cstdint>

// In [1, n] when n > 1, else n itself.
std::int64_t randInt(std::int64_t lower);
// In [lower, upper], both included.
std::int64_t randInt(std::int64_t lower, std::int64_t upper);
