#pragma once
// Constructors layered on the object and animator constructors: conditional ones,
// foreground images, "child" constructors that take the position in the space the parent
// itself is placed in, inert pictures of hidden objects, a placeholder for a hidden
// object without art, the paired scalers and the three-channel brightness changer, and
// the comment bar's fade and two inventory lookups.
//
// Decisions:
// - A condition is true unless it is false or nothing (0 and "" are true), as everywhere
//   a game value is tested.
// - A child constructor given no `x` or `y` (or no entry 2 or 3) takes it as 0.
// - A child hidden object without `var` gets the hidden object's own error.

#include <string>
#include <utility>

#include "platform/object_ref.h"
#include "platform/value.h"

// --- Constants ---
inline constexpr int _FOREGROUND_IMAGEBOX_ZORDER = 299;

// --- Conditional constructors: the base's result when the condition holds, else nothing ---
platform::ObjectRef ImageBoxIf(const platform::Value& condition, platform::Table& params);
platform::ObjectRef HiddenObjectIf(const platform::Value& condition, platform::Table& params);
platform::ObjectRef ForegroundImageBoxIf(const platform::Value& condition, platform::Table& params);
platform::ObjectRef ChildImageBoxIf(const platform::Value& condition, platform::Table& params);
platform::ObjectRef ChildHiddenObjectIf(const platform::Value& condition, platform::Table& params);

// --- Foreground images: z-order 299, hit testing "disabled_recursive" ---
platform::ObjectRef ForegroundImageBox(platform::Table& params);
platform::ObjectRef ChildForegroundImageBox(platform::Table& params);

// --- Child constructors: `parent` required, position less the parent's x and y ---
platform::ObjectRef ChildContainer(platform::Table& params);
platform::ObjectRef ChildImageBox(platform::Table& params);
// Positional: entry 1 the image, 2 and 3 the position.
platform::ObjectRef ChildImageButton(platform::Table& params);
// Nothing when the variable named by `var` is 1; `is_inv_obj` is not used.
platform::ObjectRef ChildHiddenObject(platform::Table& params, bool is_inv_obj = false);
// Positional (image, x, y); nothing when the variable named by `var` is 1.
platform::ObjectRef ChildPlaceholderHiddenObject(platform::Table& params);
// Positional: entry 1 the particle file, 2 and 3 the position.
platform::ObjectRef ChildParticle(platform::Table& params);

// --- Hidden-object pictures ---
// A hidden object with a label "<image>\nplaceholder" centred on it; nothing when found.
platform::ObjectRef PlaceholderHiddenObject(platform::Table& params);
// While the variable named by `var` is 0: an image box of the same `image`, `x` and `y`
// that takes no pointer, at `z_order` or 200, under the default parent.
platform::ObjectRef InertHiddenObject(const platform::Table& params);
// The same picture without the variable test.
platform::ObjectRef InertJunkHiddenObject(const platform::Table& params);
// One such picture per entry of a list of parameter tables.
void InertJunkHiddenObjectPackage(const platform::Table& list);

// --- Animator pairs and triples (entry 1 the target, optional `name`) ---
// A horizontal and a vertical scaler from the same parameters; a name ending in
// "__retain" is given to the vertical one as "copy_" + name.
std::pair<platform::ObjectRef, platform::ObjectRef> attachScalerXY(platform::Table& params);
// Red, green and blue changers; with a "__retain" name, green is "copy_" + name and blue
// "copy2_" + name.
void attachBrightnessChanger(platform::Table& params);

// --- Comment bar and inventory ---
// Fades "ui.vantrel_text_container" (else "vantrel_text_container_surrogate") to alpha 0.
void clearSay();
// The name of the item's object in the inventory pane "ui.invpane".
std::string getItemFullName(const std::string& item);
// Withdrawn: always reported through functionError.
[[noreturn]] void addItemSilent(const std::string& item);
