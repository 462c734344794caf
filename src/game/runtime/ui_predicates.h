#pragma once
// The questions interface code asks about the device and the moment: the UI idiom, the
// layout's orientation, the screen's safe-area insets, whether the main menu shows and
// whether the profile may be saved now; three building blocks of windows (a larger tap
// area, a dimming backdrop, the x of a side plate). The rate-me box is in rate_me.h.
//
// Decisions:
// - Insets come from the platform's window (Device::screenInsets, pixels) on "ios" and
//   "android" and are cached for the run once measured; the fixed notch insets of the
//   mobile idiom with the setting `iphonex` 1 are not cached.

#include <string>

#include "platform/object.h"
#include "platform/object_ref.h"

namespace ui {

// How far the screen's safe area lies inside each edge, in interface units.
struct ScreenOffsets {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const ScreenOffsets&) const = default;
};

// Module state (held by the Game).
struct PredicatesState {
    bool offsets_cached = false;
    ScreenOffsets offsets;  // the scaled insets once measured on a phone or tablet platform
    bool is_vertical = false;
    bool is_vertical_known = false;
};
// The insets cache of the running game.
PredicatesState& predicatesState();

// Module state of the rate-me box (rate_me.h; held by the Game).
struct RateMeState {
    std::string rateme_last_query_location;  // where the box was last shown; "" at start
    bool rateMeBoxVisible = false;           // the system variant is up
};
// Where the rate-me box was shown in the running game.
RateMeState& rateMeState();

inline constexpr const char* HOME_DESKTOP_SCENE = "menu.MainMenu";
inline constexpr ScreenOffsets kNotchInsets{120, 0, 120, 45};

// --- Device and moment ---
bool isMobile();        // the UI idiom is "mobile"
bool usesGameCursor();  // the setting "game_cursor" is 1: the game draws its own cursor
bool isTablet();        // the UI idiom is "tablet"
bool isVertical();      // the interface is laid out vertically: never in this game
ScreenOffsets getScreenUIOffsets();
bool isInHomeDesktop();  // the current scene is "menu.MainMenu"
bool canSyncProfile();   // the profile may be saved now

// --- Building blocks ---
// An ellipse action map over `obj`, `scale` times its size, centred on its pivot's offset.
platform::ObjectRef createTapExtender(platform::Object& obj, double scale);
// A half-transparent black backdrop of the interface root's size behind `parent`'s content.
platform::Object& createBackgroundFader(platform::Object& parent);
// The width of `parent` minus the on-screen width of `pane`.
double getVerticalPlateX(const platform::Object& pane, const platform::Object& parent);
// The overridable test of one object: false for every object.
bool _isParentBackgroundLight(const platform::Object& obj);
// `parent` or one of its ancestors passes _isParentBackgroundLight.
bool isParentBackgroundLight(const platform::Object& parent);

}  // namespace ui
