#pragma once
// Helpers that puzzle steps call: ending a step by rebuilding the scene and giving the
// clicks back, waiting for the scene view to arrive at a focus point, shaking an object,
// an item used anywhere on a scene, tap watchers, and a few small aids. None keeps state
// beyond the events it registers; all of those are scene events, so a reset or a scene
// change removes them (a focus trigger removed that way never calls back).
//
// Decisions:
// - The tap watcher takes the colour under the pointer from the topmost object there:
//   an action map's colour at that point, "000000" for anything else.
// - getDecodedTable writes numbers in their shortest form and truth values as
//   true/false; entries come in the table's own order.
// - Particle objects are bound by name through their properties: the space's "system" and
//   "space", the emitter's "space" and "emitter".

#include <functional>
#include <optional>
#include <string>

#include "platform/object.h"
#include "platform/object_ref.h"
#include "platform/scene_manager.h"
#include "platform/value.h"

// Unlocks on a later frame (a delayed call) and resets the scene now, so the rebuild runs
// while the scene is still locked.
void unlockAndResetScene();

// Fields watched instead of the scene's parent root (or root) object; each may be absent.
struct FocusRoot {
    std::optional<double> x, y, scale_x;
};
// Calls back once the watched x, y and scale are within 0.1 of the target {x, y, scale},
// or after `timeout` seconds of unpaused frames (with a warning line); never within the
// call. A target that is not a table fails the assertion.
void triggerCallbackAfterFocusPointFinishes(const platform::Value& focus_point_target,
                                            std::function<void()> callback,
                                            std::optional<FocusRoot> root_override = {},
                                            double timeout = 10);
// The same with the target {0, 0, 1}: the view back at its origin and scale.
void triggerCallbackAfterSceneZoomOut(std::function<void()> callback,
                                      std::optional<FocusRoot> root_override = {});
// |num1 - num2| rounded to one decimal more than the tolerance is written with, <= it.
bool areFloatsWithinTolerance(double num1, double num2, double tolerance);

// Two sine movers: `obj`, `periods` (required), `amplitude` 3, `speed` 6, `delay` 0,
// `timer` 0.2 (vertical only), `multiplier` -0.05 (none for periods below 1).
void shakeObject(const platform::Table& params);

// An invisible map of the colour over the whole scene under `wnd` (the larger of the
// scene's root and `wnd`, the interface's size for a side neither has), visible exactly
// while `item` is selected; dies with the scene's next reset. The item must be held.
platform::ObjectRef createFullSceneItemUseDetector(platform::Object& wnd, const std::string& item,
                                                   const std::string& desired_amp_color);

// Destroys the object of that full name when there is one.
void destroyObjectIfExists(const std::string& objname);
// Sets the longer side (the height on a square) to max_w_or_h, keeping the aspect ratio.
void autoSize(platform::Object& obj, double max_w_or_h);

// Options of the tap watchers.
struct TapOptions {
    bool permanent = false;                          // the exception colour does not end it
    std::function<bool()> clickFilterFunction = {};  // false: this tap does not call back
};
// Calls back on every release over another colour while the scene is unlocked, until a
// release over `exception_color` (event "tapAnywhereEvent"; a second call replaces it).
void callbackOnTapAnywhereUntilException(const std::string& exception_color,
                                         std::function<void()> callback, TapOptions extra = {});
// The same, saying the comment on each tap.
void commentOnTapAnywhereUntilException(const std::string& exception_color,
                                        const std::string& comment_text_key, TapOptions extra = {});

// A particle system from the file at 0,0 under system_parent, a space bound to it and to the
// file's space `space_name`, and a 1 by 1 emitter under emmiter_parent bound to that space
// and to the file's emitter `emmiter_name`; all with hit testing "disabled_recursive".
struct SpacedParticle {
    platform::ObjectRef pSystem, pSpace, pEmmiter;
};
SpacedParticle createSpacedParticle(platform::Object& system_parent,
                                    platform::Object& emmiter_parent,
                                    const std::string& particle_filename,
                                    const std::string& space_name, const std::string& emmiter_name);

// The platform's scene interface.
platform::SceneManager& getVantrelSceneNamespace();

// Developer aid: turns hit testing on for every child of the object selected in the object
// inspector and logs its name, child count and the children's names (last child first).
void esc();

// "{key = value, ...}" of a table's top-level entries, strings quoted; else the type name.
std::string getDecodedTable(const platform::Value& tbl);
