#pragma once
// The debug banner `ui.debugNotification`: what other components ask of it so far. The
// banner itself (headed "//// Debug", stacking repeated messages, its history on a click)
// comes with the front end; until then a message is written to the log, in the platform's
// debug mode only, as the banner shows only there.

#include <optional>
#include <string>

namespace platform {
class Object;
}

namespace ui {

void debugNotification(const std::string& message, platform::Object* parent = nullptr,
                       std::optional<double> hold_seconds = std::nullopt);
// The warning banner ("//// Warning", red flash, held 30 s); a warning line of the log in
// the platform's debug mode until the banners stand.
void debugCritical(const std::string& message, platform::Object* parent = nullptr);

}  // namespace ui

// The short name the chapters' helpers use for the debug banner.
inline void dn(const std::string& message) {
    ui::debugNotification(message);
}
