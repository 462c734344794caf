// The tutorial's click blocker and its arrow: four boxes around one target rectangle take
// every click but those on the target; an interface-object target also gets the spotlight.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/function_error.h"
#include "game/core/game.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/util/strings.h"
#include "game/gameplay/hopa_tutorial.h"
#include "game/gameplay/tutorial_focus.h"
#include "platform/error.h"

namespace hopaTutorial {

namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Rect;
using platform::Table;
using platform::Value;

Object& interfaceRoot() {
    return game::platform().tree.root();
}

[[noreturn]] void unknownTarget() {
    functionError("setClickBlocker", "unknown target type");
}

// Splits on commas and keeps empty pieces: "1,2" gives "1" and "2", "1," gives "1" and "", and an
// empty text gives one empty piece. Without a further comma the piece runs to the end, and start
// then passes size(), which ends the loop.
std::vector<std::string> pieces(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        out.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return out;
}

// The first action map below the interface root, depth first, that holds the colour: the
// colour's bounds, through the map, in interface-root coordinates.
bool findColorRect(Object& object, const std::string& color, Rect& out) {
    for (const std::shared_ptr<Object>& child : object.children()) {
        if (child->kind() == "ActionMap") {
            // The comparison is exact, so the caller must pass the colour in upper case and
            // without its "0x".
            const std::vector<std::string> colors = pieces(child->text("colors"));
            if (std::find(colors.begin(), colors.end(), color) != colors.end()) {
                const std::vector<std::string> b = pieces(child->text("bounds:" + color));
                // A map that lists the colour but holds no bounds of four pieces is passed over,
                // and the search goes on among its children and later siblings. The output
                // rectangle is written only when the answer is true.
                if (b.size() == 4) {
                    const Rect local{std::stod(b[0]), std::stod(b[1]), std::stod(b[2]),
                                     std::stod(b[3])};
                    out = child->transformRect(local, interfaceRoot());
                    return true;
                }
            }
        }
        if (findColorRect(*child, color, out)) return true;
    }
    return false;
}

// The target as a rectangle of the interface root, and the object for the spotlight.
Rect targetRect(const Value& target, ObjectRef& spotlight) {
    // Only a target passed as an object fills the spotlight reference. One found by name or
    // answered by a function leaves it empty, so setClickBlocker then creates no spotlight.
    if (target.isObject()) {
        ObjectRef object = target.asObject();
        if (!object) unknownTarget();
        spotlight = object;
        return getTransformedRect(target);
    }
    if (target.isTable()) return getTransformedRect(target);
    if (target.isText()) {
        const std::string text(target.asText());
        // This test comes before the lookup by name, so a text that begins with "0x" is taken as a
        // colour and never as an object's name.
        if (text.starts_with("0x")) {
            Rect rect;
            if (!findColorRect(interfaceRoot(), upperCase(text.substr(2)), rect)) unknownTarget();
            return rect;
        }
        Object* object = game::platform().tree.find(text);
        if (!object) unknownTarget();
        return getTransformedRect(Value(object));
    }
    if (target.isFunction()) {
        const Value object = target.call();
        if (!object.isObject() || !object.asObject()) unknownTarget();
        return getTransformedRect(object);
    }
    unknownTarget();
}

// A fully transparent box that swallows the clicks falling on it.
void addBox(Object& blocker, const Rect& box) {
    // A target that reaches past the root's edge makes a side box's width or height negative; the
    // clamp turns that into zero.
    Object& image = game::platform().tree.create("ImageBox", blocker,
                                                 Table{{"image", "0xFF000000"},
                                                       {"x", box.x},
                                                       {"y", box.y},
                                                       {"w", std::max(0.0, box.w)},
                                                       {"h", std::max(0.0, box.h)}});
    image.bind("Click", [](Object&, const platform::Args&) {});
}

}  // namespace

// The errors raised here name setClickBlocker even when a step calls this directly, as
// selectInvItem does to turn an inventory object into a plain rectangle.
Rect getTransformedRect(const Value& target) {
    Object& root = interfaceRoot();
    if (target.isObject()) {
        ObjectRef object = target.asObject();
        if (!object) unknownTarget();
        // The box starts at 0, 0 because it is given in the object's own coordinates; the object's
        // place comes in through the transform, so adding its x and y here would count them twice.
        return object->transformRect({0, 0, object->w(), object->h()}, root);
    }
    const platform::TablePtr& record = target.asTable();
    if (!record) unknownTarget();
    ObjectRef parent = record->get("parent").asObject();
    if (!parent)
        throw platform::ScriptError(
            "setClickBlocker: target parent not specified, can't tranform coordinates.");
    const Rect local{record->get("x").asNumber(), record->get("y").asNumber(),
                     record->get("w").asNumber(), record->get("h").asNumber()};
    return parent->transformRect(local, root);
}

