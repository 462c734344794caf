#include "game/runtime/cursor.h"

#include <memory>

#include "game/core/game.h"
#include "game/core/listener.h"
#include "game/core/module_manager.h"
#include "game/core/ui_state.h"
#include "game/foundation/objects/scene_action.h"
#include "game/foundation/util/device.h"
#include "game/runtime/game_helpers_images.h"
#include "game/runtime/tooltips.h"
#include "platform/action_map.h"

namespace cursor {

namespace {

double itemSide() {
    return ui::isMobile() ? DRAGGED_ITEM_SIZE * MOBILE_SCALING : DRAGGED_ITEM_SIZE;
}

bool dragAndDropActive() {
    platform::Object* pane = game::platform().tree.find("ui.invpane");
    return pane && pane->get("drag_and_drop_active").truthy();
}

// Over a walk hotspot, the neighbouring scene's name (the part after the chapter).
void showWalkLabel(const SceneAction& action, const std::string& key, platform::Point top) {
    if (action.scene_name.empty() || !key.starts_with("walk_")) return;
    if (game::platform().variables.getNumber("gameplay_locations_enabled") != 1) return;
    const std::size_t cut = action.scene_name.find('_');
    const std::string scene =
        cut == std::string::npos ? action.scene_name : action.scene_name.substr(cut + 1);
    state().walk_label_scene = scene;
    platform::Point at = top;
    if (platform::Scene* current = game::platform().scenes.current())
        if (platform::ObjectRef root = current->ns().get("root_object").asObject())
            at = root->fromTop(top);
    ui_state::showWalkLabel(scene, at.x, at.y, key);
}

// The key an object under the pointer asks for; "" when it asks for none.
std::string keyOver(platform::Object& under, platform::Point top) {
    if (under.tag().starts_with("forceCursor_")) return under.tag().substr(12);
    if (auto* map = dynamic_cast<platform::ActionMap*>(&under)) {
        std::shared_ptr<SceneAction> action = sceneActionOf(map->colorAt(map->fromTop(top)));
        if (!action || action->cursor.empty()) return "";
        showWalkLabel(*action, action->cursor, top);
        return action->cursor;
    }
    if (under.kind() == "HiddenObject") return "use";
    return "";
}

// An item picture at the pointer, with the image helpers' drop shadow.
platform::Object& makeItemPicture(platform::Object& parent, const std::string& image, double y) {
    const double s = itemSide();
    platform::Object& picture =
        game::platform().tree.create("ImageBox", parent,
                                     platform::Table{{"image", image},
                                                     {"x", -s / 2},
                                                     {"y", y},
                                                     {"w", s},
                                                     {"h", s},
                                                     {"hit_test", "disabled"}});
    game::createObjectShadow(picture);
    return picture;
}

// Ends itself with the picture, or with the drag (taking the picture along).
void followDrag() {
    listener::register_(
        listener::uiLists(), "onUpdate",
        [](const platform::Value&) -> platform::Value {
            State& s = state();
            if (!s.dragged_item) return false;
            if (dragAndDropActive()) return true;
            s.dragged_item->destroy();
            return false;
        },
        {.functionName = "cursor.updateDragAndDrop", .key = "cursor.updateDragAndDrop"});
}

void updateGlow(double x, double y) {
    State& s = state();
    if (!s.dragged_item) return;
    // The colour under the item, which stands above the finger.
    const platform::Point finger{x, y + DRAGGED_POINTER_Y_OFFSET};
    std::string color = "000000";
    if (auto* map =
            dynamic_cast<platform::ActionMap*>(game::platform().tree.root().hitTestAt(finger)))
        color = map->colorAt(map->fromTop(finger));
    if (color == "000000") {
        if (s.glow) s.glow->destroy();
        return;
    }
    if (s.glow || !s.dragged_item->parent()) return;
    platform::Object& picture = *s.dragged_item;
    platform::Object& glow = game::platform().tree.create(
        "ImageBox", *picture.parent(),
        platform::Table{{"name", "dragAndDropAmpOverlay"},
                        {"image", ui::hopaUI::getHopaUiTexturePrefix() + "add_selectorglow"},
                        {"z_order", -1},
                        {"hit_test", "disabled"}});
    const double scale = ui::isMobile() ? MOBILE_SCALING : 1;
    glow.setScale(scale, scale);
    glow.setPosition(picture.x() + picture.w() / 2 - glow.w() * scale / 2,
                     picture.y() + picture.h() / 2 - glow.h() * scale / 2);
    s.glow = glow.ref();
}

}  // namespace

const std::map<std::string, CustomCursor>& customCursors() {
    static const std::map<std::string, CustomCursor> table = {
        {"game", {"ui.customcursors/cursor_game", 0, 0}},
        {"game_noninteractable", {"ui.customcursors/cursor_game_noninteractable", 0, 0}},
        {"info", {"ui.customcursors/cursor_info", 0, 0}},
        {"look", {"ui.customcursors/cursor_look", 26, 24}},
        {"use", {"ui.customcursors/cursor_use", 5, 5}},
        {"use_down", {"ui.customcursors/cursor_use_down", 5, 5}},
        {"grabbed_item", {"ui.customcursors/cursor_use_down", 5, 5}},
        {"talk", {"ui.customcursors/cursor_talk", 23, 60}},
        {"minigame", {"ui.customcursors/cursor_minigame", 5, 5}},
        {"walk_n", {"ui.customcursors/cursor_walk_n", 36, 0}},
        {"walk_s", {"ui.customcursors/cursor_walk_s", 35, 76}},
        {"walk_e", {"ui.customcursors/cursor_walk_e", 72, 37}},
        {"walk_w", {"ui.customcursors/cursor_walk_w", 0, 37}},
        {"walk_ne", {"ui.customcursors/cursor_walk_ne", 76, 0}},
        {"walk_se", {"ui.customcursors/cursor_walk_se", 74, 74}},
        {"walk_nw", {"ui.customcursors/cursor_walk_nw", 0, 0}},
        {"walk_sw", {"ui.customcursors/cursor_walk_sw", 0, 74}},
    };
    return table;
}

std::string getCursorKey() {
    platform::Platform& p = game::platform();
    std::string key = "game";
    platform::Object* under = nullptr;
    const platform::Point top = p.pointer.position();
    const bool interactable = ui_state::sceneInteractable();
    if (interactable) {
        under = p.tree.root().hitTestAt(top);
        if (under) {
            std::string asked = keyOver(*under, top);
            if (!asked.empty()) key = asked;
        }
    } else {
        key = "game_noninteractable";
    }
    if (key == "use" && p.pointer.isPressed()) key = "use_down";
    if (!p.inventory.selected().empty()) key = "grabbed_item";
    if (interactable) {
        const platform::Point at = p.tree.root().fromTop(top);
        tooltips::displayTooltip(under, at.x, at.y);
    } else {
        tooltips::hideAll();
    }
    return key;
}

std::pair<std::string, std::string> getCursorMode() {
    platform::Platform& p = game::platform();
    const std::string selected = p.inventory.selected();
    if (p.device.idiom() != "pc" || p.device.platformName() == "android")
        return {selected, "default"};
    if (!ui::usesGameCursor()) return {selected, getCursorKey()};
    State& s = state();
    // A changed selection reports the item once.
    const bool refresh = selected != s.last_selected;
    s.last_selected = selected;
    return {refresh ? selected : getCursorKey(), ""};
}

void createCursor(const std::string& cursor, platform::Object& parent) {
    platform::Platform& p = game::platform();
    State& s = state();
    const double side = itemSide();
    if (dragAndDropActive() && p.images.exists("items/" + cursor)) {
        s.dragged_item = makeItemPicture(parent, "items/" + cursor, -side).ref();
        followDrag();
    } else if (p.device.idiom() == "pc") {
        const std::string item = ui::usesGameCursor() ? p.inventory.selected() : cursor;
        if (!item.empty()) makeItemPicture(parent, "ui.items/" + item, -side / 2);
    }
    if (!ui::usesGameCursor()) return;
    auto entry = customCursors().find(getCursorKey());
    if (entry == customCursors().end()) return;
    p.tree.create("ImageBox", parent,
                  platform::Table{{"image", entry->second.image},
                                  {"x", -entry->second.hotspot_x},
                                  {"y", -entry->second.hotspot_y},
                                  {"hit_test", "disabled"}});
}

void updateCursorPosition(double x, double y) {
    platform::Platform& p = game::platform();
    State& s = state();
    if (!p.inventory.selected().empty() && dragAndDropActive()) {
        p.pointer.setPosition(x, y - DRAGGED_POINTER_Y_OFFSET);
        updateGlow(x, y - DRAGGED_POINTER_Y_OFFSET);
    } else if (s.glow) {
        s.glow->destroy();
    }
    if (!s.walk_label_scene.empty()) {
        ui_state::hideWalkLabel(s.walk_label_scene);
        s.walk_label_scene.clear();
    }
}

void onPointerReleased() {
    platform::Platform& p = game::platform();
    if (!ui_state::barStands() && !ui_state::minigameFrameStands()) return;
    if (p.scenes.isPaused() || !ui_state::sceneInteractable()) return;
    p.variables.set("clicks_count", p.variables.getNumber("clicks_count") + 1, true);
}

void init() {
    auto module = std::make_shared<mmng::ModuleRecord>();
    module->name = "cursor";
    module->onPointerReleased = onPointerReleased;
    mmng::register_(std::move(module));
    game::platform().cursor.setHooks({.getCursorMode = getCursorMode,
                                      .createCursor = createCursor,
                                      .updateCursorPosition = updateCursorPosition});
}

}  // namespace cursor

namespace cursor {

State& state() {
    return game::current().state<State>();
}

}  // namespace cursor
