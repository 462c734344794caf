#include "game/foundation/objects/object_constructors.h"

#include <array>
#include <deque>
#include <optional>

#include "game/core/game.h"
#include "game/core/module_manager.h"
#include "game/foundation/state/vars.h"
#include "game/foundation/util/dev_log.h"
#include "platform/action_map.h"
#include "platform/error.h"

using platform::Object;
using platform::ObjectRef;
using platform::Table;
using platform::Value;

namespace {

// The parent named by `parent`, or the default one.
Object& parentFrom(const Value& given, const std::string& kind) {
    if (given.isNil()) return defaultParent();
    Object* parent = given.isObject() ? given.asObject().get() : nullptr;
    if (!parent) throw platform::ScriptError("parent of " + kind + " is not an object");
    return *parent;
}

// One axis of the image named by `image`: 'w' its width, 'h' its height.
double imageDimension(const Table& params, std::string_view which) {
    Value image = params.get("image");
    if (!image.isText())
        throw platform::ScriptError("pivot \"" + std::string(which) +
                                    "\" needs an image in the same table");
    platform::ImageSize size = game::platform().images.size(image.asText());
    return which == "w" ? size.w : size.h;
}

// "w", "h", {"w" or "h", offset} or a value used as it stands.
Value resolvePivot(const Value& pivot, const Table& params) {
    if (pivot.isText() && (pivot.asText() == "w" || pivot.asText() == "h"))
        return imageDimension(params, pivot.asText());
    if (pivot.isTable()) {
        const Table& pair = *pivot.asTable();
        Value axis = pair.get(1);
        if (axis.isText() && (axis.asText() == "w" || axis.asText() == "h"))
            return imageDimension(params, axis.asText()) + pair.get(2).asNumber();
    }
    return pivot;
}

// Image, x and y from entries 1 to 3 when `image` is not named, with the warning. A table
// without `image` and without any of those entries is the named form (a hidden object
// without a picture of its own): its x and y stay.
void applyPositionalForm(Table& params, const char* constructor, const CallSite& where) {
    if (params.has("image")) return;
    if (!params.has(1) && !params.has(2) && !params.has(3)) return;
    params.set("image", params.take(1));
    params.set("x", params.take(2));
    params.set("y", params.take(3));
    devWarn(std::string("STDLIB WARNING: ") + constructor +
            "() convention changed! All arguments must be named: string " + where.file_name() +
            " line " + std::to_string(where.line()) + ".");
}

void setDefault(Table& params, const char* key, Value value) {
    if (!params.has(key)) params.set(key, std::move(value));
}

// Particles take their name and parent without the common initialiser.
ObjectRef particleObject(const std::string& kind, Table& params) {
    Object& parent = parentFrom(params.take("parent"), kind);
    return createInTree(kind, parent, params);
}

// Which entries that the initialiser consumes the table holds, found in one walk over its
// entries: a hashed look-up for each absent key would cost more than the constructor.
struct Consumed {
    bool name = false, parent = false, scale_xy = false, pivot_x = false, pivot_y = false,
         pivot_xy = false, auto_scaled_font = false;
};

Consumed scanConsumed(const Table& params) {
    using namespace std::string_view_literals;
    Consumed c;
    for (const auto& [key, value] : params.entries()) {
        if (!key.isText()) continue;
        std::string_view k = key.asText();
        if (k.size() < 4 || (k[0] != 'n' && k[0] != 'p' && k[0] != 's' && k[0] != 'a')) continue;
        c.name = c.name || k == "name"sv;
        c.parent = c.parent || k == "parent"sv;
        c.scale_xy = c.scale_xy || k == "scale_xy"sv;
        c.pivot_x = c.pivot_x || k == "pivot_x"sv;
        c.pivot_y = c.pivot_y || k == "pivot_y"sv;
        c.pivot_xy = c.pivot_xy || k == "pivot_xy"sv;
        c.auto_scaled_font = c.auto_scaled_font || k == "auto_scaled_font"sv;
    }
    return c;
}

}  // namespace

// --- Common initialiser ---

Object& defaultParent() {
    platform::Platform& p = game::platform();
    if (platform::Scene* scene = p.scenes.current())
        if (Object* root = scene->ns().get("root_object").asObject().get()) return *root;
    return p.tree.sceneRoot();
}

ObjectRef standardObjectInit(const std::string& kind, Table& params) {
    Consumed has = scanConsumed(params);
    Value parent = has.parent ? params.take("parent") : Value();
    if (has.scale_xy) {
        Value scale = params.take("scale_xy");
        params.set("scale_x", scale);
        params.set("scale_y", scale);
    }
    std::optional<Value> resolved_x, resolved_y;
    if (has.pivot_x) resolved_x = resolvePivot(params.take("pivot_x"), params);
    if (has.pivot_y) {
        resolved_y = resolvePivot(params.take("pivot_y"), params);
    } else if (has.pivot_xy) {
        Value both = params.take("pivot_xy");
        params.set("pivot_x", both);
        params.set("pivot_y", both);
    }
    Object& parent_object = parentFrom(parent, kind);
    if (has.auto_scaled_font) params.take("auto_scaled_font");
    ObjectRef object = createInTree(kind, parent_object, params, has.name);
    if (resolved_x) object->set("pivot_x", *resolved_x);
    if (resolved_y) object->set("pivot_y", *resolved_y);
    return object;
}

