#pragma once
// Notifications (toasts) of ui: what start-up asks of them so far. The toasts come with
// their component.

namespace ui::notifications {

// Subscribes the toasts to the game events they announce; nothing is announced yet.
void init();

}  // namespace ui::notifications
