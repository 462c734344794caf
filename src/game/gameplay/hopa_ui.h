#pragma once
// The inventory bar `hopaUI` of ui: what start-up calls of it so far. The bar itself comes
// with the gameplay systems.

#include <cstdint>
#include <string>

#include "platform/object_ref.h"

namespace ui::hopaUI {

// Module state (held by the Game).
struct State {
    bool refresh_pane = false;         // `items` changed: the pane refreshes on its update
    std::uint64_t items_listener = 0;  // the change listener on `items`
};

// Registers a change listener on the persisted `items` and registers on the lists
// onDiaryEntryAdded and onHintExecuted of ui's event table. Creates no objects.
void init();
// "ui.hopauimobile/" on the mobile UI idiom, "ui.hopaui/" on every other.
std::string getHopaUiTexturePrefix();
// The bar's root, its layout container "ui.hopaUI_layout_container"; none while the bar is
// not built.
platform::ObjectRef root();
// The bar's root exists.
bool isActive();

}  // namespace ui::hopaUI
