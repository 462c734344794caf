#include "game/gameplay/hopa_ui.h"

#include "game/core/game.h"
#include "game/core/listener.h"
#include "game/frontend/message_box.h"
#include "game/gameplay/journal.h"
#include "game/runtime/sparkles.h"
#include "game/runtime/ui_predicates.h"
#include "platform/error.h"

namespace ui::hopaUI {

namespace {

constexpr double kSlot = 90;
constexpr int kSlots = 7;

constexpr const char* kWalkLists[] = {"onSceneChanged", "onSceneReset"};

// While the bar stands, every scene change and reset makes the walk icons again.
void listenForWalkHints(bool on) {
    for (const char* list : kWalkLists) {
        std::string key = std::string("hopaUI.walkHints.") + list;
        if (!on) {
            listener::unregisterIfExists(listener::uiLists(), list, key);
            continue;
        }
        listener::register_(listener::uiLists(), list,
                            [](const platform::Value&) {
                                if (game::platform().variables.getNumber("walk_hints_enabled") == 1)
                                    whint::createWalkHints(true);
                                return platform::Value();
                            },
                            {.functionName = key, .key = key});
    }
}

}  // namespace

void init() {
    Game& game = game::current();
    State& state = ui::hopaUI::state();
    game.platform().variables.removeListener(state.items_listener);
    state.items_listener = game.platform().variables.addListener(
        "items", [](const std::string&, const platform::Value&) {
            ui::hopaUI::state().refresh_pane = true;
        });
    for (const char* list : {"onDiaryEntryAdded", "onHintExecuted"})
        listener::register_(
            listener::eventLists(), list, [](const platform::Value&) { return platform::Value(); },
            {.functionName = std::string("hopaUI.") + list, .key = std::string("hopaUI.") + list});
}

bool isActive() {
    const State& state = ui::hopaUI::state();
    return state.active || state.root;
}

bool isVisible() {
    return isActive() && ui::hopaUI::state().visible;
}

void hide(bool) {
    State& state = ui::hopaUI::state();
    state.hidden = true;
    state.visible = false;
}

void show() {
    State& state = ui::hopaUI::state();
    state.hidden = false;
    if (!isActive()) return;
    state.visible = true;
    ++state.shows;
}

void destroy() {
    State& state = ui::hopaUI::state();
    if (state.root) state.root->destroy();
    state.root = {};
    state.active = false;
    state.visible = false;
    listenForWalkHints(false);
}

void updateDiaryUnreadBubble() {
    ui::hopaUI::state().diary_bubble = journal::diary::getUnreadEntriesCount();
}

void onHint() {
    ++ui::hopaUI::state().hints;
}

void addItem(const std::string& item) {
    game::platform().sounds.play("ui.item_found_generic");
    ui::hopaUI::state().offered_items.push_back(item);
    ui::MessageBoxParams box;
    // In the inventory at once: a program ending while the box is up loses nothing.
    game::platform().inventory.add(item);
    box.type = "hopaItem";
    box.item = item;
    ui::messageBox(std::move(box));
}

std::string getHopaUiTexturePrefix() {
    return isMobile() ? "ui.hopauimobile/" : "ui.hopaui/";
}

void create() {
    State& state = ui::hopaUI::state();
    if (state.root) return;
    platform::ObjectTree& tree = game::platform().tree;
    platform::Object& ui_root = tree.root();
    double w = ui_root.w(), h = ui_root.h();
    platform::Object& root = tree.create(
        "Container", ui_root,
        {{"name", "hopaUI_layout_container"}, {"w", w}, {"h", h}, {"hit_test", "children_only"}});
    platform::Object& holder = tree.create(
        "Container", root,
        {{"name", "inventory_container"}, {"y", h - kSlot - 20}, {"w", w}, {"h", kSlot + 20}});
    tree.create("InventoryPane", holder,
                {{"name", "invpane"},
                 {"x", (w - kSlot * kSlots) / 2},
                 {"y", 10},
                 {"w", kSlot * kSlots},
                 {"h", kSlot},
                 {"slot_w", kSlot},
                 {"slot_h", kSlot},
                 {"items_per_page", kSlots},
                 {"inventoryEnabled", true}});
    tree.create("ImageButton", root,
                {{"name", "btn_journal"},
                 {"image", getHopaUiTexturePrefix() + "btn_journal"},
                 {"x", w - 130},
                 {"y", h - 120},
                 {"w", 110},
                 {"h", 110}});
    state.root = root.ref();
    listenForWalkHints(true);
}

platform::ObjectRef root() {
    return ui::hopaUI::state().root;
}

platform::ObjectRef obj(std::string_view name, bool allowFail) {
    std::string full = "ui." + std::string(name);
    platform::ObjectRef r = root();
    platform::Object* found = game::platform().tree.find(full);
    if (r && found && (found == r.get() || r->isAncestorOf(*found))) return found->ref();
    if (allowFail) return {};
    throw platform::ScriptError("Failed getting object '" + full +
                                "' from layout 'ui/hopaUI.layout', object not found");
}

}  // namespace ui::hopaUI

namespace ui::hopaUI {

State& state() {
    return game::current().state<State>();
}

}  // namespace ui::hopaUI