ObjectRef createInTree(const std::string& kind, Object& parent, Table& params) {
    return createInTree(kind, parent, params, params.has("name"));
}

ObjectRef createInTree(const std::string& kind, Object& parent, Table& params, bool named) {
    struct NameScope {
        Table& t;
        bool named;
        ~NameScope() {
            if (named) t.take("name");
        }
    } scope{params, named};
    return game::platform().tree.create(kind, parent, params).ref();
}

// --- Constructors ---

ObjectRef ImageBox(Table& params, CallSite where) {
    applyPositionalForm(params, "ImageBox", where);
    return standardObjectInit("ImageBox", params);
}

ObjectRef ImageButton(Table& params, CallSite where) {
    applyPositionalForm(params, "ImageButton", where);
    return standardObjectInit("ImageButton", params);
}

ObjectRef TextImageButton(Table& params) {
    return standardObjectInit("TextImageButton", params);
}

ObjectRef ToggleButton(Table& params) {
    return standardObjectInit("ToggleButton", params);
}

ObjectRef Container(Table& params) {
    return standardObjectInit("Container", params);
}

ObjectRef PreloadContainer(Table& params) {
    return standardObjectInit("PreloadContainer", params);
}

ObjectRef DraggableContainer(Table& params) {
    return standardObjectInit("DraggableContainer", params);
}

ObjectRef PausableObject(Table& params) {
    return standardObjectInit("PausableObject", params);
}

ObjectRef ColoredQuad(Table& params) {
    return standardObjectInit("ColoredQuad", params);
}

ObjectRef FilledRect(Table& params) {
    return standardObjectInit("FilledRect", params);
}

ObjectRef EditBox(Table& params) {
    return standardObjectInit("EditBox", params);
}

ObjectRef Label(Table& params) {
    return standardObjectInit("Label", params);
}

ObjectRef ScrollArea(Table& params) {
    setDefault(params, "optimize_oob_children_visible", true);
    setDefault(params, "optimize_oob_children_awake", true);
    return standardObjectInit("ScrollArea", params);
}

ObjectRef ScrollBarV(Table& params) {
    return standardObjectInit("ScrollBarV", params);
}

ObjectRef ScrollBarH(Table& params) {
    return standardObjectInit("ScrollBarH", params);
}

ObjectRef LineObject(Table& params) {
    return standardObjectInit("LineObject", params);
}

ObjectRef ProgressBar(Table& params) {
    return standardObjectInit("ProgressBar", params);
}

ObjectRef ProgressCircle(Table& params) {
    return standardObjectInit("ProgressCircle", params);
}

ObjectRef VideoObject(Table& params) {
    params.set("video_clip_name", params.take("video"));
    if (params.has("loop"))
        game::platform().log.warning(
            "[smartVideoObject] 'loop=' is depricated use 'looping=' instead");
    return standardObjectInit("VideoObject", params);
}

ObjectRef LoopSound(Table& params) {
    return standardObjectInit("LoopSound", params);
}

namespace {

struct FoundHandlerState {
    HiddenObjectFoundHandler handler;
    // The animation types finds were bound with, each kept once: a find's handler holds a
    // pointer to its type, small enough to be held without an allocation of its own.
    std::deque<std::string> anim_types;

    const std::string* animType(const std::string& type) {
        for (const std::string& known : anim_types)
            if (known == type) return &known;
        return &anim_types.emplace_back(type);
    }
};

FoundHandlerState& foundHandler() {
    return game::current().state<FoundHandlerState>();
}

}  // namespace

void setHiddenObjectFoundHandler(HiddenObjectFoundHandler handler) {
    foundHandler().handler = std::move(handler);
}

