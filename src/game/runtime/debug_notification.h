#pragma once
// The debug banner of ui: a developer's message line across the top of its parent (the
// interface root unless told otherwise), in the platform's debug mode only. A message
// shows for the hold time in one banner "debug_notification"; messages that come while it
// shows are counted on it, and a click on it opens the history of every message since the
// banner last came up (with dismiss, collapse, clear and follow buttons). debugCritical
// flashes the interface red and holds a red "//// Warning" banner for 30 s. Outside the
// debug mode every call does nothing.
//
// Decisions:
// - Each message is also a line of the log ("//// Debug: ", "//// Warning: "), which keeps
//   what the banner showed once it has gone.
// - A new banner comes in from alpha 1 to kDebugBannerAlpha, the alpha every later
//   message gives it.
// - A message after a critical one shows the banner's plain colours again.
// - The scroll area of the history keeps its end at the panel's bottom while following;
//   a history shorter than the panel stays at its top.

#include <optional>
#include <string>
#include <vector>

#include "platform/object_ref.h"

namespace platform {
class Object;
}

namespace ui {

inline constexpr double kDebugHoldSeconds = 3;
inline constexpr double kDebugCriticalHoldSeconds = 30;
inline constexpr double kDebugBannerAlpha = 220;
inline constexpr double kDebugBannerHeight = 50;
inline constexpr int kDebugBannerZOrder = 2000;
inline constexpr const char* kDebugBannerColor = "0x202020E0";
inline constexpr const char* kDebugCriticalColor = "0xFF0000EE";

// The active banner and its history (module state, held by the Game).
struct DebugNotificationState {
    platform::ObjectRef parent, banner, panel, background, scrollArea, label, followButton;
    std::vector<std::string> history;
    bool historyOpen = false;
    bool follow = true;
};
DebugNotificationState& debugNotificationState();

void debugNotification(const std::string& message, platform::Object* parent = nullptr,
                       std::optional<double> hold_seconds = std::nullopt);
void debugCritical(const std::string& message, platform::Object* parent = nullptr);
// Removes the banner and its history panel and forgets them.
void dismissDebugNotification();
// "test 1" to "test 100" in a row.
void testDebugNotification();

// The history view's buttons, as their clicks run them.
void openDebugHistory(bool animated);
void collapseDebugHistory();
void clearDebugHistory();
void toggleDebugHistoryFollow();

}  // namespace ui

// The short name the chapters' helpers use for the debug banner.
inline void dn(const std::string& message) {
    ui::debugNotification(message);
}
