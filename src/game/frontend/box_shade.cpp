/*
 * Builds and rebuilds the polygon behind a message box. makeShade places a full cover at once and,
 * for a holed shade, schedules cutHole, which keeps rescheduling itself until the frame is at rest
 * and then puts four strips in place of the cover. Both go through placeShade, whose resize
 * handler leads back to makeShade, so a resized shade passes through the same steps again. The
 * delayed calls carry a Shade by value and look up the box container afresh each time.
 */
#include "game/frontend/box_shade.h"

#include <vector>

#include "game/core/game.h"
#include "game/foundation/objects/object_tree_helpers.h"
#include "game/foundation/util/device.h"
#include "game/frontend/message_box.h"
#include "game/frontend/msgbox_util.h"
#include "game/runtime/ui_predicates.h"
#include "platform/animator.h"
#include "platform/message_box_queue.h"
#include "platform/tweens.h"

namespace ui::msgboxUtil {

namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Rect;

// What is needed to make the shade again later. The frame is held as a reference that can be
// tested, because it may be gone by the time a delayed call runs.
struct Shade {
    ObjectRef frame;
    bool hole;
    std::string color;
};

// Declared ahead because placeShade's resize handler calls it, while it calls placeShade itself.
void makeShade(const Shade& shade);

// The box container "vantrel_messagebox<N>" of the frame's instance number: the frame's
// ancestor of that name (a box opened in a scene's object stands in the scene's namespace),
// else the one under the interface root.
Object* boxContainerOf(const Object& frame) {
    const std::string name = std::string(platform::MessageBoxQueue::kContainerPrefix) +
                             std::to_string(getFrameContainerInstanceNumber(frame));
    for (Object* o = frame.parent(); o; o = o->parent())
        if (o->name() == name) return o;
    return game::platform().tree.find("ui." + name);
}

std::string polygonOf(const std::vector<Rect>& rects) {
    std::string out;
    for (const Rect& r : rects) {
        // Separates the squares, with no separator before the first, so one polygon object can
        // hold several.
        if (!out.empty()) out.append(";");
        out.append(getPolySquare(r.x, r.y, r.w, r.h));
    }
    return out;
}

// Replaces the box's shade with one of these rectangles.
void placeShade(Object& box, const Shade& shade, const std::vector<Rect>& rects) {
    const std::string name = box.name() + "_shadow";
    // The old shade goes first, so the box has at most one child of this name.
    if (Object* old = box.child(name)) old->destroy();
    Object& polygon =
        game::platform().tree.create("PolygonObject", box,
                                     platform::Table{{"name", name},
                                                     {"w", box.w()},
                                                     {"h", box.h()},
                                                     {"image", shade.color},
                                                     {"z_order", -1},
                                                     {"anchors", "left,top,right,bottom"},
                                                     {"vertices", polygonOf(rects)}});
    polygon.bind("SizeChanged", [shade](Object&, const platform::Args&) {
        game::platform().scenes.delayedCall(
            0, [shade] { makeShade(shade); }, platform::SceneManager::CallKind::Program);
    });
}

// The two checks look at different objects: animation on the frame's parent, and a tween on the
// box container.
bool settling(const Object& frame, const Object& box) {
    return (frame.parent() && platform::isAnimating(*frame.parent())) || platform::isTweening(box);
}

// The drawn rectangle of the frame in the given object (the interface root, or the box).
Rect drawnRect(const Object& frame, const Object& in) {
    const platform::Point at = frame.transformPoint({0, 0}, in);
    return {at.x, at.y, frame.w(), frame.h()};
}

bool cornersClear(Object& frame, Object& box, const Rect& r) {
    const Object& root = game::platform().tree.root();
    Object* top_left = box.hitTestAt(root.toTop({r.x, r.y}));
    // The last point inside the rectangle is one unit short of its far edges: for {100, 50, 300,
    // 200} the corners tested are (100, 50) and (399, 249).
    Object* bottom_right = box.hitTestAt(root.toTop({r.x + r.w - 1, r.y + r.h - 1}));
    // No hit at the top left counts as clear whatever the other corner gives; otherwise both
    // corners must hit the frame itself, not something lying over it.
    return !top_left || (top_left == &frame && bottom_right == &frame);
}

void cutHole(const Shade& shade) {
    // Tested on every look, which is what ends the repeated calls once the frame or its container
    // has gone.
    if (!shade.frame) return;
    Object& frame = *shade.frame;
    Object* box = boxContainerOf(frame);
    if (!box) return;
    // Settling is checked first, so the corners are probed only when neither movement is under
    // way.
    if (settling(frame, *box) ||
        !cornersClear(frame, *box, drawnRect(frame, game::platform().tree.root()))) {
        game::platform().scenes.delayedCall(
            kShadeLookSeconds, [shade] { cutHole(shade); },
            platform::SceneManager::CallKind::Program);
        return;
    }
    // In the box's own units: a box opened in a scene's object lies where that object is.
    const Rect f = drawnRect(frame, *box);
    const double d = FRAME_SHADOW_INNER_OFFSET;
    const double cw = box->w(), vh = box->h();
    // Strips above, left, right and below the hole, meeting without overlap. For a 1000 by 600 box
    // and a 400 by 300 frame at (200, 100), with d = 21, they are {0, 0, 1000, 121}, {0, 121, 221,
    // 258}, {579, 121, 421, 258} and {0, 379, 1000, 221}. The hole is thus 21 units smaller than
    // the frame on each side, and the frame's edge covers the seam.
    placeShade(*box, shade,
               {{0, 0, cw, f.y + d},
                {0, f.y + d, f.x + d, f.h - 2 * d},
                {f.x + f.w - d, f.y + d, cw - (f.x + f.w - d), f.h - 2 * d},
                {0, f.y + f.h - d, cw, vh - (f.y + f.h - d)}});
}

void makeShade(const Shade& shade) {
    if (isInHomeDesktop() && game::isLowEndDevice() && countQueuedMessageBoxes("") <= 1) return;
    if (!shade.frame) return;
    Object* box = boxContainerOf(*shade.frame);
    if (!box) return;
    placeShade(*box, shade, {{box->x(), box->y(), box->w(), box->h()}});
    if (!shade.hole) return;
    // The first look also waits, so even a frame already at rest has a whole shade for a moment.
    game::platform().scenes.delayedCall(
        kShadeLookSeconds, [shade] { cutHole(shade); }, platform::SceneManager::CallKind::Program);
}

}  // namespace

void createFrameShadow(Object& frame, bool hole, const std::string& shadowColor) {
    makeShade({frame.ref(), hole, shadowColor});
}

void createJournalShadow(Object&) {}

void createHooverMsgBoxShadow(Object& container) {
    // Both levels are checked because front() needs a list with at least one child.
    if (container.children().empty()) return;
    Object& layout = *container.children().front();
    if (layout.children().empty()) return;
    createFrameShadow(*layout.children().front(), true);
}

}  // namespace ui::msgboxUtil
