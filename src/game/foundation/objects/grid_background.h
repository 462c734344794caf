#pragma once
// A translucent cover over a parent with a grid of cells cut out of it, for board
// puzzles: the cover fills everything around the grid and every covered cell (in whole or
// in part), and every cell gets an invisible hit area that blocks clicks (covered cells)
// or lets them through (open cells).
//
// Decisions:
// - No globals: the container and the polygon of the last cover are returned together
//   (PatternedBackground) instead of being kept in `polyContainer` and `polyBackground`.
// - The optional patterns are fields of one options struct; a cell is given as
//   {row, column} counted from 1, a quadrant entry also with `inverted`.
// - The cover's colour comes from its image; vertices are white.

#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/object_ref.h"
#include "platform/value.h"

struct GridCell {
    int row = 0, column = 0;
    bool inverted = false;  // quadrant patterns: only that quarter is covered
};

struct PatternOptions {
    std::string image{"0x00000070"};                         // black at alpha 112
    bool do_fade_in = false;                                 // from alpha 0 to 255 at speed 3
    std::vector<GridCell> top{}, bottom{}, left{}, right{};  // half covered
    std::vector<GridCell> top_left{}, top_right{}, bottom_left{}, bottom_right{};  // quarter cut
};

struct PatternedBackground {
    platform::ObjectRef container;  // the parent's size, anchored on all sides
    platform::ObjectRef polygon;    // the cover
};

// `pattern`: rows of cells; 0 or false is a covered cell, anything else an open one.
PatternedBackground drawPatternedBackground(
    platform::Object& parent, double grid_x, double grid_y, double cell_w, double cell_h,
    const std::vector<std::vector<platform::Value>>& pattern, const PatternOptions& options = {});
// Appends the rectangle as two triangles to a polygon object's vertices.
void polyBox(platform::Object& poly, double x, double y, double w, double h,
             const std::string& color = "FFFFFF");
