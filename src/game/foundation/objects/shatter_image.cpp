/*
 * Cuts copies of an object into a grid and animates each cell by itself. attachShatterImage checks
 * the parameters, fills a Shatter, has buildPieces make the copies and their boxes, then calls
 * runPattern, which picks diagonalLeftUp, assemble or one or two table-driven sweeps. Those work
 * out a delay and amplitudes per piece and attach delayed animators. The Shatter lives only as
 * long as the call, so callbacks that run later capture copies of what they need. The object must
 * have a parent, since the copies and the container are made under it.
 */
#include "game/foundation/objects/shatter_image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/foundation/objects/alpha_fades.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/derived_constructors.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/objects/object_tree_helpers.h"
#include "game/foundation/util/const.h"
#include "game/foundation/util/numbers.h"
#include "platform/error.h"

using platform::Object;
using platform::ObjectRef;
using platform::Table;
using platform::Value;

namespace {

constexpr double kTintRed = 210, kTintGreen = 180, kTintBlue = 140;
constexpr double kLifetime = 5;  // seconds until the shatter container goes

// What makes a sweep's delay grow: Diagonal, a piece whose column equals its row; Column, a piece
// in another column than the one that fired last.
enum class Trigger { Diagonal, Column };
// Sweep moves pieces mainly towards the side, Droplet gives each next piece a faster vertical
// mover, and Violent darkens the pieces in a later call.
enum class Motion { Sweep, Droplet, Violent };
enum class Half { All, Right, Left };

// One pass over the pieces of `half`: they fly towards `side`, and the shared delay grows by
// `step` seconds whenever the trigger fires.
struct SweepSpec {
    std::string_view side;
    double step;
    Trigger trigger;
    Half half;
};

// The sweeps run in array order on one running delay, so a second sweep goes on from where the
// first left it. With a single sweep the second slot stays empty and `count` keeps it from being
// read.
struct SweepPattern {
    std::string_view type;
    bool backwards;
    Motion motion;
    std::array<SweepSpec, 2> sweeps;
    int count;  // sweeps used
};

constexpr std::array kSweepPatterns{
    SweepPattern{"fade_to_left_side",
                 false,
                 Motion::Sweep,
                 {{{"left", 0.1, Trigger::Diagonal, Half::All}}},
                 1},
    SweepPattern{"fade_to_right_side",
                 true,
                 Motion::Sweep,
                 {{{"right", 0.1, Trigger::Diagonal, Half::All}}},
                 1},
    SweepPattern{"swept_to_the_right_side",
                 false,
                 Motion::Sweep,
                 {{{"right", 0.2, Trigger::Column, Half::All}}},
                 1},
    SweepPattern{"swept_to_the_left_side",
                 true,
                 Motion::Sweep,
                 {{{"left", 0.04, Trigger::Column, Half::All}}},
                 1},
    SweepPattern{"swept_to_the_top_side",
                 true,
                 Motion::Sweep,
                 {{{"top", 0.2, Trigger::Column, Half::All}}},
                 1},
    SweepPattern{"swept_to_the_bottom_side",
                 true,
                 Motion::Sweep,
                 {{{"bottom", 0.2, Trigger::Column, Half::All}}},
                 1},
    SweepPattern{"instant_fade_to_left",
                 true,
                 Motion::Sweep,
                 {{{"left", 0.03, Trigger::Column, Half::All}}},
                 1},
    SweepPattern{"separate_object_left_and_right",
                 true,
                 Motion::Sweep,
                 {{{"right", 0.001, Trigger::Diagonal, Half::Right},
                   {"left", 0.001, Trigger::Column, Half::Left}}},
                 2},
    SweepPattern{"droplet_of_water_burst",
                 true,
                 Motion::Droplet,
                 {{{"right", 0.01, Trigger::Diagonal, Half::Right},
                   {"left", 0.01, Trigger::Column, Half::Left}}},
                 2},
    SweepPattern{"desintegrate_violent",
                 true,
                 Motion::Violent,
                 {{{"right", 0.01, Trigger::Diagonal, Half::Right},
                   {"left", 0.01, Trigger::Column, Half::Left}}},
                 2},
};

struct Piece {
    int i, j;
    ObjectRef box, image;
};

// The working state of one run. It refers to the caller's parameters and object without owning
// them. The cell size follows from the object's size: a width of 200 with cuts_x 4 gives pw 50.
struct Shatter {
    Shatter(const ShatterParams& params, Object& object)
        : p(params),
          obj(object),
          w(object.w()),
          h(object.h()),
          pw(w / params.cuts_x),
          ph(h / params.cuts_y) {}
    const ShatterParams& p;
    Object& obj;
    double w, h, pw, ph;
    int number = 0;
    ObjectRef container;
    std::vector<Piece> pieces;  // column 1 to cuts_x, within each row 1 to cuts_y
    // The running delay of the sweeps, read again by the deferred darkening.
    std::shared_ptr<double> running = std::make_shared<double>(0);
    // The y speed of the droplet pattern, raised for each piece and carried over from its first
    // sweep to its second.
    double vertical_speed = 0;
};

double randWhole(double lo, double hi) {
    double a = std::ceil(lo), b = std::floor(hi);
    if (a > b) return lo;
    return static_cast<double>(randInt(static_cast<std::int64_t>(a), static_cast<std::int64_t>(b)));
}

// Null also for the two patterns that have a function of their own, so validate names those
// separately.
const SweepPattern* sweepPattern(const std::string& type) {
    for (const SweepPattern& p : kSweepPatterns)
        if (p.type == type) return &p;
    return nullptr;
}

// Later steps rely on these checks: the cell size divides by the cuts, and runPattern dereferences
// the result of sweepPattern without testing it.
void validate(const ShatterParams& p) {
    if (!p.obj) throw platform::ScriptError("attachShatterImage: the object does not exist");
    if (p.cuts_x < 1 || p.cuts_y < 1)
        throw platform::ScriptError("attachShatterImage: cuts_x and cuts_y must be at least 1");
    if (!sweepPattern(p.type) && p.type != "fade_diagonal_left_up" &&
        p.type != "fade_in_object_piece_by_piece")
        throw platform::ScriptError("attachShatterImage: unknown type '" + p.type + "'");
}

// A copy of the object beside it: its kind and properties, no children.
ObjectRef copyOf(Object& o) {
    Table properties;
    // The name is left out so that a copy does not carry the original's name.
    for (const std::string& name : o.propertyNames())
        if (name != "name" && name != "type") properties.set(name, o.get(name));
    return game::platform().tree.create(o.kind(), *o.parent(), properties).ref();
}

// An animator of the quarter sine form, from where the property stands by `amplitude`.
void quarterSine(ObjectRef (*attach)(Table&), Object& o, const char* property, double amplitude,
                 double speed, double delay) {
    // A quarter period ends at the peak of the sine: offset 40 with amplitude 200 settles at 240.
    // The offset is read here, not when the delay ends, so the property must already hold its
    // starting value.
    Table p{{1, Value(o.ref())},
            {"func", "sine"},
            {"periods", const_::PERIODS_QUARTER},
            {"offset", o.number(property)},
            {"amplitude", amplitude},
            {"speed", speed},
            {"delay", delay}};
    attach(p);
}

// The amplitude is the signed difference: from 255 to 0 it is -255.
void fade(Object& o, double from, double to, double speed, double acceleration, double delay) {
    Table p{{1, Value(o.ref())},
            {"offset", from},
            {"amplitude", to - from},
            {"speed", speed},
            {"acceleration", acceleration},
            {"delay", delay}};
    attachAlphaChanger(p);
}

// The smallest n from 1 for which no object "fade_to_nothing_<n>" stands beside the object.
int freeNumber(const Object& parent) {
    const std::string& ns = parent.treeNamespace();
    for (int n = 1;; ++n) {
        std::string name = "fade_to_nothing_" + std::to_string(n);
        // The lookup needs the full name: with the namespace "ui" the first name tried is
        // "ui.fade_to_nothing_1".
        if (!game::platform().tree.find(ns.empty() ? name : ns + "." + name)) return n;
    }
}

// Steps 3 to 6: the copies, the shatter container and one clipped piece per cell.
void buildPieces(Shatter& s) {
    const ShatterParams& p = s.p;
    std::vector<ObjectRef> copies;
    for (int k = 0; k < p.cuts_x * p.cuts_y; ++k) copies.push_back(copyOf(s.obj));
    s.number = freeNumber(*s.obj.parent());
    Table frame{{"name", "fade_to_nothing_" + std::to_string(s.number)},
                {"x", s.obj.x()},
                {"y", s.obj.y()},
                {"w", s.w},
                {"h", s.h},
                {"alpha", 0},
                {"z_order", s.obj.zOrder()},
                {"parent", Value(s.obj.parent()->ref())}};
    s.container = Container(frame);
    std::size_t next = 0;
    for (int i = 1; i <= p.cuts_x; ++i) {
        for (int j = 1; j <= p.cuts_y; ++j) {
            // Each box is one unit larger than its cell both ways, so it overlaps its right and
            // lower neighbours.
            Table box{{"name", "cont_" + std::to_string(i) + "_" + std::to_string(j) + "_" +
                                   std::to_string(s.number)},
                      {"parent", Value(s.container)},
                      {"x", (i - 1) * s.pw},
                      {"y", (j - 1) * s.ph},
                      {"w", s.pw + 1},
                      {"h", s.ph + 1}};
            ObjectRef piece = Container(box);
            ObjectRef image = copies[next++];
            image->set("clip", true);
            reparentObject(*image, piece.get());
            if (p.set_rgb) {
                image->set("red", kTintRed);
                image->set("green", kTintGreen);
                image->set("blue", kTintBlue);
            }
            // Undoes the box's offset so that all cells together show one picture: with pw 50 and
            // ph 40, the box of column 3, row 2 stands at (100, 40) and its image at (-100, -40)
            // within it.
            image->setPosition(-(i - 1) * s.pw, -(j - 1) * s.ph);
            s.pieces.push_back({i, j, piece, image});
        }
    }
}

void darken(const Piece& piece, double speed, double delay) {
    // The image is looked up again because a deferred call may find it gone.
    if (Object* image = piece.image.get()) sinBrightnessChanger(*image, 0, speed * 5, delay);
}

// One piece flies off by (ax, ay) after d, shrinking; it darkens now unless deferred.
void flyOff(const Shatter& s, const Piece& piece, double d, double ax, double ay,
            double vertical_speed, bool darken_now = true) {
    // The box moves and shrinks, taking the image with it; only the brightness is changed on the
    // image itself.
    Object& box = *piece.box;
    quarterSine(attachMoverX, box, "x", ax, s.p.speed, d);
    quarterSine(attachMoverY, box, "y", ay, vertical_speed, d);
    // The amplitude of -1 takes a box at scale 1 down to 0.
    Table scale{{1, Value(piece.box)},
                {"func", "sine"},
                {"periods", const_::PERIODS_QUARTER},
                {"offset", box.scaleX()},
                {"amplitude", -1},
                {"speed", s.p.speed},
                {"delay", d}};
    attachScalerXY(scale);
    if (darken_now) darken(piece, s.p.speed, d);
}

// The pointers lead into s.pieces, so that vector must not change while the order is in use.
// Forwards starts at column 1, row 1 and goes down each column; backwards starts at the last
// column's last row.
std::vector<const Piece*> inOrder(const Shatter& s, bool backwards) {
    std::vector<const Piece*> order;
    for (const Piece& piece : s.pieces) order.push_back(&piece);
    if (backwards) std::reverse(order.begin(), order.end());
    return order;
}

bool inHalf(const Shatter& s, const Piece& piece, Half half) {
    // With 5 columns the middle is 2.5: Right takes columns 3 to 5, Left takes 1 and 2. With 4 it
    // is 2, and column 2 passes for both halves.
    double middle = s.p.cuts_x / 2.0;
    if (half == Half::Right) return !(piece.i < middle);
    if (half == Half::Left) return !(piece.i > middle);
    return true;
}

// The movers' amplitudes of one piece of a sweep.
std::pair<double, double> amplitudes(const Shatter& s, Motion motion, std::string_view side) {
    if (motion != Motion::Sweep) {
        // Sideways by 50 to 120, its sign set by the side, and up or down by at most half the
        // height.
        double ax = randWhole(50, 120);
        return {side == "left" ? -ax : ax, randWhole(-s.h / 2, s.h / 2)};
    }
    // For a width of 240, r lies between -80 and 60. Left and right use it as the vertical drift;
    // top and bottom use it negated as the horizontal one and move by the full height.
    double r = randWhole(-s.w / 3, s.w / 4);
    if (side == "left") return {-200, r};
    if (side == "right") return {200, r};
    return {-r, side == "top" ? -s.h : s.h};
}

// Trace for "swept_to_the_left_side" with 3 columns and the default delay 0.5: going backwards,
// column 3 differs from the initial 1 and fires, giving 0.54; column 2 gets 0.58 and column 1 gets
// 0.62. Going forwards, column 1 would not fire and would keep the starting delay.
void sweep(Shatter& s, const SweepPattern& pattern, const SweepSpec& sweep_step) {
    int fired_column = 1;
    for (const Piece* piece : inOrder(s, pattern.backwards)) {
        if (!inHalf(s, *piece, sweep_step.half)) continue;
        bool fires = sweep_step.trigger == Trigger::Diagonal ? piece->i == piece->j
                                                             : piece->i != fired_column;
        if (sweep_step.trigger == Trigger::Column && fires) fired_column = piece->i;
        // Added before the piece flies off, so the piece that fires already has the longer delay.
        if (fires) *s.running += sweep_step.step;
        auto [ax, ay] = amplitudes(s, pattern.motion, sweep_step.side);
        double vertical = s.p.speed;
        if (pattern.motion == Motion::Droplet) vertical = s.vertical_speed += 0.5;
        bool violent = pattern.motion == Motion::Violent;
        flyOff(s, *piece, *s.running, ax, ay, vertical, !violent);
        if (violent) {
            Piece later = *piece;
            double speed = s.p.speed;
            std::shared_ptr<double> running = s.running;
            // By the time this runs the sweeps are over, so every piece reads the same final delay
            // instead of the one it flew off with. The shared pointer keeps that number alive
            // after the Shatter is gone.
            game::platform().scenes.delayedCall(
                0.3, [later, speed, running] { darken(later, speed, *running); });
        }
    }
}

void diagonalLeftUp(Shatter& s) {
    double base = s.p.delay.value_or(0.5);
    for (const Piece* piece : inOrder(s, false)) {
        // Counts diagonals from the top left piece, which is 0. The small square term draws later
        // diagonals closer together: step 10 waits 0.5 + 10 * 0.095 = 1.45 seconds rather than
        // 1.5.
        double step = piece->i + piece->j - 2;
        double d = base + step * (0.1 - 0.0005 * step);
        flyOff(s, *piece, d, randWhole(-350, -200), randWhole(-150, 0), s.p.speed);
    }
}

// The container fades out and the caller hears of it once the last piece has settled.
void finishAssembling(const ObjectRef& container, const std::function<void()>& done) {
    if (Object* c = container.get()) fade(*c, 255, 0, 0.25, 0.25, 0.115);
    // Comes right after the fade is attached, so the container is still visible when the caller
    // hears of it.
    if (done) done();
}

void assemble(Shatter& s) {
    s.container->set("alpha", const_::MAX_ALPHA);
    double base = s.p.delay.value_or(0.5);
    bool left = s.p.direction == "left";
    int cx = s.p.cuts_x, cy = s.p.cuts_y;
    for (const Piece* piece : inOrder(s, true)) {
        double diagonal = piece->i + piece->j - 2;
        // In a grid of 4 by 3, "left" gives the top left piece 0 and the bottom right piece 5;
        // otherwise the bottom right piece has 2 and the top left one 7. The piece with the
        // highest step is the one that ends the pattern below.
        double step = left ? diagonal : (cx + cy) - diagonal;
        double d = base + step * (0.05 - 0.0005 * step);
        Object& image = *piece->image;
        double dx = randWhole(-10, 10), dy = randWhole(-10, 10);
        // Scatter first, then attach the movers, since quarterSine takes its offset from the
        // current position. An image at x -100 with dx 7 starts at -93 and, moved by -7, ends at
        // -100 again.
        image.setPosition(image.x() + dx, image.y() + dy);
        quarterSine(attachMoverX, image, "x", -dx, s.p.speed, d);
        quarterSine(attachMoverY, image, "y", -dy, s.p.speed, d);
        aniFadeIn(image, 4, d);
        bool last = left ? (piece->i == cx && piece->j == cy)
                         : (s.p.direction == "right" && piece->i == 1 && piece->j == 1);
        if (last) {
            ObjectRef container = s.container;
            std::function<void()> done = s.p.custom_function;
            event::animationCallback(piece->image,
                                     [container, done] { finishAssembling(container, done); });
        }
    }
}

void runPattern(Shatter& s) {
    if (s.p.type == "fade_diagonal_left_up") return diagonalLeftUp(s);
    if (s.p.type == "fade_in_object_piece_by_piece") return assemble(s);
    const SweepPattern& pattern = *sweepPattern(s.p.type);
    *s.running = s.p.delay.value_or(0.5);
    // With the default of 0.5 the first droplet piece gets a y speed of 1 and the next 1.5.
    s.vertical_speed = s.p.delay.value_or(0.5);
    for (int k = 0; k < pattern.count; ++k) sweep(s, pattern, pattern.sweeps[k]);
}

}  // namespace

