#pragma once
// The record of one action-map region's click and the few pieces every scene action is
// made of: the options' normalisation, binding a record to a colour, and the generators
// that run a list of records, a callback and a sound. The cursor, the zooms, the sparkles
// and the scene kit's generators (scenekit/scene_actions.h) read and build on them.
//
// The action options `extra` are nothing, a text (a sound name) or a table of `sound`,
// `cursor` ("none": no cursor), `fade_time` (0.5), `rollover` ("") and `allow_items` (0, 1,
// or 2: 1 and keep the selection). A table is completed in place, so one table handed to
// two generators carries what the first filled in.
//
// Decisions:
// - The generators built on genMultiple hand it their options as they normalised them;
//   normalising twice would turn a cursor "none" into "look".
// - A bad `allow_items` (not 0, 1 or 2) and a colour that is not six hex digits or is
//   "000000" (no colour) raise ScriptError when the action is made or bound.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene.h"
#include "platform/value.h"

// The record of one region's click: the platform's hotspot plus what the cursor, the
// sparkles, the walk hints and the hint system read.
struct SceneAction : platform::Hotspot {
    std::string cursor;          // cursor key over the region; "" for the ordinary cursor
    bool is_itemaction = false;  // allow_items is not 0
    std::string scene_name;      // walks only: "<chapter>_<scene>"
    platform::Value rollover;    // handed to the platform; only some generators store one
    bool no_walk = false;        // set by scenes: no walk icon on this region
    int no_sparkle = 0;          // set by scenes: 1 for no sparkles on this region
};
using SceneActionPtr = std::shared_ptr<SceneAction>;
// Elements of genMultiple and genCondition lists and genItemAction branches: any record
// with a handler (null or handler-less elements of a list are skipped).
using ActionList = std::vector<std::shared_ptr<platform::Hotspot>>;
using ItemActions = std::map<std::string, std::shared_ptr<platform::Hotspot>>;

inline constexpr int ALLOW_ITEMS_FALSE = 0;
inline constexpr int ALLOW_ITEMS_TRUE = 1;
inline constexpr int ALLOW_ITEMS_PRESERVE_SELECTION = 2;
inline constexpr int FORCE_SELECT = 2;

namespace ui {
// Moves the exit-confirmation arrow of `poj_ui` scenes up or down; no component sets it.
inline constexpr double mobile_poj_exit_confirmation_arrow_offset_y = 0;
}  // namespace ui

namespace scene_actions {

// Normalises the options with a default cursor ("none" for none) and returns the table:
// the caller's own table when `extra` is one.
platform::TablePtr _preProcessExtra(const platform::Value& extra, const std::string& cursor);

}  // namespace scene_actions

// --- Binding ---
// Binds the action to the colour (six hex digits, any case) on the current scene; null
// leaves the colour inert.
void bindColorHotspot(const std::string& color, std::shared_ptr<platform::Hotspot> action);
// The scene action bound to the colour on the current scene; null when there is no scene,
// nothing is bound or the bound record is a plain hotspot.
SceneActionPtr sceneActionOf(const std::string& color);

// Runs the handlers in order; true when one returned true or allow_items was 2.
SceneActionPtr genMultiple(ActionList callbacks_as_table, const platform::Value& extra = {});
// Plays the sound and runs callback(parameter); true from it keeps the selection.
SceneActionPtr genExecute(std::function<platform::Value(const platform::Value&)> callback,
                          const platform::Value& parameter = {}, const platform::Value& extra = {});
// Plays a sound name or a list of them; null for nothing.
SceneActionPtr genPlaySound(const platform::Value& soundname);

namespace scene_actions {

// A record that runs the handler, with that cursor key.
SceneActionPtr plainAction(std::function<bool()> handler, const std::string& cursor);
// A record that runs the function and lets the selection go, with that cursor key.
SceneActionPtr runAction(std::function<void()> run, const std::string& cursor = "");
// genExecute of the function with the cursor "use": its sound, then the function, and the
// selection let go.
SceneActionPtr useAction(std::function<void()> run);
// The record of a list from options normalised already.
SceneActionPtr multipleFrom(ActionList callbacks_as_table, const platform::TablePtr& options);
// The sound part of a list: null without a sound option.
std::shared_ptr<platform::Hotspot> soundPart(const platform::Table& options);
// Runs each element's handler in order; whether any returned true.
bool runList(const ActionList& list);

}  // namespace scene_actions
