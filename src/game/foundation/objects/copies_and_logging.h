#pragma once
// Copies of tables and interface objects, ancestor chains, the developer log lines, the
// fading of a sound category's volume and a few small helpers for scenes.
//
// Decisions:
// - Ancestors compare by identity, not by name: same-named objects in two places of the
//   tree no longer pass for one another.
// - The developer lines name the position of the logging call's caller as the compiler
//   gives it (std::source_location, taken as a default argument): "\"<file>\" line <n>",
//   the file from the project's top folder (src/, tests/, bench/) on. A helper that logs for its
//   own caller takes a `where` of its own and passes it on.
// - The sound fader never overshoots: a step that would pass the target ends on it, and
//   the fade ends in the frame it arrives.
// - reload switches through the platform's scene manager directly (the scene-switch
//   helper with its sound and cursor options is not there yet).
// - Tables carry no proxy behaviour here, so getTableDeepCopy is the recursive copy.
// - No createInstance: an instance whose `this` holds itself would never be freed, as
//   tables are shared and have no weak references.

#include <functional>
#include <source_location>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/object_ref.h"
#include "platform/value.h"

// --- Table copies ---
platform::Table getCopyOfTable(const platform::Table& src);           // nested tables shared
platform::Table getCopyOfTableRecursive(const platform::Table& src);  // nested ones copied
platform::Table getModifiedCopyOfTable(const platform::Table& src, const platform::Table& diff);
platform::Table getModifiedCopyOfTableRecursive(const platform::Table& src,
                                                const platform::Table& diff);
platform::Value getTableDeepCopy(const platform::Value& orig);

// --- Object copies ---
// The object's current property values by name.
platform::Table getObjectParams(const platform::Object& object);
// Drops what must not be copied (name, empty text_key, rect, duration, full_name; for
// video objects also image, videoHeight, videoWidth).
platform::Table& setupParamsForCopy(platform::Table& params, const std::string& object_type = "");
// A copy with its children (animators included, action maps left out) under `parent`
// (default: the object's own parent).
platform::ObjectRef getObjectCopyRecursive(const platform::Object& object,
                                           const platform::Table& diff = {},
                                           platform::Object* parent = nullptr);
// A copy without children, as `object_type` (default: the object's own type).
platform::ObjectRef getObjectCopy(const platform::Object& object, const platform::Table& diff = {},
                                  const std::string& object_type = "");

// --- Ancestor chains (by identity) ---
// The start object and its ancestors, nearest first, up to and including end_object (or
// the topmost ancestor).
std::vector<platform::Object*> getParentTable(platform::Object& start_object,
                                              const platform::Object* end_object);
// The nearest object that both chains (up to the interface root) hold; null when none.
platform::Object* findCommonParent(platform::Object& left, platform::Object& right);
// One of the child's ancestors is the parent.
bool isChildOfParent(const platform::Object& child, const platform::Object& parent);

// --- Developer log lines (only in the platform's debug mode) ---
// "<text> | (devLog from <origin>)" to the log; raised as ScriptError when throwError.
void devLog(const std::string& text, bool throwError = false,
            std::source_location where = std::source_location::current());
void devWarn(const std::string& text, bool throwError = false,
             std::source_location where = std::source_location::current());
void devError(const std::string& text, bool throwError = false,
              std::source_location where = std::source_location::current());

// --- Sound fading ---
// Replaces the update event "<category>_fader" with one that moves the category's volume
// towards `volume` by frame time x speed per frame.
void fadeSound(const std::string& category, double volume, double speed);
void fadeMusic(double target_volume, double fade_speed);
// Plays the sound and ducks the music under it for the sound's duration.
void playSoundFocused(const std::string& sound_name);

// --- Small helpers ---
std::size_t getTotalTableCount(const platform::Table& tbl);
std::size_t getTableItemCount(const platform::Table& tbl, const platform::Value& item);
// The arguments as texts joined by ", ", up to the first nothing.
std::string multistr(const platform::Args& args);
// [-][h:]mm:ss of the whole seconds.
std::string formatTimeString(double seconds);
// Scales the object so that its longer side shows `size` long.
void aspectFriendlyResize(platform::Object& obj, double size);
// Switches to the current scene again (a scene change, not a reset) with a fade.
void reload(double fade_time = 0.5);
// Fades a video out to alpha 0, starting |minus_duration| seconds before its end.
// ScriptError, in this order: "vidFadeOut() - Target object does not exist.", "... is not
// a video object." (no `duration`), "... Fade time cannot be 0.", "... Fade time
// parameter must be shorter than the video object duration."
void vidFadeOut(const platform::ObjectRef& obj, double minus_duration, double fade_speed = 4);
// A persisted variable seen as a flag: 0 is false, anything else true; the setter writes
// 1 or 0 without a rebuild of the scene.
std::function<bool()> genVarGetter(const std::string& var_name);
std::function<void(bool)> genVarSetter(const std::string& var_name);
