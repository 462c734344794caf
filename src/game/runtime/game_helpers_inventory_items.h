#pragma once
// `inventoryItems` of `game`: the per-item hooks that the inventory bar looks for, one
// function "expandInteractiveItem_<item>" per interactive item, and a building block for
// such hooks. This game defines no hook, so the bar adds no overlays; the table serves
// content that does.
//
// The hook contract, as the bar uses it: called with false once per frame, it answers
// nothing (the item's overlay is hidden), true (the active icon, which wobbles) or false
// (the inactive icon); called with true when the player clicks the overlay.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game::inventoryItems {

using InteractiveItemHook = std::function<std::optional<bool>(bool clicked)>;

// Module state (held by the Game): the hooks by their function name.
struct State {
    std::map<std::string, InteractiveItemHook> functions;
};
// The item hooks of the running game.
State& state();

// The hook "expandInteractiveItem_<item>"; empty when the item has none.
InteractiveItemHook find(const std::string& item);
// Whether the inventory holds any of the items.
bool anyItemInInventory(const std::vector<std::string>& items);
// Opens the zoom `zoom_image` of the current scene by running the opening action bound to
// its colour `color`; when that zoom is the open one, presses its cancel button
// "ui.zoom_cancel_button" instead. Refused with the sound "ui.unavailable" outside
// `chapter`, while the scene is locked or in transition or a zoom animates; an open is
// also refused while scene zoom is disabled or no action is bound to the colour, and a
// press when the button is missing. Whether it acted.
bool openZoomScene(const std::string& chapter, const std::string& zoom_image,
                   const std::string& color);

}  // namespace game::inventoryItems
