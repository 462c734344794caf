/*
 * Builds window parts by filling a parameter table from the geometry of an existing object and
 * handing it to a constructor. The remaining functions only compute or test: the x of a side
 * plate, and a light background found by walking up the parents.
 */
#include "game/foundation/objects/window_builders.h"

#include "game/core/game.h"
#include "game/foundation/objects/centring.h"
#include "game/foundation/objects/object_constructors.h"

namespace ui {

platform::ObjectRef createTapExtender(platform::Object& obj, double scale) {
    double w = obj.w(), h = obj.h();
    // The extra size is split evenly: at width 100, scale 1.5 and pivot 50, x is -25 and the width
    // 150, so 25 stick out on each side.
    platform::Table params{{"parent", platform::Value(obj.ref())},
                           {"x", -w * (scale - 1) / 2 + (obj.pivotX() - w / 2)},
                           {"y", -h * (scale - 1) / 2 + (obj.pivotY() - h / 2)},
                           {"w", scale * w},
                           {"h", scale * h},
                           {"shape", "ellipse"},
                           {"selection_mode", 1},
                           {"color", "FFFFFF"},
                           {"name", "mobileTapExtender_" + obj.name()}};
    return ActionMap(params);
}

platform::Object& createBackgroundFader(platform::Object& parent) {
    platform::Object& root = game::platform().tree.root();
    platform::Table params{{"parent", platform::Value(parent.ref())},
                           {"color", "0x0000007F"},
                           {"w", root.w()},
                           {"h", root.h()},
                           {"z_order", -1},
                           {"anchors", "left,top,right,bottom"}};
    platform::ObjectRef fader = FilledRect(params);
    util::centerObject(*fader);
    // The caller gets `parent` back, not the fader.
    return parent;
}

// A pane 200 wide at scale 0.5 in a parent 1000 wide gives 900.
double getVerticalPlateX(const platform::Object& pane, const platform::Object& parent) {
    return parent.w() - pane.w() * pane.scaleX();
}

bool _isParentBackgroundLight(const platform::Object&) {
    return false;
}

bool isParentBackgroundLight(const platform::Object& parent) {
    // The walk starts at `parent` itself and ends at the first match or above the topmost
    // ancestor.
    for (const platform::Object* o = &parent; o; o = o->parent())
        if (_isParentBackgroundLight(*o)) return true;
    return false;
}

}  // namespace ui
