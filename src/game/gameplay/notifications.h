#pragma once
// Notifications `ui.notifications`: toasts that slide in from the left edge, stay six
// seconds and vanish, telling of a new diary entry, an achievement or a collectible; a click
// opens the journal at the matching page. Toasts stack in rows inside a band of the screen;
// when the band is full, new ones wait in a queue until a row frees.
//
// Decisions:
// - A toast's layout is "ui/layout/notifications/notification_<type>.layout" under the
//   data folder (its ".mobile.layout" variant on the mobile idiom); it must hold the
//   objects "container", "label" and "button". A missing layout raises its DataError.
// - The hold, the fade and the housekeeping run on program calls of the platform, so a
//   toast runs its course over a pause (the journal it opens pauses the game).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/object_ref.h"

namespace platform {
class Object;
}

namespace ui::notifications {

// --- Configuration ---
inline constexpr double NOTIFICATION_AREA_Y_MIN = 300;  // the band, in the layout root's space
inline constexpr double NOTIFICATION_AREA_Y_MAX = 800;
inline constexpr double NOTIFICATION_AREA_MOBILE_Y_MIN = 280;
inline constexpr double NOTIFICATION_AREA_MOBILE_Y_MAX = 850;
inline constexpr double NOTIFICATION_HOLD_TIME = 6;
inline constexpr double HOUSEKEEPING_PERIOD = 0.5;
inline constexpr const char* SOUND_TOAST_APPEAR = "ui.notification";
inline constexpr const char* COLOR_NOTIFICATION_ACHIEVEMENT_NAME = "F1F9A4";

struct Toast {
    platform::ObjectRef container;
    std::optional<int> index;  // its row, 0 at the top; none while queued
};

// Module state (held by the Game).
struct State {
    std::vector<Toast> active;  // shown, each with its row
    std::vector<Toast> queued;  // waiting for a row, oldest first
    bool housekeeping = false;  // the housekeeping chain runs
};
// The toasts of the running game.
State& state();

struct Params {
    std::string text_key{};  // the label's text by key, or
    std::string text{};      // its plain text
    std::function<void()> clickCallback{};
};

// Creates a toast under `parent` and shows it, or queues it while the band is full.
void new_(const std::string& notification_type, platform::Object& parent, Params params);
// Starts the housekeeping chain and registers the three sources on ui's event table.
void init();
// Removes every shown and queued toast at once (a clip that takes the whole screen).
void removeAll();
// Developer toasts (setting `developer_mode` 1): ten, at once or each after 0 to 2 s.
void test(bool randomize_interval);

// --- Steps ---
int freeRow();  // the lowest row no shown toast holds
bool hasRoom(double toast_height);
void housekeeping();  // one run: queued toasts into free rows, dead ones dropped

}  // namespace ui::notifications
