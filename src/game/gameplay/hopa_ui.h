#pragma once
// The inventory bar `hopaUI` of ui: what other components call of it so far. The bar
// itself comes with the gameplay systems; until then it has no root (never active nor
// visible) and keeps only whether it was asked to hide.

#include <cstdint>
#include <string>

namespace ui::hopaUI {

// Module state (held by the Game).
struct State {
    bool refresh_pane = false;         // `items` changed: the pane refreshes on its update
    std::uint64_t items_listener = 0;  // the change listener on `items`
    bool hidden = false;               // hide() was asked last, not show()
};

// Registers a change listener on the persisted `items` and registers on the lists
// onDiaryEntryAdded and onHintExecuted of ui's event table. Creates no objects.
void init();
bool isActive();   // the bar's root exists
bool isVisible();  // active and fully shown
void hide(bool immediate);
void show();
void destroy();
// Plays "ui.item_found_generic" and queues the new-item box ("hopaItem"); the item
// reaches the inventory when that box is closed.
void addItem(const std::string& item);
// "ui.hopauimobile/" on the mobile UI idiom, "ui.hopaui/" on every other.
std::string getHopaUiTexturePrefix();

}  // namespace ui::hopaUI