namespace {

// The constructor's checks of `var`; whether the object is still to be found.
bool hiddenObjectWanted(const Value& var) {
    if (var.isNil())
        throw platform::ScriptError("Failed creating HiddenObject, var property must be defined!");
    const std::string var_name = var.isText() ? std::string(var.asText()) : var.toString();
    const Value value = declaredVarValue(var_name);
    if (value.isNil())
        throw platform::ScriptError("Can't create HiddenObject, var '" + var_name +
                                    "' doesn't exist!");
    return !(value == Value(1));
}

// Whether the constructor binds finds to the item pickup flight: while its module runs.
bool findsFly() {
    return mmng::exists("itemPickupAnimation") && foundHandler().handler;
}

// What the constructor adds once the object stands: its animation type and the find.
void finishHiddenObject(Object& object, const std::string& anim_type, bool finds_fly) {
    // Kept on the object too: the scene kit's find reads the object's animation type.
    object.set("anim_type", anim_type);
    if (!finds_fly) return;
    const std::string* type = foundHandler().animType(anim_type);
    object.bind("Found", [type](Object& found, const platform::Args&) {
        if (foundHandler().handler) foundHandler().handler(Value(found.ref()), *type);
    });
}

// Properties the constructor would not pass through as they stand (the initialiser consumes
// or spreads them), and a retained name (the tree may hand back another object for it).
bool constructorKeepsAsItStands(const Object& made) {
    if (made.isRetained() || !made.has("value")) return false;
    // None of these has a typed field: if set, they are among the untyped properties.
    const Table& untyped = made.untypedProperties();
    for (const char* consumed : {"parent", "scale_xy", "pivot_xy", "auto_scaled_font"})
        if (untyped.has(consumed)) return false;
    return true;
}

}  // namespace

ObjectRef HiddenObject(Table& params, CallSite where) {
    if (!hiddenObjectWanted(params.get("var"))) return {};
    params.set("value", 1);
    applyPositionalForm(params, "HiddenObject", where);
    setDefault(params, "z_order", HIDDEN_OBJECT_ZORDER);
    std::string anim_type = params.take("anim_type").asText("normal");
    ObjectRef object = standardObjectInit("HiddenObject", params);
    finishHiddenObject(*object, anim_type, findsFly());
    return object;
}

bool finishHiddenObjectInPlace(Object& made) {
    HiddenObjectsInPlace in_place;
    const bool finished = in_place.finish(made);
    in_place.placeFinished();
    return finished;
}

HiddenObjectsInPlace::HiddenObjectsInPlace() : finds_fly_(findsFly()) {}

HiddenObjectsInPlace::~HiddenObjectsInPlace() {
    try {
        placeFinished();
    } catch (...) {
        // Out of memory while unwinding: the objects stay where the attach put them.
    }
}

void HiddenObjectsInPlace::placeFinished() {
    std::vector<Object*> objects;
    objects.reserve(to_place_.size());
    for (const ObjectRef& ref : to_place_) objects.push_back(ref.get());
    to_place_.clear();
    Object::moveToLastChildren(objects);
}

bool HiddenObjectsInPlace::finish(Object& made) {
    if (std::string_view(made.kind()) != "HiddenObject" || !made.parent() ||
        !constructorKeepsAsItStands(made))
        return false;
    if (!hiddenObjectWanted(made.get("var"))) {
        made.destroy();
        return true;
    }
    made.set("value", 1);
    if (!made.untypedProperties().has("image")) made.set("image", "");
    const Value given_anim_type = made.get("anim_type");
    const std::string anim_type = given_anim_type.asText("normal");
    // Set again below: last among the properties, as on the constructor's object.
    if (!given_anim_type.isNil()) made.set("anim_type", Value());
    // The constructor's object joins its parent last, with none of the children.
    made.destroyChildren();
    to_place_.push_back(made.ref());
    finishHiddenObject(made, anim_type, finds_fly_);
    return true;
}

ObjectRef InventoryPane(Table& params) {
    return standardObjectInit("InventoryPane", params);
}

ObjectRef ItemReceiver(Table& params) {
    return standardObjectInit("ItemReceiver", params);
}

ObjectRef ActionMap(Table& params) {
    setDefault(params, "z_order", ACTION_MAP_ZORDER);
    ObjectRef map = standardObjectInit("ActionMap", params);
    // A run-time map is one region of its `color` over its own box; the tree's maps hold
    // regions only, so the region is added here.
    Value color = params.get("color");
    auto* regions = dynamic_cast<platform::ActionMap*>(map.get());
    if (regions && color.isText() && !params.has("regions"))
        regions->addRegion(std::string(color.asText()), params.get("shape").asText("rect"),
                           {0, 0, map->w(), map->h()});
    return map;
}

ObjectRef SceneSwitchDestructor(Table& params) {
    return standardObjectInit("SceneSwitchDestructor", params);
}

ObjectRef Particle(Table& params) {
    static constexpr std::array<const char*, 5> kKeys{"filename", "x", "y", "w", "h"};
    for (std::size_t i = 0; i < kKeys.size(); ++i) params.set(kKeys[i], params.take(i + 1));
    return particleObject("Particle", params);
}

ObjectRef ParticleSystem(Table& params) {
    return particleObject("ParticleSystem", params);
}

ObjectRef ParticleSpace(Table& params) {
    return particleObject("ParticleSpace", params);
}

ObjectRef ParticleEmitter(Table& params) {
    static constexpr std::array<const char*, 4> kKeys{"x", "y", "w", "h"};
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        if (!params.has(kKeys[i])) params.set(kKeys[i], params.get(i + 2));
    return particleObject("ParticleEmitter", params);
}
