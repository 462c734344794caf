#pragma once
// Where the scene viewport sits in the interface root: scenes are painted 1820 x 1024 and
// the root is 1024 high and 4/3 to 16/9 of that wide, so a scene is centred and cut at the
// sides (landscape), or the viewport fills the root (videos, the logo screen, the credits).
//
// Decisions:
// - The viewport is the platform tree's `viewport()` object: its x, y, size and scale are
//   the policy's numbers in root units. The portrait on-screen area is the root itself,
//   since the headless platform has no safe-area insets.

#include <string>

namespace ui {

inline constexpr double RATIO_4_X_3 = 4.0 / 3.0;
inline constexpr double RATIO_16_X_9 = 16.0 / 9.0;
inline constexpr double RATIO_22_X_10 = 2.2;
inline constexpr double H = 1024;
inline constexpr double MAX_RATIO = RATIO_22_X_10;
inline constexpr double MAX_W = MAX_RATIO * H;

// Chooses the policy for a full scene name (empty: the current scene) and applies it: full
// for "menu.LogoScreen", "menu.Credits", names ending in "Video" or holding "Cinematic";
// in portrait full for dialogue and "menu." scenes and portrait for the rest; else
// landscape.
void updateViewportCropping(const std::string& scene = {});
// The portrait policy: the whole root height, a 4:3 play area beside the portrait
// interface's 402 units.
void vertical();

}  // namespace ui
