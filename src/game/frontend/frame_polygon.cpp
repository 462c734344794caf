// The tiled frame polygon with cut corners (standard_frame.h).
#include <cmath>
#include <cstdlib>
#include <string>

#include "game/core/game.h"
#include "game/frontend/standard_frame.h"

namespace ui::msgboxUtil {

namespace {

using platform::Object;

struct Corner {
    double x, y;
};

// The texture region of the image, shrunk by the source margin.
platform::Rect sourceOf(const std::string& image) {
    const platform::Images& images = game::platform().images;
    platform::Rect r{0, 0, 0, 0};
    // An image without a texture rectangle of its own is taken whole, from (0, 0) to its size.
    if (std::optional<platform::Rect> t = images.textureRect(image))
        r = *t;
    else {
        const platform::ImageSize size = images.size(image);
        r = {0, 0, size.w, size.h};
    }
    // The floor of 1 keeps the tile counts finite, since tileFramePolygon divides by this width
    // and height.
    return {r.x + kFrameSourceMargin, r.y + kFrameSourceMargin,
            std::max(1.0, r.w - 2 * kFrameSourceMargin),
            std::max(1.0, r.h - 2 * kFrameSourceMargin)};
}

// Reads the leading number of the tag: "4" gives 4 and "3x" gives 3, while an empty tag, "abc",
// "0" or "-2" gives the default.
int subGridOf(const Object& polygon) {
    const std::string& tag = polygon.tag();
    char* end = nullptr;
    const long n = std::strtol(tag.c_str(), &end, 10);
    return end != tag.c_str() && n > 0 ? static_cast<int>(n) : kDefaultSubGrid;
}

// Collects triangles as text, three vertices each, in the form the polygon's "vertices" property
// takes.
class Tiler {
public:
    explicit Tiler(const platform::Rect& source) : src_(source) {}
    const std::string& text() const { return text_; }

