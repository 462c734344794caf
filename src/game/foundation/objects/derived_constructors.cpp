/*
 * Builds special objects and animators by editing the caller's parameter table and handing it to a
 * base constructor. The child forms look up the parent, then subtract its position in the table
 * itself, so a table that has been through one of them must not be passed again unchanged. The
 * inert pictures fill a table of their own instead. The animator groups run several constructors
 * on one table and put back the consumed entries between calls.
 */
#include "game/foundation/objects/derived_constructors.h"

#include "game/core/function_error.h"
#include "game/core/game.h"
#include "game/foundation/objects/alignment.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/state/vars.h"
#include "game/foundation/util/const.h"
#include "game/foundation/util/numbers.h"
#include "platform/error.h"

using platform::Object;
using platform::ObjectRef;
using platform::Table;
using platform::Value;

namespace {

// The required `parent`; `what` is the kind word and quoted name of the reason.
Object& requireParent(const Table& params, const std::string& who, const std::string& what) {
    // The check relies on functionError not returning; past it the pointer is known to be set.
    Object* parent = params.get("parent").asObject().get();
    if (!parent) functionError(who, "Parameter \"parent\" of " + what + " is not defined");
    return *parent;
}

std::string quoted(const Value& v) {
    std::string text(1, '"');  // built by appends: GCC 12 misreads "..." + string here
    text += v.toString();
    text += '"';
    return text;
}

// Moves the position at keys kx, ky from the parent's own space into the parent.
void intoParent(Table& params, const Object& parent, const Value& kx, const Value& ky) {
    // Only the direct parent's position is taken off: with a parent at x 100, an x of 130 becomes
    // 30 and a missing x becomes -100. The result is written back to the caller's table.
    params.set(kx, params.get(kx).asNumber(0) - parent.x());
    params.set(ky, params.get(ky).asNumber(0) - parent.y());
}

bool varIsTaken(const Table& params) {
    Value var = params.get("var");
    // A missing `var` counts as not taken, which lets the call go on to HiddenObject instead of
    // ending quietly here.
    return !var.isNil() && getVarValue(var.toString()) == Value(1);
}

ObjectRef inertPicture(const Table& params) {
    // Copies just these entries into a fresh table, so the caller's stays as it was and its other
    // entries, such as `parent` or `var`, have no effect on the picture.
    Table picture{{"image", params.get("image")},
                  {"x", params.get("x")},
                  {"y", params.get("y")},
                  {"hit_test", "disabled_recursive"}};
    Value z = params.get("z_order");
    picture.set("z_order", z.isNil() ? Value(HIDDEN_OBJECT_ZORDER) : z);
    return ImageBox(picture);
}

// The target and name an animator constructor consumes, to hand to the next one.
struct AnimatorTarget {
    Value first, parent, name;
    // Must be built before the first constructor runs, since that call consumes the entries saved
    // here.
    explicit AnimatorTarget(const Table& params)
        : first(params.get(1)), parent(params.get("parent")), name(params.get("name")) {}
    void restore(Table& params, const Value& as_name) const {
        params.set(1, first);
        params.set("parent", parent);
        params.set("name", as_name);
    }
    bool retained() const { return name.isText() && name.asText().ends_with("__retain"); }
    Value prefixed(const char* prefix) const {
        // The prefix goes in front so the "__retain" ending survives: "glow__retain" becomes
        // "copy_glow__retain". Any other name, or none, is passed on unchanged.
        return retained() ? Value(prefix + std::string(name.asText())) : name;
    }
};

}  // namespace

// --- Conditional constructors ---

ObjectRef ImageBoxIf(const Value& condition, Table& params) {
    // When the condition fails the table is not touched and the reference is empty, so callers
    // must test it before use.
    return condition.truthy() ? ImageBox(params) : ObjectRef();
}

ObjectRef HiddenObjectIf(const Value& condition, Table& params) {
    return condition.truthy() ? HiddenObject(params) : ObjectRef();
}

ObjectRef ForegroundImageBoxIf(const Value& condition, Table& params) {
    return condition.truthy() ? ForegroundImageBox(params) : ObjectRef();
}

ObjectRef ChildImageBoxIf(const Value& condition, Table& params) {
    return condition.truthy() ? ChildImageBox(params) : ObjectRef();
}

ObjectRef ChildHiddenObjectIf(const Value& condition, Table& params) {
    return condition.truthy() ? ChildHiddenObject(params) : ObjectRef();
}

// --- Foreground images ---

ObjectRef ForegroundImageBox(Table& params) {
    // Overwrites any z_order and hit_test the caller supplied.
    params.set("z_order", FOREGROUND_IMAGEBOX_ZORDER);
    params.set("hit_test", "disabled_recursive");
    return ImageBox(params);
}

ObjectRef ChildForegroundImageBox(Table& params) {
    params.set("z_order", FOREGROUND_IMAGEBOX_ZORDER);
    params.set("hit_test", "disabled_recursive");
    return ChildImageBox(params);
}

// --- Child constructors ---

