/*
 * Keeps the item hooks in a table owned by the running Game and reaches them by item name behind a
 * fixed prefix. Beside the lookup stand an inventory test and a guarded toggle for a zoom. The
 * toggle checks the scene first, then either presses the open zoom's cancel button or runs the
 * colour's action; each refusal plays a sound and yields false.
 */
#include "game/runtime/game_helpers_inventory_items.h"

#include "game/core/game.h"
#include "game/runtime/zoom_manager.h"
#include "game/runtime/zoom_scene.h"

namespace game::inventoryItems {

// An item without a hook gives an empty function; test it before the call, which would otherwise
// throw std::bad_function_call.
InteractiveItemHook find(const std::string& item) {
    const State& state = game::inventoryItems::state();
    auto it = state.functions.find("expandInteractiveItem_" + item);
    return it == state.functions.end() ? InteractiveItemHook() : it->second;
}

// An empty list gives false.
bool anyItemInInventory(const std::vector<std::string>& items) {
    const platform::Inventory& inventory = current().platform().inventory;
    for (const std::string& item : items)
        if (inventory.has(item)) return true;
    return false;
}

namespace {

bool refuse() {
    current().platform().sounds.play("ui.unavailable");
    return false;
}

}  // namespace

bool openZoomScene(const std::string& chapter, const std::string& zoom_image,
                   const std::string& color) {
    Game& game = current();
    platform::Platform& p = game.platform();
    platform::Scene* scene = p.scenes.current();
    if (!scene || scene->chapter() != chapter || p.scenes.isLocked() || p.scenes.inTransition() ||
        zoom_scene::isZoomSceneAnimating())
        return refuse();
    if (zoom_scene::activeZoomScene() == zoom_image) {
        platform::Object* cancel = p.tree.find("ui.zoom_cancel_button");
        if (!cancel) return refuse();
        cancel->click();
        return true;
    }
    std::shared_ptr<platform::Hotspot> action = scene->hotspot(color);
    if (zoomManager::state().forceSceneZoomDisable || !action || !action->handler) return refuse();
    std::function<bool()> handler = action->handler;  // the open may bind the colour anew
    // The handler's own result is dropped, so true means that it ran, not that a zoom opened.
    handler();
    return true;
}

}  // namespace game::inventoryItems

namespace game::inventoryItems {

State& state() {
    return game::current().state<State>();
}

}  // namespace game::inventoryItems
