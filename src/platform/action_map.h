#pragma once
// "ActionMap": the colour regions of a scene, each a colour (six upper-case hex digits, or
// eight for a blocker that no hotspot is bound to, such as "C0FFEE01") over a
// rectangle or the ellipse inscribed in its box; later regions lie over earlier ones. A
// click runs the hotspot of the colour under the click point.
//
// Regions come from the layout's "regions" list (tables with color, shape, x, y, w, h and an
// optional name, a text that the build makes the region's typed name from; the
// shape defaults to "rect") or from addRegion. A bad region raises ScriptError naming the
// map and the region; "000000" is not a region colour, it is the answer where none is.
//
// colorAt answers in constant time with exact geometry: a coarse grid (8 units a cell,
// coarser for very large maps) lists, per cell, the regions overlapping it from the top
// down, cut after the first one that covers the whole cell; a query tests only that
// cell's short list. The grid is rebuilt on the first query after a change.
//
// The map takes the pointer only where a region is, so objects under it stay clickable
// between regions. Properties of its own: "regions", "colors" (comma-joined, in order of
// first definition), "center:" + colour ("x,y") and "bounds:" + colour ("x,y,w,h") of the
// first region of that colour in map-local units (nothing for an unknown colour).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/object_tree.h"

namespace platform {

struct ActionRegion {
    enum class Shape { Rect, Ellipse };
    std::string color;
    Shape shape = Shape::Rect;
    Rect box;
    std::string name;  // the region's name in the layout ("" for none), a text
    bool contains(Point p) const;
};

class ActionMap : public Object {
public:
    using RunHotspot = std::function<void(const std::string& color)>;

    // Maps start at z-order 100, in front of the scene's pictures.
    ActionMap(ObjectTree& tree, std::string kind, RunHotspot run_hotspot);

    // `shape` is "rect" or "ellipse"; the colour may be given in lower case.
    void addRegion(const std::string& color, const std::string& shape, Rect box);
    const std::vector<ActionRegion>& regions() const { return regions_; }
    // The colour at a point of the map's space; "000000" where no region is, and everywhere
    // while the map is invisible or transparent on screen.
    const std::string& colorAt(Point local) const;
    // The region colours in order of first definition.
    std::vector<std::string> colors() const;
    const ActionRegion* firstRegion(const std::string& color) const;

    bool containsLocal(Point local) const override;
    bool handlesClick() const override { return true; }

protected:
    void onClick(Point top) override;
    bool getOwn(std::string_view name, Value& out) const override;
    bool setOwn(std::string_view name, const Value& value) override;

private:
    const std::string& regionColorAt(Point local) const;  // ignores visibility
    void setRegions(const Value& list);
    void rebuildGrid() const;

    RunHotspot run_hotspot_;
    std::vector<ActionRegion> regions_;

    // The query index, rebuilt lazily after a change of the regions.
    mutable bool grid_dirty_ = true;
    mutable Point grid_origin_;
    mutable double cell_ = 8;
    mutable int cols_ = 0;
    mutable int rows_ = 0;
    mutable std::vector<std::uint32_t> cell_start_;    // cols_ * rows_ + 1 offsets
    mutable std::vector<std::uint32_t> cell_regions_;  // region indices, topmost first
};

// Makes "ActionMap" objects in the tree; a click on one calls run_hotspot with the colour
// under the click point (nothing where no region is).
void registerActionMapKind(ObjectTree& tree, ActionMap::RunHotspot run_hotspot);

}  // namespace platform
