#pragma once
// Point and rectangle geometry. A rectangle is a table: array form {x, y, w, h} or record
// form with the fields x, y, w and h; each function says which it takes. x grows to the
// right, y downwards; a rectangle covers x to x + w and y to y + h. No state.

#include <array>
#include <utility>

#include "platform/value.h"

// Strictly inside (edges are outside). Every value is read as a number (a text holding
// one counts); any other value gives false.
bool isPointInRect(const platform::Value& px, const platform::Value& py, const platform::Value& rx,
                   const platform::Value& ry, const platform::Value& rw, const platform::Value& rh);
// The same with one rectangle in array form.
bool isPointInRect(const platform::Value& px, const platform::Value& py,
                   const platform::Table& rect);
// Inside or on an edge; the rectangle's fields, else its elements 1 to 4.
bool isPointInOrAtRect(double px, double py, const platform::Table& rect);
// Whether small lies within big (record form); shared edges count as inside.
bool isRectCompletelyInRect(const platform::Table& small, const platform::Table& big);
// {inside horizontally, inside vertically} (array form).
std::array<bool, 2> isRectCompletelyInRectEx(const platform::Table& small,
                                             const platform::Table& big);
// Overlap; touching edges do not collide.
bool isCollided(double x1, double y1, double w1, double h1, double x2, double y2, double w2,
                double h2);
bool areRectsInCollision(const platform::Table& rect1, const platform::Table& rect2);
// The centre plus an offset; array form, or record form when there is no element 1.
std::pair<double, double> getRectCenterXY(const platform::Table& rect,
                                          std::pair<double, double> offset = {0, 0});
double distanceFrom(double x1, double y1, double x2, double y2);
// Whether the line through the two points crosses the box (see the note in the source).
bool aabbContainsSegment(double x1, double y1, double x2, double y2, double minX, double minY,
                         double maxX, double maxY);
