/*
 * Helpers for finding, moving, changing and describing objects in the tree, with some geometry and
 * text beside them. The searches return the first match in child order, or null. The timed helpers
 * work through callbacks that hold object handles and look them up again when they fire, because
 * an object may be destroyed while they wait.
 */
#include "game/foundation/objects/object_tree_helpers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/foundation/objects/scene_focus.h"
#include "game/foundation/util/dev_log.h"
#include "platform/animator.h"
#include "platform/error.h"
#include "platform/tweens.h"

namespace {

// The size test guards the subtraction below it, which would wrap around for a name shorter than
// the wanted ending.
bool nameMatches(const std::string& name, const std::string& wanted, bool suffix) {
    if (!suffix) return name == wanted;
    return name.size() >= wanted.size() &&
           name.compare(name.size() - wanted.size(), wanted.size(), wanted) == 0;
}

// Goes depth first: a child's whole branch is searched before its next sibling, so a deep match in
// an early branch wins over a direct child further on. The starting object itself is not tested.
platform::Object* findRecursive(const platform::Object& parent, const std::string& name,
                                bool suffix) {
    for (const auto& child : parent.children()) {
        if (nameMatches(child->name(), name, suffix)) return child.get();
        if (platform::Object* found = findRecursive(*child, name, suffix)) return found;
    }
    return nullptr;
}

bool isAnimatorKind(const platform::Object& o) {
    return dynamic_cast<const platform::Animator*>(&o) != nullptr;
}

// A line break is added only once `out` holds text, so the result neither starts nor ends with
// one. A grandchild's line begins with two groups of dashes.
void structureLines(const platform::Object& node, int level, std::string& out) {
    if (!out.empty()) out += "\n";
    for (int i = 0; i < level; ++i) out += "----";
    out += "<" + node.kind() + "> " + node.name();
    for (const auto& child : node.children()) structureLines(*child, level + 1, out);
}

// Takes one entry off the shared list and arranges for the rest. An object entry becomes the
// target of the functions after it: with {A, f, B, g}, f waits for A's animation and g for B's.
// `immediately` holds for the first entry alone, since the further calls pass false. The list is
// consumed, and entries added to it while the chain waits are still reached.
void serialStep(platform::ObjectRef target, const SerialList& list, bool immediately) {
    if (list->empty() || !target.exists()) return;
    // Moved out before the pop, which destroys the list's own element.
    SerialEntry entry = std::move(list->front());
    list->pop_front();
    std::function<void()> action;
    if (auto* object = std::get_if<platform::ObjectRef>(&entry))
        target = *object;
    else
        action = std::get<std::function<void()>>(entry);
    if (immediately || !action) {
        if (action) action();
        serialStep(target, list, false);
        return;
    }
    event::EventPtr watch = event::animationCallback(target, [target, list, action] {
        if (!target.exists()) return;  // the chain ends silently with its target
        action();
        serialStep(target, list, false);
    });
    watch->type = event::EventType::scene;
}

// An empty or reversed range gives `min` without drawing a random number.
double drawPause(const ResetDelay& d) {
    if (d.max <= d.min) return d.min;
    return game::platform().random.real(d.min, d.max);
}

}  // namespace

void serialAnimationCallbacks(const platform::ObjectRef& obj, const SerialList& functions,
                              bool start_immediately) {
    if (functions) serialStep(obj, functions, start_immediately);
}

// Keeps the child's point in place while it changes branches. The point must be converted before
// the reparenting, while parent() still names the old space. Only the position is converted; scale
// and turning are left as they are. A child without a parent keeps its numbers.
void reparentObject(platform::Object& child, platform::Object* new_parent) {
    platform::Object& target = new_parent ? *new_parent : game::platform().tree.root();
    platform::Point at{child.x(), child.y()};
    if (platform::Object* old = child.parent()) at = old->transformPoint(at, target);
    child.reparent(target);
    child.setPosition(at.x, at.y);
}

