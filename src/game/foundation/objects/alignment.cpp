/*
 * Places objects by writing their position and size, with both objects of a pair measured in one
 * space. alignObjectToOther() first centres the object, which settles the axis a side mode leaves
 * alone, then a horizontal or vertical helper overwrites the other axis. The helpers read back
 * values they have just set, so the order of their steps matters. The tree's viewport gives the
 * screen edges for maximizing and mirroring.
 */
#include "game/foundation/objects/alignment.h"

#include "game/core/game.h"
#include "platform/error.h"

using platform::Object;

namespace {

platform::Rect frameOf(const Object& o) {
    return {o.x(), o.y(), o.w(), o.h()};
}

platform::Object& viewport() {
    return game::platform().tree.viewport();
}

// The part of a side mode after its side: "", "_maximize", "_under" or "_modify"; false
// when the mode is not of that side.
bool sideMode(const std::string& mode, const std::string& side, std::string& variant) {
    // "right_under" with side "right" leaves "_under" and passes; "rightmost" leaves "most" and
    // fails. The variant is left untouched only when the prefix itself does not match.
    if (!mode.starts_with(side)) return false;
    variant = mode.substr(side.size());
    return variant.empty() || variant == "_maximize" || variant == "_under" || variant == "_modify";
}

[[noreturn]] void invalidMode(const std::string& mode) {
    throw platform::ScriptError(
        "\n\n*** alignObjectToOther() error ***\nalignment_mode parameter \"" + mode +
        "\" is not valid.");
}

void alignHorizontally(Object& o, const Object& m, const std::string& mode, double sep) {
    std::string v;
    if (sideMode(mode, "right", v)) {
        o.set("x", m.x() + m.w() + sep);
        // The width runs from the new x to the viewport's right edge, so x must be set first. A
        // model at x 100, 50 wide, with separation 10 gives x 160, and a viewport 800 wide gives w
        // 640.
        if (v == "_maximize") o.set("w", viewport().w() - o.x());
        // Steps back by the object's own width, so with no separation the right edges of object
        // and model line up.
        if (v == "_under") o.set("x", o.x() - o.w());
    } else {
        // The caller has already matched the mode to a side, so this call only serves to fill in
        // the variant.
        sideMode(mode, "left", v);
        o.set("x", m.x() - o.w() - sep);
        if (v == "_maximize") {
            // Fills the space from the screen's left edge to the model; the separation plays no
            // part here.
            o.set("x", 0);
            o.set("w", m.x());
        }
        if (v == "_under") o.set("x", o.x() + o.w());
    }
}

void alignVertically(Object& o, const Object& m, const std::string& mode, double sep) {
    std::string v;
    if (sideMode(mode, "up", v)) {
        o.set("y", m.y() - o.h() - sep);
        o.set("pivot_y", 0);
        if (v == "_maximize") {
            o.set("y", 0);
            o.set("h", m.y());
        }
        // Undoes the object's height from the step above, which leaves y at the model's top minus
        // the separation.
        if (v == "_under") o.set("y", o.y() + o.h());
    } else {
        sideMode(mode, "down", v);
        o.set("y", m.y() + m.h() + sep);
        o.set("pivot_y", 0);
        if (v == "_maximize") o.set("h", viewport().h() - o.y());
        if (v == "_under") o.set("y", o.y() - o.h());
    }
}

}  // namespace

platform::ObjectRef getObjectOrNil(const std::string& full_name) {
    return game::platform().tree.findRef(full_name);
}

void assumeObjectPositionAndSize(Object& object, const Object& model) {
    object.setPosition(model.x(), model.y());
    object.setSize(model.w(), model.h());
}

platform::Point getChildRealXY(const Object& child) {
    const Object* parent = child.parent();
    if (!parent) return {child.x(), child.y()};
    return getChildRealXY(child, *parent);
}

platform::Point getChildRealXY(const Object& child, const Object& parent) {
    return {child.x() + parent.x(), child.y() + parent.y()};
}

void centerObjectOnRect(Object& object, const platform::Rect& rect) {
    object.setPosition(rect.x + (rect.w - object.w()) / 2, rect.y + (rect.h - object.h()) / 2);
}

void centerObjectOnOther(Object& object, const Object& other) {
    centerObjectOnRect(object, frameOf(other));
}

void centerObjectOnScreen(Object& object) {
    centerObjectOnRect(object, {0, 0, viewport().w(), viewport().h()});
}

platform::Point getCenterXY(const std::string& image_name, double screen_w, double screen_h) {
    platform::ImageSize size = game::platform().images.size(image_name);
    return {screen_w / 2 - size.w / 2, screen_h / 2 - size.h / 2};
}

void alignObjectToOther(Object& object, const Object& model, const std::string& alignment_mode,
                        double separation) {
    const std::string& mode = alignment_mode;
    // A "_modify" mode skips the centring, so the object keeps its place on the axis that the mode
    // does not set.
    if (mode.find("_modify") == std::string::npos) centerObjectOnOther(object, model);
    std::string variant;
    if (sideMode(mode, "right", variant) || sideMode(mode, "left", variant)) {
        alignHorizontally(object, model, mode, separation);
    } else if (sideMode(mode, "up", variant) || sideMode(mode, "down", variant)) {
        alignVertically(object, model, mode, separation);
    } else if (mode == "mirror_right" || mode == "mirror_left") {
        // Reflects the model's frame across the viewport: width 800 with a model at x 100, 50
        // wide, gives 800 - 100 - 50 = 650 plus the separation. Both names give the same result,
        // and y stays centred on the model.
        object.set("x", viewport().w() - model.x() - model.w() + separation);
    } else if (mode == "mirror_up" || mode == "mirror_down") {
        object.set("y", viewport().h() - model.y() - model.h() + separation);
    } else if (mode != "center") {
        invalidMode(mode);
    }
}
