/*
 * Finds which colour region of a scene lies under a point and runs that colour's hotspot on a
 * click. Regions enter through addRegion or the "regions" property; both check them first and then
 * mark the grid dirty, and the next query rebuilds it. colorAt, containsLocal and onClick end in
 * regionColorAt, which reads the grid, while the property answers scan the region list itself. The
 * grid holds indices into that list, so code that changes the list must also set grid_dirty_.
 */
#include "platform/action_map.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/error.h"

namespace platform {

namespace {

const std::string kNoColor = "000000";
constexpr double kBaseCell = 8;
// At most 32768 cells; rebuildGrid doubles the cell size until the grid fits.
constexpr long kMaxCells = 1 << 15;

// Brings a colour to the one spelling that the map compares, so "c0ffee" is stored as "C0FFEE".
// Lookups compare whole strings and do not convert, so firstRegion finds nothing for the
// lower-case form.
std::string normalColor(std::string_view color) {
    std::string upper(color);
    // Eight digits name regions that no hotspot is bound to (the zoom blockers).
    bool hex = upper.size() == 6 || upper.size() == 8;
    for (char& c : upper) {
        hex = hex && std::isxdigit(static_cast<unsigned char>(c));
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (!hex) throw ScriptError("colour '" + std::string(color) + "' is not six hex digits");
    // A region of this colour could not be told from a miss, since callers compare the answer with
    // kNoColor.
    if (upper == kNoColor) throw ScriptError("colour 000000 means no region");
    return upper;
}

ActionRegion::Shape shapeOf(std::string_view shape) {
    if (shape == "rect") return ActionRegion::Shape::Rect;
    if (shape == "ellipse") return ActionRegion::Shape::Ellipse;
    throw ScriptError("shape '" + std::string(shape) + "' is neither \"rect\" nor \"ellipse\"");
}

double field(const Table& region, const char* name) {
    Value v = region.get(Value(name));
    if (!v.isNumber()) throw ScriptError(std::string("'") + name + "' is not a number");
    return v.asNumber();
}

// Whether the region holds the whole cell, so that no region below it can show there.
bool covers(const ActionRegion& r, const Rect& cell) {
    Point far{cell.x + cell.w, cell.y + cell.h};
    if (r.shape == ActionRegion::Shape::Rect)
        return r.box.x <= cell.x && r.box.y <= cell.y && r.box.x + r.box.w >= far.x &&
               r.box.y + r.box.h >= far.y;
    // The ellipse is convex: holding the four corners, it holds the cell.
    return r.contains({cell.x, cell.y}) && r.contains({far.x, cell.y}) &&
           r.contains({cell.x, far.y}) && r.contains(far);
}

std::string joinNumbers(std::initializer_list<double> numbers) {
    std::string text;
    for (double n : numbers) {
        if (!text.empty()) text += ',';
        text += Value(n).toString();
    }
    return text;
}

}  // namespace

bool ActionRegion::contains(Point p) const {
    // Comes first because an ellipse divides by half the width and height below.
    if (box.w <= 0 || box.h <= 0) return false;
    if (shape == Shape::Rect) return box.contains(p);
    double rx = box.w / 2, ry = box.h / 2;
    // Scales the ellipse to a unit circle. In a box of 20 by 10 at (0, 0), the point (10, 0) gives
    // dx 0 and dy -1, sum 1, and is inside; the corner (0, 0) gives 1 + 1 = 2 and is outside.
    double dx = (p.x - box.x - rx) / rx, dy = (p.y - box.y - ry) / ry;
    return dx * dx + dy * dy <= 1;
}

ActionMap::ActionMap(ObjectTree& tree, std::string kind, RunHotspot run_hotspot)
    : Object(tree, std::move(kind)), run_hotspot_(std::move(run_hotspot)) {
    set("z_order", 100);
}

void ActionMap::addRegion(const std::string& color, const std::string& shape, Rect box) {
    try {
        // The colour and shape are checked before anything is appended, so a bad region leaves the
        // list as it was.
        regions_.push_back({normalColor(color), shapeOf(shape), box, {}, {}});
    } catch (const ScriptError& e) {
        throw ScriptError("ActionMap '" + name() + "': " + e.what());
    }
    grid_dirty_ = true;
}

// The reference may point into a region's own text, so it holds only until the regions change.
const std::string& ActionMap::colorAt(Point local) const {
    if (!derivedVisible() || derivedAlpha() <= 0) return kNoColor;
    return regionColorAt(local);
}

std::vector<std::string> ActionMap::colors() const {
    std::vector<std::string> list;
    for (const ActionRegion& r : regions_)
        if (std::find(list.begin(), list.end(), r.color) == list.end()) list.push_back(r.color);
    return list;
}

const ActionRegion* ActionMap::firstRegion(const std::string& color) const {
    for (const ActionRegion& r : regions_)
        if (r.color == color) return &r;
    return nullptr;
}

// Unlike colorAt, this does not look at the map's visibility or alpha.
bool ActionMap::containsLocal(Point local) const {
    return regionColorAt(local) != kNoColor;
}

void ActionMap::onClick(Point top) {
    std::string color = colorAt(fromTop(top));  // a copy: the hotspot may change the map
    if (color != kNoColor && run_hotspot_) run_hotspot_(color);
    Object::onClick(top);
}

bool ActionMap::getOwn(std::string_view name, Value& out) const {
    if (name == "colors") {
        std::string joined;
        for (const std::string& c : colors()) {
            if (!joined.empty()) joined += ',';
            joined += c;
        }
        out = joined;
        return true;
    }
    if (name == "regions") {
        TablePtr list = Table::make();
        for (const ActionRegion& r : regions_)
            list->push(tbl({{"color", r.color},
                            {"shape", r.shape == ActionRegion::Shape::Rect ? "rect" : "ellipse"},
                            {"x", r.box.x},
                            {"y", r.box.y},
                            {"w", r.box.w},
                            {"h", r.box.h}}));
        out = list;
        return true;
    }
    // Both prefixes are seven characters long, which the substr(7) below relies on. For a box at
    // (10, 20) of 30 by 40, "center:" gives 25 and 40, and "bounds:" gives 10, 20, 30 and 40.
    bool center = name.starts_with("center:"), bounds = name.starts_with("bounds:");
    if (!center && !bounds) return false;
    const ActionRegion* r = firstRegion(std::string(name.substr(7)));
    // An unknown colour is answered like a name the map does not own.
    if (!r) return false;
    Point c = r->box.center();
    out = center ? joinNumbers({c.x, c.y}) : joinNumbers({r->box.x, r->box.y, r->box.w, r->box.h});
    return true;
}

bool ActionMap::setOwn(std::string_view name, const Value& value) {
    if (name == "regions") {
        setRegions(value);
        return true;
    }
    if (name == "colors" || name.starts_with("center:") || name.starts_with("bounds:"))
        throw ScriptError("property '" + std::string(name) + "' of ActionMap '" + this->name() +
                          "' cannot be set");
    return false;
}

// Replaces the whole list. Everything is parsed into a separate list that is moved in at the end,
// so an error in one region keeps all the old ones.
void ActionMap::setRegions(const Value& list) {
    if (!list.isTable() && !list.isNil())
        throw ScriptError("ActionMap '" + name() + "': regions must be a list of tables");
    std::vector<ActionRegion> parsed;
    const TablePtr& table = list.asTable();
    std::size_t count = table ? table->length() : 0;
    // List positions count from 1, and the error text names a region by the same number.
    for (std::size_t i = 1; i <= count; ++i) {
        try {
            TablePtr region = table->get(static_cast<int>(i)).asTable();
            if (!region) throw ScriptError("not a table");
            Value shape = region->get(Value("shape"));
            ActionRegion read{normalColor(region->get(Value("color")).asText()),
                              shapeOf(shape.isNil() ? std::string_view("rect") : shape.asText()),
                              {field(*region, "x"), field(*region, "y"), field(*region, "w"),
                               field(*region, "h")},
                              {},
                              {}};
            if (auto bad = readRegionVerb(*region, read.name, read.verb))
                throw ScriptError(bad->pointer.empty() ? bad->what
                                                       : bad->pointer + ": " + bad->what);
            parsed.push_back(std::move(read));
        } catch (const ScriptError& e) {
            throw ScriptError("ActionMap '" + name() + "': region " + std::to_string(i) + ": " +
                              e.what());
        }
    }
    regions_ = std::move(parsed);
    grid_dirty_ = true;
}

// Picks the cell of the point and tests its regions from the top down; the first that contains the
// point wins. With the origin at (0, 0), cells of 8 and 10 columns, the point (20, 9) is in column
// 2 of row 1, which is cell 12.
const std::string& ActionMap::regionColorAt(Point local) const {
    if (grid_dirty_) rebuildGrid();
    double fx = std::floor((local.x - grid_origin_.x) / cell_);
    double fy = std::floor((local.y - grid_origin_.y) / cell_);
    // Compared as doubles before the casts, since a negative or huge value does not fit the index
    // type. An empty grid has no columns, so its queries end here.
    if (fx < 0 || fy < 0 || fx >= cols_ || fy >= rows_) return kNoColor;
    std::size_t cell = static_cast<std::size_t>(fy) * cols_ + static_cast<std::size_t>(fx);
    for (std::uint32_t i = cell_start_[cell]; i < cell_start_[cell + 1]; ++i) {
        const ActionRegion& r = regions_[cell_regions_[i]];
        if (r.contains(local)) return r.color;
    }
    return kNoColor;
}

// Const because queries call it; it writes only the mutable index. Regions without area are left
// out in each pass, as contains refuses them anyway.
void ActionMap::rebuildGrid() const {
    grid_dirty_ = false;
    cols_ = rows_ = 0;
    cell_start_.assign(1, 0);
    cell_regions_.clear();
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const ActionRegion& r : regions_) {
        if (r.box.w <= 0 || r.box.h <= 0) continue;
        x0 = std::min(x0, r.box.x), y0 = std::min(y0, r.box.y);
        x1 = std::max(x1, r.box.x + r.box.w), y1 = std::max(y1, r.box.y + r.box.h);
    }
    // True only when no region had an area: the bounds are still the infinities they started as.
    if (x0 > x1) return;
    grid_origin_ = {x0, y0};
    // A map of 4000 by 3000 needs 500 x 375 cells at size 8 and 250 x 188 at 16, both over the
    // limit; it settles at 32 with 125 x 94.
    cell_ = kBaseCell;
    auto span = [this](double length) {
        return std::max(1L, std::lround(std::ceil(length / cell_)));
    };
    while (span(x1 - x0) * span(y1 - y0) > kMaxCells) cell_ *= 2;
    cols_ = static_cast<int>(span(x1 - x0));
    rows_ = static_cast<int>(span(y1 - y0));

