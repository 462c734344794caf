#pragma once
// Scene actions: what a click on one action-map colour does, and the generators that make
// them. A scene's entry point binds one action to each colour (bindColorHotspot) on every
// run, so each rebuild evaluates the generators again with the current persisted state;
// what a generator reads when it runs (a `_taken` test, a condition) holds until then.
//
// The action options `extra` are nothing, a text (a sound name) or a table of `sound`,
// `cursor` ("none": no cursor), `fade_time` (0.5), `rollover` ("") and `allow_items` (0, 1,
// or 2: 1 and keep the selection). A table is completed in place, so one table handed to
// two generators carries what the first filled in.
//
// Decisions:
// - genItemAction chooses its branch in a fixed order, since the order of a table's keys
//   is not something a scene may rely on: with an item selected, the item's own branch,
//   then "anyitem"; with none, "noitem"; then a door's wrong key ("ui.GENERIC_WRONG_KEY"),
//   then "wrongitem", then OnUseItemFail. "wrongitem" is for a selected item only: with no
//   item selected and no "noitem" branch nothing happens.
// - The generators built on genMultiple hand it their options as they normalised them;
//   normalising twice would turn a cursor "none" into "look".
// - genSelectItem's action returns true, or the click path would drop the selection it
//   just made.
// - A bad `allow_items` (not 0, 1 or 2) and a colour that is not six hex digits or is
//   "000000" (no colour) raise ScriptError when the action is made or bound.
// - The scene-name label that genSwitch asks of the pause menu, the guided-hint arrow that an
//   item branch fades and the debug item registration go to their components' own homes.
// - The exit-confirmation arrow of a walk in a scene with `__poj_ui` on a touch device
//   stands at the way-back colour's centre; its offset, which nothing sets, is 0.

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
inline constexpr double DEFAULT_SWITCH_SCENE_FADE_TIME = 0.5;

namespace ui {
// Moves the exit-confirmation arrow of `__poj_ui` scenes up or down; no component sets it.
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

// --- Generators (null where the action would be inert) ---
// A walk within the current chapter with a fade; "minigame" cursor for Minigame scenes.
SceneActionPtr genSwitch(const std::string& scene_name, const platform::Value& extra = {});
// A comment; null for a nil key.
SceneActionPtr genSay(const platform::Value& text_key, const platform::Value& extra = {});
// Plays the sound and runs callback(parameter); true from it keeps the selection.
SceneActionPtr genExecute(std::function<platform::Value(const platform::Value&)> callback,
                          const platform::Value& parameter = {}, const platform::Value& extra = {});
// Runs the handlers in order; true when one returned true or allow_items was 2.
SceneActionPtr genMultiple(ActionList callbacks_as_table, const platform::Value& extra = {});
// Dispatches on the selected item (see Decisions); cursor "look" unless given, "none" none.
SceneActionPtr genItemAction(ItemActions actions_as_table, const std::string& cursor = "");
// The variable setters as actions (the non-silent ones reset the scene).
SceneActionPtr genSetVar(const platform::Table& vars_values_as_table,
                         const platform::Value& rollover = {});
SceneActionPtr genSetVarSilent(const platform::Table& vars_values_as_table,
                               const platform::Value& rollover = {});
SceneActionPtr genSetVarValue(const std::string& var_as_string, const platform::Value& value);
SceneActionPtr genSetVarValueSilent(const std::string& var_as_string, const platform::Value& value);
SceneActionPtr genIncVarValue(const std::string& var_name_as_string, const platform::Value& value);
SceneActionPtr genIncVarValueSilent(const std::string& var_name_as_string,
                                    const platform::Value& value);
// Takes the item into the inventory once; null when `<item>_taken` is not 0 already.
SceneActionPtr genTake(const std::string& item_name, const platform::Value& extra = {});
// Says the keys in turn, position kept in the flat store under the first key.
SceneActionPtr genMultiSay(std::vector<std::string> text_keys, bool wrap = true);
// Runs the list when the condition held at generation; else does nothing.
SceneActionPtr genCondition(bool condition, ActionList callbacks_as_table);
SceneActionPtr genRemoveItem(const std::string& item);
SceneActionPtr genAddItem(const std::string& item);
SceneActionPtr genSelectItem(const std::string& item_name);
SceneActionPtr genDeselectItem();  // selects no item 0.1 s later
// Runs the command after `delay` seconds (a scene delayed call of the platform).
SceneActionPtr genDelayedCall(std::function<void()> cmd, double delay);
SceneActionPtr genLockScene();
SceneActionPtr genUnlockScene();
SceneActionPtr genSafeLock(double sec);
// Starts the dialogue through the platform's dialogue service; cursor "talk" unless given,
// `rollover` stored only when given.
SceneActionPtr genDialog(const std::string& dialog_name, const std::string& cursor = "",
                         const platform::Value& rollover = {});
// Plays a sound name or a list of them; null for nothing.
SceneActionPtr genPlaySound(const platform::Value& soundname);