ObjectRef ChildContainer(Table& params) {
    Object& parent = requireParent(params, "ChildContainer", "container");
    intoParent(params, parent, "x", "y");
    return Container(params);
}

ObjectRef ChildImageBox(Table& params) {
    Object& parent = requireParent(params, "ChildImageBox", "image " + quoted(params.get("image")));
    intoParent(params, parent, "x", "y");
    return ImageBox(params);
}

ObjectRef ChildImageButton(Table& params) {
    Object& parent =
        requireParent(params, "ChildImageButton", "image button " + quoted(params.get(1)));
    intoParent(params, parent, 2, 3);
    return ImageButton(params);
}

ObjectRef ChildHiddenObject(Table& params, bool) {
    Object& parent =
        requireParent(params, "ChildHiddenObject", "hidden object " + quoted(params.get("image")));
    // Tested after the parent check, so a missing parent is an error even when the variable is 1,
    // and before intoParent, so the table keeps its position when nothing is made.
    if (varIsTaken(params)) return {};
    intoParent(params, parent, "x", "y");
    return HiddenObject(params);
}

ObjectRef ChildPlaceholderHiddenObject(Table& params) {
    Object& parent = requireParent(params, "ChildPlaceholderHiddenObject",
                                   "placeholder hidden object " + quoted(params.get(1)));
    if (varIsTaken(params)) return {};
    intoParent(params, parent, 2, 3);
    return PlaceholderHiddenObject(params);
}

ObjectRef ChildParticle(Table& params) {
    Object& parent = requireParent(params, "ChildParticle", "particle " + quoted(params.get(1)));
    intoParent(params, parent, 2, 3);
    return Particle(params);
}

// --- Hidden-object pictures ---

ObjectRef PlaceholderHiddenObject(Table& params) {
    ObjectRef object = HiddenObject(params);
    if (!object) return {};
    Table label{{"parent", Value(object)},
                {"text", params.get("image").toString() + "\nplaceholder"},
                {"font", "normal:0.75"},
                {"effect", "shadow"},
                {"w", 125},
                {"h", 40},
                {"hit_test", "disabled_recursive"}};
    ObjectRef text = Label(label);
    // The rectangle starts at 0, 0 because the label is a child of the object and is placed in the
    // object's own space.
    centerObjectOnRect(*text, {0, 0, object->w(), object->h()});
    return object;
}

ObjectRef InertHiddenObject(const Table& params) {
    // Not the reverse of varIsTaken: the value must equal 0, so a variable at 2 gives no picture
    // here, while it does not stop ChildHiddenObject.
    if (!(getVarValue(params.get("var").toString()) == Value(0))) return {};
    return inertPicture(params);
}

ObjectRef InertJunkHiddenObject(const Table& params) {
    return inertPicture(params);
}

void InertJunkHiddenObjectPackage(const Table& list) {
    // Entries count from 1. Pictures are made as the list is read, so a bad entry 3 throws after
    // entries 1 and 2 have been handled.
    for (std::size_t i = 1; i <= list.length(); ++i) {
        Value entry = list.get(i);
        if (!entry.isTable())
            throw platform::ScriptError("InertJunkHiddenObjectPackage: entry " + std::to_string(i) +
                                        " is not a table");
        inertPicture(*entry.asTable());
    }
}

// --- Animator pairs and triples ---

std::pair<ObjectRef, ObjectRef> attachScalerXY(Table& params) {
    AnimatorTarget target(params);
    ObjectRef x = attachScalerX(params);
    target.restore(params, target.prefixed("copy_"));
    ObjectRef y = attachScalerY(params);
    return {x, y};
}

void attachBrightnessChanger(Table& params) {
    // The original name is kept for all three calls, so blue gets "copy2_glow__retain" and not a
    // second prefix on top of green's.
    AnimatorTarget target(params);
    attachRedChanger(params);
    target.restore(params, target.prefixed("copy_"));
    attachGreenChanger(params);
    target.restore(params, target.prefixed("copy2_"));
    attachBlueChanger(params);
}

// --- Comment bar and inventory ---

void clearSay() {
    platform::ObjectTree& tree = game::platform().tree;
    Object* bar = tree.find("ui.vantrel_text_container");
    if (!bar) bar = tree.find("vantrel_text_container_surrogate");
    if (bar) sinFader(*bar, 0, const_::ANIM_SPEED_NORMAL);
}

std::string getItemFullName(const std::string& item) {
    platform::ObjectTree& tree = game::platform().tree;
    Object* pane = tree.find("ui.invpane");
    if (!pane) throw platform::ScriptError("inventory pane does not exists!");
    // The pane holds one property per item with the name of its object: for "key" this reads
    // "itemObject:key" and looks that name up in the tree.
    Object* object = tree.find(pane->get("itemObject:" + item).asText());
    if (!object) throw platform::ScriptError("object " + item + " not found in inventory!");
    return object->name();
}

void addItemSilent(const std::string&) {
    functionError("addItemSilent",
                  "addItemSilent is withdrawn; add items silently through the platform's "
                  "inventory directly.");
}