// Moves and scales the scene's root so that the given point, in the root's own coordinates, lands
// in the middle of the viewport. With a view 1000 wide, point_x 300 and scale 2, the root goes to
// x = 500 - 600 = -100. The destination is returned at once, while the tweens may still be
// running.
FocusDestination forcedFocusPoint(double point_x, double point_y, double speed,
                                  std::optional<double> scale, bool abs_speed) {
    platform::Platform& p = game::platform();
    platform::Object& root = sceneParentRoot();
    if (scale) {
        if (platform::Scene* scene = p.scenes.current()) {
            // The reference changes the scene's own limit, which is only ever raised here: 1.5
            // becomes 2 for a scale of 2, while 3 stays.
            std::optional<double>& limit = scene->hooks.max_zoom_scale;
            if (!limit || *limit < *scale) limit = *scale;
        }
    }
    const platform::Object& view = p.tree.viewport();
    FocusDestination d;
    d.scale = scale.value_or(root.scaleX());
    d.x = view.w() / 2 - point_x * d.scale;
    d.y = view.h() / 2 - point_y * d.scale;
    double tween_speed = speed;
    // Turns a speed in distance into one relative to the whole move, using the longer axis: 200
    // over a way of 100 gives 2. A root already in place gives 0 instead of a division by zero.
    // The scaling uses the same figure.
    if (abs_speed) {
        double way = std::max(std::abs(d.x - root.x()), std::abs(d.y - root.y()));
        tween_speed = way > 0 ? speed / way : 0;
    }
    platform::moveTo(root, d.x, d.y, tween_speed);
    platform::scaleTo(root, d.scale, d.scale, tween_speed);
    return d;
}

// Animators are children too, so they are passed over here; the searches by kind and by name do
// return them.
platform::Object* getChildObjectByTag(const platform::Object& parent, const std::string& tag) {
    for (const auto& child : parent.children())
        if (!isAnimatorKind(*child) && child->tag() == tag) return child.get();
    return nullptr;
}

platform::Object* getFirstChildObjectOfType(const platform::Object& parent,
                                            const std::string& type_str) {
    for (const auto& child : parent.children())
        if (child->kind() == type_str) return child.get();
    return nullptr;
}

platform::Object* getChildObjectByPartialName(const platform::Object& parent,
                                              const std::string& name) {
    for (const auto& child : parent.children())
        if (child->name().find(name) != std::string::npos) return child.get();
    return nullptr;
}

// With `ignore_prefixes` the name needs only to end in `name`, so "door" finds "gui_door" and also
// "trapdoor", whichever comes first.
platform::Object* getChildObjectByName(const platform::Object* parent, const std::string& name,
                                       bool ignore_prefixes, bool allow_nil_parent) {
    if (!parent) {
        if (allow_nil_parent) return nullptr;
        throw platform::ScriptError("Attempt to search for child object \"" + name +
                                    "\" but its parent is nil.");
    }
    for (const auto& child : parent->children())
        if (nameMatches(child->name(), name, ignore_prefixes)) return child.get();
    return nullptr;
}

platform::Object* getChildObjectByNameRecursive(const platform::Object* parent,
                                                const std::string& name, bool ignore_prefixes,
                                                bool allow_nil_parent) {
    if (!parent) {
        if (allow_nil_parent) return nullptr;
        throw platform::ScriptError("Attempt to recursively search for child object \"" + name +
                                    "\" but its parent is nil.");
    }
    return findRecursive(*parent, name, ignore_prefixes);
}

// Follows a path of name endings, one level for each. A miss is raised only when the next name is
// reached: for {a, b, c} a missing b raises an error, while a missing c returns null. With
// `allow_nil` any miss returns null. An empty path returns the starting object.
platform::Object* getChildObjectByNameEx(const platform::Object* rootObject,
                                         const std::vector<std::string>& parents_last_names,
                                         bool allow_nil) {
    if (!rootObject) throw platform::ScriptError("rootObject is nil!");
    const platform::Object* at = rootObject;
    const platform::Object* last_found = rootObject;
    std::string missing;
    for (const std::string& name : parents_last_names) {
        if (!at)
            throw platform::ScriptError("Expected child object \"" + missing +
                                        "\" not found in \"" + last_found->name() + "\".");
        last_found = at;
        at = getChildObjectByName(at, name, true);
        if (!at && allow_nil) return nullptr;
        missing = name;
    }
    return const_cast<platform::Object*>(at);
}

// Matches the part of a name after its last slash, either exactly or with "_" and a number behind
// it. For the id "door", "gui/door" and "gui/door_12" match, while "door_" and "door_a" do not.
// The size test demands at least one character after the underscore.
platform::Object* getChildByID(const platform::Object& parent, const std::string& id) {
    for (const auto& child : parent.children()) {
        std::string name = child->name();
        std::size_t slash = name.rfind('/');
        if (slash != std::string::npos) name = name.substr(slash + 1);
        if (name == id) return child.get();
        if (name.size() > id.size() + 1 && name.compare(0, id.size() + 1, id + "_") == 0) {
            std::string rest = name.substr(id.size() + 1);
            bool digits = std::all_of(rest.begin(), rest.end(),
                                      [](unsigned char c) { return std::isdigit(c); });
            if (digits) return child.get();
        }
    }
    return nullptr;
}

