#pragma once
// The object constructors: one per kind of interface object, each taking one table of
// named parameters. The entries consumed here (`name`, `parent`, `scale_xy`, the pivot
// forms, `auto_scaled_font` and each constructor's own) are removed from the caller's
// table and defaults are written into it, so that after the call it holds the properties
// handed to the object tree; every other entry passes through as a property.
//
// Decisions:
// - The default parent is the current scene's `root_object`; with no scene current, or a
//   scene whose namespace holds no `root_object` yet, it is the tree's scene root. So a
//   parentless object always has a place and "Unable to create object attached to nil
//   parent, chapter var not defined" is never raised.
// - A `parent` that is given but is not an object raises ScriptError "parent of <kind> is
//   not an object" (the tree's own error covers a destroyed one).
// - The positional-form warning names the calling source file and line as the compiler
//   reports them: "string <file> line <n>".
// - The positional form (image, x, y as entries 1 to 3) is read only from a table that
//   has no `image` and holds one of those entries. A table with neither is the named form
//   of an object without a picture (a hidden object drawn by its scene): its `x` and `y`
//   stay and nothing is warned.
// - The tables are typed: a non-table reaches a constructor only through createObject's
//   Value form (object_kinds.h), which reports it as standardObjectInit does.
// - A kind is made by name through object_kinds.h, which stands above these constructors:
//   nothing here calls up to it or to the kinds built from these (labels, videos, animators).

#include <functional>
#include <source_location>
#include <string>
#include <vector>

#include "platform/object_ref.h"
#include "platform/value.h"

// --- Constants ---
inline constexpr int HIDDEN_OBJECT_ZORDER = 200;
inline constexpr int ACTION_MAP_ZORDER = 100;  // default of a run-time action map

using CallSite = std::source_location;

// --- Common initialiser ---
// Name, parent, scales and pivots as above; creates an object of the tree's kind `kind`.
platform::ObjectRef standardObjectInit(const std::string& kind, platform::Table& params);

// --- Constructors: images and buttons (positional form: image, x, y) ---
platform::ObjectRef ImageBox(platform::Table& params, CallSite where = CallSite::current());
platform::ObjectRef ImageButton(platform::Table& params, CallSite where = CallSite::current());
platform::ObjectRef TextImageButton(platform::Table& params);
platform::ObjectRef ToggleButton(platform::Table& params);

// --- Containers ---
platform::ObjectRef Container(platform::Table& params);
platform::ObjectRef PreloadContainer(platform::Table& params);
platform::ObjectRef DraggableContainer(platform::Table& params);
platform::ObjectRef PausableObject(platform::Table& params);

// --- Shapes, texts and controls ---
platform::ObjectRef ColoredQuad(platform::Table& params);
platform::ObjectRef FilledRect(platform::Table& params);
platform::ObjectRef EditBox(platform::Table& params);
platform::ObjectRef Label(platform::Table& params);
// `optimize_oob_children_visible` and `optimize_oob_children_awake` default to true.
platform::ObjectRef ScrollArea(platform::Table& params);
platform::ObjectRef ScrollBarV(platform::Table& params);
platform::ObjectRef ScrollBarH(platform::Table& params);
platform::ObjectRef LineObject(platform::Table& params);
platform::ObjectRef ProgressBar(platform::Table& params);
platform::ObjectRef ProgressCircle(platform::Table& params);

// --- Media ---
// `video` becomes `video_clip_name`; a `loop` is passed on with a deprecation warning.
platform::ObjectRef VideoObject(platform::Table& params);
platform::ObjectRef LoopSound(platform::Table& params);

// --- Game objects ---
// Tied to the persisted variable `var`: nothing (an empty handle) when it is 1 already;
// else `value` 1, `z_order` 200 unless given, `anim_type` ("normal") taken out, and the
// find bound to the item pickup flight when that module runs. Positional form too.
platform::ObjectRef HiddenObject(platform::Table& params, CallSite where = CallSite::current());
// A hidden object the tree made from properties (a layout's, untouched since) given what
// HiddenObject() would make of those properties, without making it again: the same checks
// and errors of `var`, destroyed when found, else `value` 1, an empty `image` where none is,
// `anim_type` and the find as above, its children gone and itself moved behind its siblings
// (where the constructor's object joins). False, with nothing changed, where the constructor
// would make something else of them (a retained name, no `value`, or entries the initialiser
// consumes such as `scale_xy`): such an object is to be made again through the constructor.
bool finishHiddenObjectInPlace(platform::Object& made);
// The same for the hidden objects of one attach, one after the other: whether their finds
// go to the pickup flight is read once, when it is made, and the moves behind the siblings
// wait for placeFinished(), which makes them all in one pass over each parent's children
// (one by one, a scene of thousands of objects would pay a pass for each). Anything else
// that joins their parents must wait for placeFinished(); the destructor calls it too.
class HiddenObjectsInPlace {
public:
    HiddenObjectsInPlace();
    ~HiddenObjectsInPlace();
    HiddenObjectsInPlace(const HiddenObjectsInPlace&) = delete;
    HiddenObjectsInPlace& operator=(const HiddenObjectsInPlace&) = delete;
    bool finish(platform::Object& made);
    void placeFinished();

private:
    bool finds_fly_;
    std::vector<platform::ObjectRef> to_place_;  // in the order finished
};
// What a found hidden object is handed to, with its animation type: the item pickup flight
// sets it when its module starts. Hidden objects made while the module "itemPickupAnimation"
// runs call it on "Found".
using HiddenObjectFoundHandler =
    std::function<void(const platform::Value& found, const std::string& anim_type)>;
void setHiddenObjectFoundHandler(HiddenObjectFoundHandler handler);
platform::ObjectRef InventoryPane(platform::Table& params);
platform::ObjectRef ItemReceiver(platform::Table& params);
// `z_order` defaults to 100. Given a `color` (six hex digits) and no `regions`, the map is
// one region of that colour over its box (`shape` "rect" or "ellipse", default "rect").
platform::ObjectRef ActionMap(platform::Table& params);
platform::ObjectRef SceneSwitchDestructor(platform::Table& params);

// --- Particles: own name and parent handling, no scales or pivots ---
// Entries 1 to 5 always become filename, x, y, w, h.
platform::ObjectRef Particle(platform::Table& params);
platform::ObjectRef ParticleSystem(platform::Table& params);
platform::ObjectRef ParticleSpace(platform::Table& params);
// Entries 2 to 5 fill x, y, w, h where these are not named; the entries stay.
platform::ObjectRef ParticleEmitter(platform::Table& params);

// --- Shared with the derived constructors ---
// The parent a constructor uses when none is given (see Decisions).
platform::Object& defaultParent();
// Creates an object of the tree's kind under `parent` with the table's properties; its
// `name` (a generated one when missing or empty) is taken out afterwards, also when the
// tree refuses the object.
platform::ObjectRef createInTree(const std::string& kind, platform::Object& parent,
                                 platform::Table& params);
// The same when the caller knows whether the table holds a `name`.
platform::ObjectRef createInTree(const std::string& kind, platform::Object& parent,
                                 platform::Table& params, bool named);
