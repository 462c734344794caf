#pragma once
// The inventory bar `hopaUI` of ui: what start-up calls of it so far. The bar itself comes
// with the gameplay systems.

#include <cstdint>
#include <string>

#include "platform/object.h"

namespace ui::hopaUI {

// Module state (held by the Game).
struct State {
    bool refresh_pane = false;         // `items` changed: the pane refreshes on its update
    std::uint64_t items_listener = 0;  // the change listener on `items`
    platform::ObjectRef root{};        // the bar's root while it is active
    bool fully_visible = false;        // shown and not sliding
};

// Registers a change listener on the persisted `items` and registers on the lists
// onDiaryEntryAdded and onHintExecuted of ui's event table. Creates no objects.
void init();
// "ui.hopauimobile/" on the mobile UI idiom, "ui.hopaui/" on every other.
std::string getHopaUiTexturePrefix();
// The bar is active (built for the scene): its root exists.
bool isActive();
// The bar's root; null while it is not active.
platform::Object* getRoot();
// The bar is shown in full, neither hidden nor sliding.
bool isFullyVisible();

}  // namespace ui::hopaUI
