/*
 * Covers a parent except for the open cells of a grid, with one polygon for the whole cover and
 * one hit area per cell. drawPatternedBackground lays four strips around the grid, then splits
 * each covered cell into one or two rectangles. polyBox appends every piece to the polygon's
 * `vertices` text, so pieces add up and none replaces an earlier one. The hit areas are made as
 * children of that polygon.
 */
#include "game/foundation/objects/grid_background.h"

#include <algorithm>

#include "game/core/game.h"
#include "game/foundation/objects/object_constructors.h"
#include "platform/tweens.h"

namespace {

struct Rect {
    double x, y, w, h;
};

// The first match wins when a cell is listed twice, and its `inverted` with it. The pointer leads
// into the caller's vector, so it must not outlive that vector.
const GridCell* listed(const std::vector<GridCell>& cells, int row, int column) {
    for (const GridCell& c : cells)
        if (c.row == row && c.column == column) return &c;
    return nullptr;
}

// The filled parts of a covered cell, by the first rule that applies.
std::vector<Rect> filledParts(const PatternOptions& o, int row, int col, Rect c) {
    double hw = c.w / 2, hh = c.h / 2;
    Rect top{c.x, c.y, c.w, hh}, bottom{c.x, c.y + hh, c.w, hh};
    Rect left{c.x, c.y, hw, c.h}, right{c.x + hw, c.y, hw, c.h};
    Rect tl{c.x, c.y, hw, hh}, tr{c.x + hw, c.y, hw, hh};
    Rect bl{c.x, c.y + hh, hw, hh}, br{c.x + hw, c.y + hh, hw, hh};
    // The list names the half left open, so the opposite half is filled. These four tests come
    // before the quadrants: a cell in both `bottom` and `top_left` gets just its top half, and
    // `inverted` is not read for them.
    if (listed(o.bottom, row, col)) return {top};
    if (listed(o.top, row, col)) return {bottom};
    if (listed(o.left, row, col)) return {right};
    if (listed(o.right, row, col)) return {left};
    struct Quadrant {
        const std::vector<GridCell>& cells;
        Rect half, quarter, own;
    };
    // Each entry gives the filled half, the filled quarter next to the cut, and the cut quarter
    // itself. A 100 x 100 cell at 0, 0 in `top_left` gets the bottom half (0, 50, 100 x 50) and
    // the top right quarter (50, 0, 50 x 50).
    const Quadrant quadrants[] = {{o.top_left, bottom, tr, tl},
                                  {o.top_right, bottom, tl, tr},
                                  {o.bottom_left, top, br, bl},
                                  {o.bottom_right, top, bl, br}};
    for (const Quadrant& q : quadrants)
        if (const GridCell* cell = listed(q.cells, row, col)) {
            if (cell->inverted) return {q.own};
            return {q.half, q.quarter};
        }
    return {c};
}

// The type is checked before the value is read; nil and the text "0" therefore count as open.
bool covered(const platform::Value& v) {
    return (v.isNumber() && v.asNumber() == 0) || (v.isBool() && !v.asBool());
}

// The area spans the whole cell, so a partly filled cell blocks clicks over its open part too.
void addCellHitArea(platform::Object& poly, Rect c, bool block) {
    platform::Table params{{"name", block ? "patterned_background_click_blocker_cell"
                                          : "patterned_background_click_propagator_cell"},
                           {"image", ""},
                           {"x", c.x},
                           {"y", c.y},
                           {"w", c.w},
                           {"h", c.h},
                           {"tag", block ? "blockMatch3Input" : "allowMatch3Input"},
                           {"hit_test", block ? "enabled" : "disabled"},
                           {"parent", platform::Value(&poly)}};
    ImageBox(params);
}

}  // namespace

void polyBox(platform::Object& poly, double x, double y, double w, double h,
             const std::string& color) {
    auto n = [](double v) { return platform::Value(v).toString(); };
    // The middle two values run from 0 to 1 across each rectangle, and two corners appear twice
    // because the triangles share a diagonal.
    const double pts[6][4] = {{x, y, 0, 0},         {x + w, y, 1, 0}, {x + w, y + h, 1, 1},
                              {x + w, y + h, 1, 1}, {x, y + h, 0, 1}, {x, y, 0, 0}};
    std::string text = poly.text("vertices");
    for (const auto& p : pts) {
        if (!text.empty()) text += ";";
        text += n(p[0]) + "," + n(p[1]) + "," + n(p[2]) + "," + n(p[3]) + "," + color;
    }
    poly.set("vertices", text);
}

PatternedBackground drawPatternedBackground(
    platform::Object& parent, double grid_x, double grid_y, double cell_w, double cell_h,
    const std::vector<std::vector<platform::Value>>& pattern, const PatternOptions& options) {
    double W = parent.w(), H = parent.h();
    // A named local, since Container takes its table by non-const reference and removes `parent`
    // from it.
    platform::Table box{{"w", W},
                        {"h", H},
                        {"anchors", "all"},
                        {"hit_test", "disabled"},
                        {"parent", platform::Value(&parent)}};
    platform::ObjectRef container = Container(box);
    platform::ObjectTree& tree = game::platform().tree;
    platform::Object& poly = tree.create("PolygonObject", *container.get(),
                                         platform::Table{{"image", options.image},
                                                         {"w", W},
                                                         {"h", H},
                                                         {"anchors", "all"},
                                                         {"pivot_x", 0},
                                                         {"pivot_y", 0},
                                                         {"hit_test", "disabled"}});
    // The first row sets the grid's width, so rows should be equally long. An empty pattern gives
    // a 0 x 0 grid, and the top and bottom strips then meet.
    std::size_t columns = pattern.empty() ? 0 : pattern.front().size();
    double gw = static_cast<double>(columns) * cell_w;
    double gh = static_cast<double>(pattern.size()) * cell_h;
    polyBox(poly, 0, 0, W, grid_y);
    // This strip and the right one run 100 past the parent's edge. With W = 1000, grid_x = 200 and
    // gw = 600, the right one starts at 800 and is 300 wide.
    polyBox(poly, 0, grid_y + gh, W, H - grid_y - gh + 100);
    polyBox(poly, 0, grid_y, grid_x, gh);
    polyBox(poly, grid_x + gw, grid_y, W - grid_x - gw + 100, gh);
    for (std::size_t i = 0; i < pattern.size(); ++i)
        for (std::size_t j = 0; j < pattern[i].size(); ++j) {
            Rect cell{grid_x + static_cast<double>(j) * cell_w,
                      grid_y + static_cast<double>(i) * cell_h, cell_w, cell_h};
            bool block = covered(pattern[i][j]);
            if (block)
                for (const Rect& r :
                     filledParts(options, static_cast<int>(i) + 1, static_cast<int>(j) + 1, cell))
                    polyBox(poly, r.x, r.y, r.w, r.h);
            addCellHitArea(poly, cell, block);
        }
    if (options.do_fade_in) {
        poly.setAlpha(0);
        platform::fadeTo(poly, 255, 3);
    }
    return {container, poly.ref()};
}