ClickBlockerResult setClickBlocker(const Value& target) {
    // The old blocker goes before the new target is looked up, so when the target is not found and
    // this raises, no blocker is left standing.
    destroyClickBlocker();
    ObjectRef spotlight;
    const Rect t = targetRect(target, spotlight);
    Object& root = interfaceRoot();
    const double W = root.w(), H = root.h();
    // The container covers the whole root, so it must not take clicks itself: with "children_only"
    // the gap between the four boxes stays open to the target. Its z order is one below the
    // message's.
    Object& blocker = game::platform().tree.create("Container", root,
                                                   Table{{"x", 0},
                                                         {"y", 0},
                                                         {"w", W},
                                                         {"h", H},
                                                         {"z_order", kBlockerZOrder},
                                                         {"hit_test", "children_only"}});
    const double pad = CLICK_BLOCKER_PADDING;
    // The left and right boxes have full height; the top and bottom ones fill only the column
    // between them, so none overlap. For a 1000 by 600 root and a target at 300, 200 of 100 by 50:
    // left {0, 0, 300, 600}, right {400, 0, 600, 600}, top {300, 0, 100, 200}, bottom {300, 250,
    // 100, 350}.
    addBox(blocker, {0, 0, t.x - pad, H});                                                // left
    addBox(blocker, {t.x + t.w + pad, 0, W - (t.x + t.w + pad), H});                      // right
    addBox(blocker, {t.x - pad, 0, t.w + 2 * pad, t.y - pad});                            // top
    addBox(blocker, {t.x - pad, t.y + t.h + pad, t.w + 2 * pad, H - (t.y + t.h + pad)});  // bottom
    Table destructor{{"parent", Value(&blocker)}};
    SceneSwitchDestructor(destructor);  // the blocker dies with its scene
    state().blocker = blocker.ref();
    // The size passed is twice the target's longer side: 200 for a target of 100 by 50.
    if (spotlight) game::createTutorialFocus(2 * std::max(t.w, t.h), spotlight);
    return {blocker.ref(), {t.x, t.y, t.w, t.h, t.x + t.w / 2, t.y + t.h / 2}};
}

bool isClickBlockerActive() {
    return static_cast<bool>(state().blocker);
}

// May be called when no blocker stands, as setClickBlocker does before its first one; the
// spotlight is removed in either case. Clearing the reference makes isClickBlockerActive answer
// false.
void destroyClickBlocker() {
    State& s = state();
    if (s.blocker) s.blocker->destroy();
    s.blocker = {};
    game::destroyTutorialFocus();
}

// --- The arrow ---

TutorialArrow::TutorialArrow(platform::Point point, const std::string& hint_arrow_image,
                             Object& parent) {
    platform::Platform& p = game::platform();
    const std::string image = "ui.hintarrows/" + hint_arrow_image;
    const platform::ImageSize size = p.images.size(image);
    const double iw = size.w, ih = size.h;
    // Starts with the image centred on the point; the direction then shifts it by half its size,
    // and without a known direction both amplitudes stay 0.
    double x = point.x - iw / 2, y = point.y - ih / 2, amp_x = 0, amp_y = 0;
    // The direction is all that follows the first underscore: "hint_sw" gives "sw", while a name
    // with a second underscore gives no known direction.
    const std::size_t underscore = hint_arrow_image.find('_');
    const std::string dir =
        underscore == std::string::npos ? "" : hint_arrow_image.substr(underscore + 1);
    if (std::find(std::begin(CARDINAL_DIRECTIONS), std::end(CARDINAL_DIRECTIONS), dir) !=
        std::end(CARDINAL_DIRECTIONS)) {
        // The comma keeps both assignments under the if. For "sw", an 80 by 60 image and the point
        // 500, 300: x goes from 460 to 500 and y from 270 to 240, so the image's lower left corner
        // lies on the point.
        if (dir.starts_with('n')) amp_y = -10, y += ih / 2;  // up: its top edge on the point
        if (dir.starts_with('s')) amp_y = 10, y -= ih / 2;
        if (dir.ends_with('w')) amp_x = -10, x += iw / 2;
        if (dir.ends_with('e')) amp_x = 10, x -= iw / 2;
    }
    // The container keeps the computed place while the movers shift the image inside it. Hit
    // testing is off for it and its children, so an arrow lying over the target does not take the
    // target's click.
    containerArrow =
        p.tree
            .create(
                "Container", parent,
                Table{{"x", x}, {"y", y}, {"w", iw}, {"h", ih}, {"hit_test", "disabled_recursive"}})
            .ref();
    imageArrow =
        p.tree.create("ImageBox", *containerArrow, Table{{"image", image}, {"w", iw}, {"h", ih}})
            .ref();
    // The glow copy is a child of the arrow image, so it follows the bobbing without movers of its
    // own.
    imageArrowAdd =
        p.tree
            .create(
                "ImageBox", *imageArrow,
                Table{{"image", image}, {"w", iw}, {"h", ih}, {"blend_mode", "add"}, {"alpha", 0}})
            .ref();
    Table move_x{
        {1, imageArrow}, {"func", "sine"}, {"periods", -1}, {"amplitude", amp_x}, {"speed", 1}};
    attachMoverX(move_x);
    Table move_y{
        {1, imageArrow}, {"func", "sine"}, {"periods", -1}, {"amplitude", amp_y}, {"speed", 1}};
    attachMoverY(move_y);
    Table glow{{1, imageArrowAdd}, {"func", "sine"},   {"periods", -1},
               {"offset", 55},     {"amplitude", 110}, {"speed", 1}};
    attachAlphaChanger(glow);
}

// The class has no destructor, so a step can drop its TutorialArrow at once and the drawn arrow
// stays until its parent, the blocker, is destroyed. This call is for removing an arrow earlier.
void TutorialArrow::destroy() {
    if (!is_valid) throw platform::ScriptError("TutorialArrow is not valid");
    if (containerArrow) containerArrow->destroy();
    is_valid = false;
}

}  // namespace hopaTutorial