ObjectRef attachShatterImage(const ShatterParams& params) {
    validate(params);
    Object& obj = *params.obj;
    Shatter s(params, obj);
    // The object changes colour through animators, while buildPieces sets the same colours on the
    // pieces at once.
    if (params.set_rgb) {
        sinRedChanger2(obj, kTintRed, 1.5);
        sinGreenChanger2(obj, kTintGreen, 1.5);
        sinBlueChanger2(obj, kTintBlue, 1.5);
    }
    buildPieces(s);
    // Must follow buildPieces, which gives the container the object's earlier z_order.
    obj.set("z_order", 1);
    if (params.fade_out_primary_object) {
        // Only a delay given as 0 is instant, with a rate of 20; an unset delay waits 0.3 seconds
        // and fades at rate 1.
        bool instant = params.delay && *params.delay == 0;
        double rate = instant ? 20 : 1;
        fade(obj, 255, 0, rate, rate, params.delay.value_or(0.3));
    }
    // Brings in the container, which buildPieces made with alpha 0.
    fade(*s.container, 0, 255, 5, 0, params.delay.value_or(0.1));
    runPattern(s);
    ObjectRef container = s.container;
    // The time counts from this call, start delays included. The container may be gone by then,
    // hence the lookup.
    game::platform().scenes.delayedCall(kLifetime, [container] {
        if (Object* c = container.get()) c->destroy();
    });
    return container;
}
