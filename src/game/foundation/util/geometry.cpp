/*
 * Answers point, overlap and crossing questions about rectangles, holding no state between calls.
 * Table-taking functions first unpack the rectangle into the plain Rect of four doubles, through
 * record() for named fields or array() for elements 1 to 4, and then compare edges. The Value form
 * of isPointInRect goes through number() instead, so it can refuse what isn't numeric. Whether an
 * edge counts differs between the functions, so they can't be swapped for one another.
 */
#include "game/foundation/util/geometry.h"

#include <cmath>
#include <optional>

#include "game/foundation/util/numbers.h"

namespace {

// An empty result marks a value that is neither a number nor a text that parses as one;
// isPointInRect turns it into false.
std::optional<double> number(const platform::Value& v) {
    if (v.isNumber()) return v.asNumber();
    if (v.isText()) return parseNumber(v.asText());
    return std::nullopt;
}

struct Rect {
    double x, y, w, h;
};

Rect record(const platform::Table& t) {
    return {t.get("x").asNumber(), t.get("y").asNumber(), t.get("w").asNumber(),
            t.get("h").asNumber()};
}

Rect array(const platform::Table& t) {
    return {t.get(1).asNumber(), t.get(2).asNumber(), t.get(3).asNumber(), t.get(4).asNumber()};
}

}  // namespace

bool isPointInRect(const platform::Value& px, const platform::Value& py, const platform::Value& rx,
                   const platform::Value& ry, const platform::Value& rw,
                   const platform::Value& rh) {
    auto x = number(px), y = number(py), l = number(rx), t = number(ry), w = number(rw),
         h = number(rh);
    if (!x || !y || !l || !t || !w || !h) return false;
    // Strict on all four sides: with l = 10 and w = 5, x = 10 and x = 15 are outside and x = 12 is
    // inside.
    return *l < *x && *x < *l + *w && *t < *y && *y < *t + *h;
}

bool isPointInRect(const platform::Value& px, const platform::Value& py,
                   const platform::Table& rect) {
    return isPointInRect(px, py, rect.get(1), rect.get(2), rect.get(3), rect.get(4));
}

bool isPointInOrAtRect(double px, double py, const platform::Table& rect) {
    // The field x alone picks the form, so a table holding both forms is read by its fields here,
    // while getRectCenterXY prefers element 1.
    Rect r = rect.has("x") ? record(rect) : array(rect);
    return r.x <= px && px <= r.x + r.w && r.y <= py && py <= r.y + r.h;
}

bool isRectCompletelyInRect(const platform::Table& small, const platform::Table& big) {
    Rect s = record(small), b = record(big);
    return s.x >= b.x && s.y >= b.y && s.x + s.w <= b.x + b.w && s.y + s.h <= b.y + b.h;
}

std::array<bool, 2> isRectCompletelyInRectEx(const platform::Table& small,
                                             const platform::Table& big) {
    Rect s = array(small), b = array(big);
    // The axes are judged apart, so a caller can tell which one sticks out: {0, 0, 5, 20} in {0,
    // 0, 10, 10} gives {true, false}.
    return {s.x >= b.x && s.x + s.w <= b.x + b.w, s.y >= b.y && s.y + s.h <= b.y + b.h};
}

bool isCollided(double x1, double y1, double w1, double h1, double x2, double y2, double w2,
                double h2) {
    // Two spans overlap when each starts before the other ends, and both axes must overlap. Spans
    // 0 to 5 and 5 to 8 only touch, since 5 < 5 fails.
    return x2 < x1 + w1 && x1 < x2 + w2 && y2 < y1 + h1 && y1 < y2 + h2;
}

bool areRectsInCollision(const platform::Table& rect1, const platform::Table& rect2) {
    Rect a = record(rect1), b = record(rect2);
    return isCollided(a.x, a.y, a.w, a.h, b.x, b.y, b.w, b.h);
}

std::pair<double, double> getRectCenterXY(const platform::Table& rect,
                                          std::pair<double, double> offset) {
    Rect r = rect.has(1) ? array(rect) : record(rect);
    return {r.x + r.w / 2 + offset.first, r.y + r.h / 2 + offset.second};
}

double distanceFrom(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

// First the quick refusal: both ends beyond the same edge. Then the crossings of the whole
// line (not only the segment) with the box's edges; a vertical line has an infinite slope
// and is decided by its x alone, a horizontal one by its y.
bool aabbContainsSegment(double x1, double y1, double x2, double y2, double minX, double minY,
                         double maxX, double maxY) {
    if ((x1 <= minX && x2 <= minX) || (y1 <= minY && y2 <= minY) || (x1 >= maxX && x2 >= maxX) ||
        (y1 >= maxY && y2 >= maxY))
        return false;
    // For (0, 0) to (4, 2) and a box from 1 to 3 on both axes, m is 0.5; the line has y = 0.5 at
    // the left edge and 1.5 at the right, and 1.5 lies between 1 and 3, so the answer is true.
    double m = (y2 - y1) / (x2 - x1);
    auto between = [](double v, double lo, double hi) { return lo < v && v < hi; };
    double y_at_min = m * (minX - x1) + y1;
    double y_at_max = m * (maxX - x1) + y1;
    if (between(y_at_min, minY, maxY) || between(y_at_max, minY, maxY)) return true;
    double x_at_min = (minY - y1) / m + x1;
    double x_at_max = (maxY - y1) / m + x1;
    return between(x_at_min, minX, maxX) || between(x_at_max, minX, maxX);
}