    // One cell of a tile: (x0, y0)-(x1, y1) in the polygon, (u0, v0)-(u1, v1) across the tile.
    void cell(double x0, double y0, double x1, double y1, double u0, double v0, double u1,
              double v1, int cut) {
        const Corner tl{x0, y0}, tr{x1, y0}, bl{x0, y1}, br{x1, y1};
        const Corner ftl{u0, v0}, ftr{u1, v0}, fbl{u0, v1}, fbr{u1, v1};
        // A cut cell emits one triangle, which leaves out the named corner; any other value emits
        // two that fill the cell.
        switch (cut) {
            case 0:
                return tri(bl, fbl, tr, ftr, br, fbr);  // top-left corner left out
            case 1:
                return tri(tl, ftl, br, fbr, bl, fbl);  // top-right
            case 2:
                return tri(tl, ftl, tr, ftr, br, fbr);  // bottom-left
            case 3:
                return tri(tl, ftl, tr, ftr, bl, fbl);  // bottom-right
            default:
                tri(tl, ftl, tr, ftr, br, fbr);
                tri(tl, ftl, br, fbr, bl, fbl);
        }
    }

private:
    // Writes "x,y,u,v" with ';' between vertices. The fractions 0 to 1 are mapped into the source:
    // with src_.x = 10 and src_.w = 100, a fraction of 0.5 gives 60.
    void vertex(Corner at, Corner f) {
        if (!text_.empty()) text_ += ';';
        text_ += platform::Value(at.x).toString() + ',' + platform::Value(at.y).toString() + ',' +
                 platform::Value(src_.x + f.x * src_.w).toString() + ',' +
                 platform::Value(src_.y + f.y * src_.h).toString();
    }
    void tri(Corner a, Corner fa, Corner b, Corner fb, Corner c, Corner fc) {
        vertex(a, fa);
        vertex(b, fb);
        vertex(c, fc);
    }
    platform::Rect src_;
    std::string text_;
};

// Does nothing until "frame_shadow" holds an object. The image starts one reach outside the
// top-left corner and ends at the polygon's middle, as x - reach + w / 2 + reach = x + w / 2.
void placeShadow(Object& polygon) {
    const platform::Value shadow = polygon.get("frame_shadow");
    const platform::ObjectRef ref = shadow.isObject() ? shadow.asObject() : platform::ObjectRef{};
    if (!ref) return;
    Object& image = *ref;
    image.setPosition(polygon.x() - kFrameShadowReach, polygon.y() - kFrameShadowReach);
    image.setSize(polygon.w() / 2 + kFrameShadowReach, polygon.h() / 2 + kFrameShadowReach);
}

}  // namespace

// Rebuilds the whole vertex list from the current size, so it can be called again after any
// resize.
void tileFramePolygon(Object& polygon) {
    const platform::Rect src = sourceOf(polygon.text("image"));
    const double pw = polygon.w(), ph = polygon.h();
    // Rounding up shrinks tiles to fit: a width of 250 over a source 100 wide gives 3 tiles of
    // about 83.3. At least one tile is kept when the polygon has no size.
    const int nx = std::max(1, static_cast<int>(std::ceil(pw / src.w)));
    const int ny = std::max(1, static_cast<int>(std::ceil(ph / src.h)));
    const double tw = pw / nx, th = ph / ny;
    const int g = subGridOf(polygon);
    Tiler tiler(src);
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            const double x = i * tw, y = j * th;
            // Ordered like the cut cases in Tiler::cell: top-left, top-right, bottom-left,
            // bottom-right. In a single-tile polygon all four are true.
            const bool corners[4] = {i == 0 && j == 0, i == nx - 1 && j == 0, i == 0 && j == ny - 1,
                                     i == nx - 1 && j == ny - 1};
            if (!(corners[0] || corners[1] || corners[2] || corners[3])) {
                tiler.cell(x, y, x + tw, y + th, 0, 0, 1, 1, -1);
                continue;
            }
            // Only corner tiles are subdivided, so the cut takes a corner of one small cell and
            // not of the whole tile. With g = 4 its legs are a quarter of the tile's sides.
            for (int b = 0; b < g; ++b) {
                for (int a = 0; a < g; ++a) {
                    const bool at[4] = {a == 0 && b == 0, a == g - 1 && b == 0,
                                        a == 0 && b == g - 1, a == g - 1 && b == g - 1};
                    int cut = -1;
                    // The first match wins, so a cell that is several corners at once, as with one
                    // tile and g = 1, loses only the top-left.
                    for (int k = 0; k < 4 && cut < 0; ++k)
                        if (corners[k] && at[k]) cut = k;
                    const double cw = tw / g, ch = th / g;
                    tiler.cell(x + a * cw, y + b * ch, x + (a + 1) * cw, y + (b + 1) * ch,
                               double(a) / g, double(b) / g, double(a + 1) / g, double(b + 1) / g,
                               cut);
                }
            }
        }
    }
    polygon.set("vertices", tiler.text());
    placeShadow(polygon);
}

// The sub-grid size travels in the tag, where subGridOf finds it again at each retiling.
platform::ObjectRef createFramePolyObject(Object& parent, double x, double y, double w, double h,
                                          const std::string& image, int subGridSize) {
    Object& polygon =
        game::platform().tree.create("PolygonObject", parent,
                                     platform::Table{{"name", "frameTile"},
                                                     {"tag", std::to_string(subGridSize)},
                                                     {"x", x},
                                                     {"y", y},
                                                     {"w", w},
                                                     {"h", h},
                                                     {"pivot_x", 0},
                                                     {"pivot_y", 0},
                                                     {"image", "ui.dlgFrame/" + image},
                                                     {"anchors", "left,top,right,bottom"},
                                                     {"hit_test", "disabled"}});
    tileFramePolygon(polygon);
    // The anchors let the polygon change size with its parent, and the vertices do not follow by
    // themselves, so each change tiles anew.
    polygon.bind("SizeChanged",
                 [](Object& self, const platform::Args&) { tileFramePolygon(self); });
    return polygon.ref();
}

}  // namespace ui::msgboxUtil
