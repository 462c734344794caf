/*
 * Builds the spotlight as a container on the interface root holding one polygon and, when a second
 * object is given, four boxes around it. One shared state record keeps the references, and its
 * focus reference decides whether a spotlight stands. Creation fills the record, starts the
 * animators and registers a per-frame update that recentres polygon and boxes in root coordinates.
 * Removal, also called by that update, starts the reverse animators, hands the container to a
 * delayed destroy and clears the record.
 */
#include "game/gameplay/tutorial_focus.h"

#include <sstream>
#include <string>

#include "game/core/game.h"
#include "game/core/listener.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/animator_control.h"
#include "game/foundation/objects/delayed_destroy.h"
#include "game/foundation/objects/derived_constructors.h"

namespace game {

namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Rect;
using platform::Table;

Object& interfaceRoot() {
    return platform().tree.root();
}

// Maps the object's own box into root coordinates, so that polygon and boxes line up with it
// whatever its parent is.
Rect rectOnRoot(const Object& object) {
    return object.transformRect({0, 0, object.w(), object.h()}, interfaceRoot());
}

// The square of side F x size about the polygon's centre; the image covers the central
// size x size square and its edge, clamped, fills the rest.
std::string focusVertices(double size) {
    const platform::ImageSize image = platform().images.size(TUTORIAL_FOCUS_IMAGE);
    // For size 100 the corners lie at 50 - 1000 = -950 and 50 + 1000 = 1050. The texture runs from
    // -9.5 to 10.5 image widths over those 2000 units, so 0 meets the image's left edge and 100
    // its right edge.
    const double c = size / 2, half = TUTORIAL_FOCUS_SIZE_FACTOR * size / 2;
    const double near = -(TUTORIAL_FOCUS_SIZE_FACTOR - 1) / 2;
    const double far = 1 + (TUTORIAL_FOCUS_SIZE_FACTOR - 1) / 2;
    struct V {
        double x, y, u, v;
    };
    const V tl{c - half, c - half, near * image.w, near * image.h};
    const V tr{c + half, c - half, far * image.w, near * image.h};
    const V br{c + half, c + half, far * image.w, far * image.h};
    const V bl{c - half, c + half, near * image.w, far * image.h};
    std::ostringstream text;
    bool first = true;
    for (const V& v : {tl, tr, br, tl, br, bl}) {
        text << (first ? "" : ";") << v.x << ',' << v.y << ',' << v.u << ',' << v.v;
        first = false;
    }
    return text.str();
}

// The four boxes that leave only the rectangle G clickable, over the whole root.
void placeForcedInputBoxes(TutorialFocusState& s, const Rect& g) {
    const double W = interfaceRoot().w(), H = interfaceRoot().h();
    // The boxes overlap at the corners and leave no gap. On a 1000 x 700 root with G at 300,200
    // sized 100 x 50, the right box starts at 400 and is 600 wide; the lower one starts at 250 and
    // is 450 high.
    const Rect boxes[4] = {{0, 0, g.x, H},
                           {g.x + g.w, 0, W - g.x - g.w, H},
                           {0, 0, W, g.y},
                           {0, g.y + g.h, W, H - g.y - g.h}};
    for (int i = 0; i < 4; ++i) {
        // Made on the first call, only moved on the later ones from the per-frame update.
        if (!s.boxes[i]) {
            s.boxes[i] = platform().tree.create("Container", *s.container).ref();
            s.boxes[i]->bind("Click", [](Object&, const platform::Args&) {});
        }
        s.boxes[i]->setPosition(boxes[i].x, boxes[i].y);
        s.boxes[i]->setSize(boxes[i].w, boxes[i].h);
    }
}

void centreOn(Object& focus, const Rect& r) {
    focus.setPosition(r.x + (r.w - focus.w()) / 2, r.y + (r.h - focus.h()) / 2);
}

// Every frame: follow the object, or end with it.
platform::Value followTrackedObject(const platform::Value&) {
    TutorialFocusState& s = tutorialFocusState();
    if (!s.focus) return false;
    // Compares the object's own x and y with those at creation, so a move of its parent alone is
    // followed and does not end the focus.
    const bool moved = s.tracked && s.end_on_move &&
                       (s.tracked->x() != s.tracked_x || s.tracked->y() != s.tracked_y);
    if (!s.tracked || moved) {
        // This clears the record behind s, so the function has to leave without reading it again.
        destroyTutorialFocus();
        return false;
    }
    centreOn(*s.focus, rectOnRoot(*s.tracked));
    if (s.force_activation && s.boxes[0]) placeForcedInputBoxes(s, rectOnRoot(*s.force_activation));
    return true;
}

}  // namespace