    // Every (cell, region) hit in one flat list, regions from the top down; then gathered
    // by cell, keeping that order, into the two arrays the queries read.
    const std::size_t cells = static_cast<std::size_t>(cols_) * rows_;
    std::vector<std::uint8_t> covered(cells, 0);
    struct Hit {
        std::uint32_t cell, region;
    };
    // First and last column and row, both inclusive.
    struct Span {
        int c0, r0, c1, r1;
    };
    // A far edge on the grid's own border would give an index one too high: 80 units in cells of 8
    // give 10, cut to column 9. The near edges need no lower limit, as x0 and y0 are the smallest
    // ones.
    auto spanOf = [&](const ActionRegion& r) {
        return Span{static_cast<int>((r.box.x - x0) / cell_),
                    static_cast<int>((r.box.y - y0) / cell_),
                    std::min(cols_ - 1, static_cast<int>((r.box.x + r.box.w - x0) / cell_)),
                    std::min(rows_ - 1, static_cast<int>((r.box.y + r.box.h - y0) / cell_))};
    };
    // Room for the hits at once (what the regions touch, at most four a cell): the list
    // never copies itself as it grows.
    std::size_t touched = 0;
    for (const ActionRegion& r : regions_) {
        if (r.box.w <= 0 || r.box.h <= 0) continue;
        const Span s = spanOf(r);
        touched += static_cast<std::size_t>(s.c1 - s.c0 + 1) * (s.r1 - s.r0 + 1);
    }
    std::vector<Hit> hits;
    hits.reserve(std::min(touched, 4 * cells));
    for (std::size_t i = regions_.size(); i-- > 0;) {
        const ActionRegion& r = regions_[i];
        if (r.box.w <= 0 || r.box.h <= 0) continue;
        const auto [c0, r0, c1, r1] = spanOf(r);
        for (int row = r0; row <= r1; ++row) {
            for (int col = c0; col <= c1; ++col) {
                std::size_t cell = static_cast<std::size_t>(row) * cols_ + col;
                // A region higher up already fills this cell, so this one can't be seen in it.
                if (covered[cell]) continue;
                // Listed before the cover test, so that the covering region itself is the last
                // entry of its cell.
                hits.push_back({static_cast<std::uint32_t>(cell), static_cast<std::uint32_t>(i)});
                // A hair larger than the cell, so that rounding never cuts a list short.
                double m = cell_ * 1e-6;
                Rect box{x0 + col * cell_ - m, y0 + row * cell_ - m, cell_ + 2 * m, cell_ + 2 * m};
                if (covers(r, box)) covered[cell] = 1;
            }
        }
    }
    // Counts, then each count's start; the fill moves each start to its cell's end, which
    // is the next cell's start.
    cell_start_.assign(cells + 1, 0);
    for (const Hit& hit : hits) ++cell_start_[hit.cell + 1];
    for (std::size_t cell = 1; cell <= cells; ++cell) cell_start_[cell] += cell_start_[cell - 1];
    cell_regions_.resize(hits.size());
    // Hits are taken in their order, which keeps the topmost region first within each cell.
    for (const Hit& hit : hits) cell_regions_[cell_start_[hit.cell]++] = hit.region;
    // Undoes the shift made by the fill: 2, 2, 3, 3 becomes 0, 2, 2, 3 again. It runs downwards so
    // that each value is read before it is overwritten.
    for (std::size_t cell = cells; cell > 0; --cell) cell_start_[cell] = cell_start_[cell - 1];
    cell_start_[0] = 0;
}

void registerActionMapKind(ObjectTree& tree, ActionMap::RunHotspot run_hotspot) {
    // The callback is captured by value, and each map made gets its own copy.
    tree.registerKind("ActionMap", [run_hotspot](ObjectTree& t, const std::string& kind) {
        return std::make_shared<ActionMap>(t, kind, run_hotspot);
    });
}

}  // namespace platform
