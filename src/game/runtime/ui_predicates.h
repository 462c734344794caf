#pragma once
// The questions interface code asks about the moment: whether the main menu shows and
// whether the profile may be saved now. The device's questions (idiom, orientation, insets)
// are in foundation/util/device.h, the small window builders in
// foundation/objects/window_builders.h.

namespace ui {

inline constexpr const char* HOME_DESKTOP_SCENE = "menu.MainMenu";

bool isInHomeDesktop();  // the current scene is "menu.MainMenu"
bool canSyncProfile();   // the profile may be saved now

}  // namespace ui