ObjectRef createTutorialFocus(double size, const ObjectRef& highlight_object,
                              const ObjectRef& force_activation_object,
                              bool destroy_on_highlight_object_position_change) {
    TutorialFocusState& s = tutorialFocusState();
    if (s.focus) return {};
    if (!highlight_object) return {};
    s = {};
    s.tracked = highlight_object;
    s.force_activation = force_activation_object;
    s.tracked_x = highlight_object->x();
    s.tracked_y = highlight_object->y();
    s.end_on_move = destroy_on_highlight_object_position_change;
    Object& root = interfaceRoot();
    s.container = platform()
                      .tree
                      .create("Container", root,
                              Table{{"x", 0},
                                    {"y", 0},
                                    {"w", root.w()},
                                    {"h", root.h()},
                                    {"z_order", kTutorialFocusZOrder},
                                    {"anchors", "left,top,right,bottom"},
                                    {"hit_test", "children_only"}})
                      .ref();
    const Rect r = rectOnRoot(*highlight_object);
    Object& focus = platform().tree.create("PolygonObject", *s.container,
                                           Table{{"w", size},
                                                 {"h", size},
                                                 {"pivot_x", size / 2},
                                                 {"pivot_y", size / 2},
                                                 {"image", TUTORIAL_FOCUS_IMAGE},
                                                 {"vertices", focusVertices(size)},
                                                 {"hit_test", "disabled_recursive"},
                                                 {"alpha", 0}});
    centreOn(focus, r);
    s.focus = focus.ref();
    Table fade{{1, s.focus}, {"offset", 0}, {"amplitude", TUTORIAL_FOCUS_ALPHA}, {"speed", 2}};
    attachAlphaChanger(fade);
    // A quarter sine wave takes the scale from 10 down to 10 - 9 = 1.
    Table close_in{{1, s.focus},   {"func", "sine"},  {"periods", 0.25},
                   {"offset", 10}, {"amplitude", -9}, {"speed", 0.5}};
    attachScalerXY(close_in);
    if (force_activation_object) placeForcedInputBoxes(s, rectOnRoot(*force_activation_object));
    listener::register_(listener::uiLists(), "onUpdate", followTrackedObject,
                        {.functionName = kTutorialFocusUpdate,
                         .interval = listener::CRITICAL_PRIORITY,
                         .key = kTutorialFocusUpdate});
    return s.focus;
}

void destroyTutorialFocus() {
    TutorialFocusState& s = tutorialFocusState();
    if (!s.container || !s.focus) return;
    Object& focus = *s.focus;
    // The opening animators must go first, or they would keep driving the same alpha and scale.
    // The fade starts from the alpha reached so far, so an early end does not jump.
    destroyObjectAnimators(focus);
    Table fade{
        {1, s.focus}, {"offset", focus.alpha()}, {"amplitude", -focus.alpha()}, {"speed", 4}};
    attachAlphaChanger(fade);
    // The timer enters the half wave at its middle, where the scale is 10 - 9 = 1, and from there
    // it grows back towards 10.
    Table open_out{{1, s.focus},      {"func", "sine"}, {"periods", 0.5}, {"offset", 10},
                   {"amplitude", -9}, {"speed", 0.5},   {"timer", 0.5}};
    attachScalerXY(open_out);
    delayedDestroy(*s.container, 0.25);
    // Cleared last, since the steps above still read its references.
    s = {};
}

TutorialFocusState& tutorialFocusState() {
    return current().state<TutorialFocusState>();
}

}  // namespace game