// An object whose kind is not listed is left alone, but its children are still visited. An empty
// list of types takes in every kind.
void modifyPropertiesRecursive(platform::Object& object, const platform::Table& properties,
                               const std::vector<std::string>& types) {
    if (types.empty() || std::find(types.begin(), types.end(), object.kind()) != types.end())
        for (const auto& [k, v] : properties.entries()) object.set(k.toString(), v);
    // Loops over a copy of the child list, so that a property which alters the list cannot
    // invalidate the iteration.
    for (const auto& child : std::vector(object.children()))
        modifyPropertiesRecursive(*child, properties, types);
}

// The sign is turned because y grows downwards: a target straight above gives 90, one to the right
// 0 and one straight below -90.
double getFacingAngle(double x, double y, double target_x, double target_y) {
    double a = -std::atan2(target_y - y, target_x - x) * 180 / std::numbers::pi;
    return a == 0 ? 0 : a;  // no "-0"
}

// Writes the rectangle as two triangles that share a diagonal. For a width of 2 and a height of 1
// at the origin the corners are (0,0), (2,0), (0,1) and then (0,1), (2,0), (2,1).
std::string getPolySquare(double x, double y, double w, double h) {
    auto n = [](double v) { return platform::Value(v).toString(); };
    const double pts[6][2] = {{x, y},     {x + w, y}, {x, y + h},
                              {x, y + h}, {x + w, y}, {x + w, y + h}};
    std::string out;
    for (const auto& p : pts) {
        if (!out.empty()) out.append(";");
        out.append(n(p[0])).append(",").append(n(p[1])).append(",0,0");
    }
    return out;
}

// "7" at length 3 becomes "007"; a text already long enough comes back uncut.
std::string zfill(const platform::Value& value, std::size_t length) {
    std::string text = value.toString();
    if (text.size() >= length) return text;
    return std::string(length - text.size(), '0') + text;
}

std::string objTreeStructure(const platform::Object* parent) {
    if (!parent || parent->destroyed()) return "<EMPTY_TREE_STRUCTURE>";
    std::string out;
    structureLines(*parent, 0, out);
    return out;
}

void logObjTreeStructure(const platform::Object* parent, bool throw_error,
                         std::source_location where) {
    devLog(objTreeStructure(parent), throw_error, where);
}

// Splits the circle into four quarters, with y growing downwards, so (0,-1) is "n". Each bound
// belongs to one side only: 45 is "e", 135 is "n", -45 is "s" and -135 is "w". The zero vector has
// no direction and gives nothing.
std::optional<std::string> getOrientationString(double x, double y) {
    if (x == 0 && y == 0) return std::nullopt;
    double a = std::atan2(-y, x) * 180 / std::numbers::pi;
    if (a > -45 && a <= 45) return "e";
    if (a > 45 && a <= 135) return "n";
    if (a > -135 && a <= -45) return "s";
    return "w";
}

void hideObjects(const std::function<platform::Object*(const std::string&)>& getter,
                 const std::vector<std::string>& names) {
    for (const std::string& name : names)
        if (platform::Object* o = getter(name)) o->set("visible", false);
}

// Restarts an animator over and over with a pause before each run. After the pause the timer is
// set to 0 and an update event watches until the animator has ended, then calls this function
// again, which draws a new pause. The cycle stops by itself once the handle no longer leads to an
// animator.
void resetAnimator(const platform::ObjectRef& animatorObj, ResetDelay delay) {
    game::platform().scenes.delayedCall(drawPause(delay), [animatorObj, delay] {
        auto* anim = dynamic_cast<platform::Animator*>(animatorObj.get());
        if (!anim) return;
        anim->set("timer", 0);
        event::EventRecord watch;
        watch.type = event::EventType::scene;
        watch.f = [animatorObj, delay](event::Params& p) {
            auto* a = dynamic_cast<platform::Animator*>(animatorObj.get());
            if (a && !a->ended()) return;
            // Set before the next round starts, so this watcher retires and each round has just
            // its own.
            p.last_call = true;
            if (a) resetAnimator(animatorObj, delay);
        };
        event::addUpdateEvent(std::move(watch));
    });
}
