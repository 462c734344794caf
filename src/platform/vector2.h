#pragma once
// 2D vectors and the spline through three points that curved flights follow.
//
// Decisions:
// - Angles are in degrees; a positive angle turns from +x towards +y (clockwise on a
//   screen whose y grows downwards), the plain formula x' = x cos a - y sin a,
//   y' = x sin a + y cos a.
// - Normalising the zero vector gives the zero vector (no direction to keep).
// - The spline is the quadratic through its three points, met at the fractions 0, 1/2
//   and 1: it passes through the middle point instead of being pulled towards it.
//   Fractions outside 0..1 are clamped.

#include "platform/geometry.h"

namespace platform {

struct Vec2 {
    double x = 0;
    double y = 0;

    Vec2() = default;
    Vec2(double x_, double y_) : x(x_), y(y_) {}
    explicit Vec2(Point p) : x(p.x), y(p.y) {}
    Point point() const { return {x, y}; }

    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(double k) const { return {x * k, y * k}; }
    friend bool operator==(const Vec2&, const Vec2&) = default;

    double length() const;
    Vec2 normalized() const;
    Vec2 rotated(double degrees) const;
    double angle() const;  // degrees of the direction, atan2(y, x); 0 for the zero vector
};

class Spline3 {
public:
    Spline3() = default;  // every point at the origin
    Spline3(Vec2 start, Vec2 middle, Vec2 end) : s_(start), m_(middle), e_(end) {}
    // The point at a fraction of the way, clamped to 0..1.
    Vec2 at(double t) const;
    Vec2 start() const { return s_; }
    Vec2 middle() const { return m_; }
    Vec2 end() const { return e_; }

private:
    Vec2 s_, m_, e_;
};

}  // namespace platform
