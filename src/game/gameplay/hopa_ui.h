#pragma once
// The inventory bar `hopaUI` of ui: what other components call of it so far. The bar
// itself comes with the gameplay systems; until then whether it stands and shows is set in
// its State, and its hint button, show and hide are recorded there.

#include <cstdint>
#include <string>

#include "platform/object_ref.h"

namespace ui::hopaUI {

// Module state (held by the Game).
struct State {
    bool refresh_pane = false;         // `items` changed: the pane refreshes on its update
    std::uint64_t items_listener = 0;  // the change listener on `items`
    bool active = false;               // the bar's root exists
    bool visible = false;              // its pane is fully shown
    int shows = 0;                     // show calls on an active bar
    int hints = 0;                     // hint-button presses
    bool hidden = false;               // hide() was asked last, not show()
};

// Registers a change listener on the persisted `items` and registers on the lists
// onDiaryEntryAdded and onHintExecuted of ui's event table. Creates no objects.
void init();
// The bar has been created and not destroyed (or its root stands).
bool isActive();
// The bar is active and its pane fully shown.
bool isVisible();
// Hides the pane; brings it back (on an active bar only).
void hide(bool immediate);
void show();
// The bar is taken down.
void destroy();
// The hint button, with the bar's own refusals.
void onHint();
// Plays "ui.item_found_generic" and queues the new-item box ("hopaItem"); the item
// reaches the inventory when that box is closed.
void addItem(const std::string& item);
// "ui.hopauimobile/" on the mobile UI idiom, "ui.hopaui/" on every other.
std::string getHopaUiTexturePrefix();
// The bar's root, its layout container "ui.hopaUI_layout_container"; none while the bar is
// not built.
platform::ObjectRef root();

}  // namespace ui::hopaUI
