#pragma once
// Scene actions: what a click on one action-map colour does, and the generators that make
// them. A scene's entry point binds one action to each colour (bindColorHotspot) on every
// run, so each rebuild evaluates the generators again with the current persisted state;
// what a generator reads when it runs (a `_taken` test, a condition) holds until then.
//
// The records and their options are in foundation/objects/scene_action.h.
//
// Decisions:
// - genItemAction chooses its branch in a fixed order, since the order of a table's keys
//   is not something a scene may rely on: with an item selected, the item's own branch,
//   then "anyitem"; with none, "noitem"; then a door's wrong key ("ui.GENERIC_WRONG_KEY"),
//   then "wrongitem", then OnUseItemFail. "wrongitem" is for a selected item only: with no
//   item selected and no "noitem" branch nothing happens.
// - genSelectItem's action returns true, or the click path would drop the selection it
//   just made.
// - The scene-name label that genSwitch asks of the pause menu, the guided-hint arrow that an
//   item branch fades and the debug item registration go to their components' own homes.
// - The exit-confirmation arrow of a walk in a scene with `poj_ui` on a touch device
//   stands at the way-back colour's centre; its offset, which nothing sets, is 0.

#include <functional>
#include <string>
#include <vector>

#include "game/foundation/objects/scene_action.h"

// --- Generators (null where the action would be inert) ---
// A walk within the current chapter with a fade; "minigame" cursor for Minigame scenes.
SceneActionPtr genSwitch(const std::string& scene_name, const platform::Value& extra = {});
// A comment; null for a nil key.
SceneActionPtr genSay(const platform::Value& text_key, const platform::Value& extra = {});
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
// Hands the item to the inventory bar's addItem: its sound and new-item box, the item
// reaching the inventory when the box closes.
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
