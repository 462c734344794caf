/*
 * Computes lengths, directions and turns of 2D vectors, and the points of a curve through three
 * given points.
 */
#include "platform/vector2.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

double Vec2::length() const {
    return std::hypot(x, y);
}

Vec2 Vec2::normalized() const {
    double l = length();
    if (l == 0) return {};
    return {x / l, y / l};
}

Vec2 Vec2::rotated(double degrees) const {
    double a = degrees * std::numbers::pi / 180;
    double c = std::cos(a), s = std::sin(a);
    return {x * c - y * s, x * s + y * c};
}

double Vec2::angle() const {
    if (x == 0 && y == 0) return 0;
    return std::atan2(y, x) * 180 / std::numbers::pi;
}

Vec2 Spline3::at(double t) const {
    t = std::clamp(t, 0.0, 1.0);
    // Lagrange weights for the nodes 0, 1/2 and 1.
    double ws = (1 - t) * (1 - 2 * t);
    double wm = 4 * t * (1 - t);
    double we = t * (2 * t - 1);
    // The weights sum to 1 for every t: at 0.25 they are 0.375, 0.75 and -0.125.
    return s_ * ws + m_ * wm + e_ * we;
}

}  // namespace platform
