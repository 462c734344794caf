#pragma once
// The scene zoom limit `zoomManager`: how far the player may zoom into the current scene,
// written as the scene hook `max_zoom_scale` (absent: no zoom). Renewed after
// every scene change and reset (its module hooks), and by the zoom scenes and the hint
// system when they change what allows zoom.

namespace zoomManager {

// Module state (held by the Game).
struct State {
    bool forceSceneZoomDisable = false;  // no zoom at all (set by the hint system)
};
// The zoom manager of the running game.
State& state();

// The base limits by UI idiom.
inline constexpr double kDefaultLimit = 1.2;  // any other idiom
inline constexpr double kTabletLimit = 1.6;   // "tablet" and "pc"
inline constexpr double kMobileLimit = 2.4;   // "mobile"

// Registers the module "zoomManager" with its hooks onSceneChanged and onSceneReset.
void init();
// Writes `max_zoom_scale` of the current scene as configured for the game: none on "pc";
// on a mobile phone in a chapter 1.35 (low-end) or 1.5; else the base rule.
void set();
// The base rule: the idiom's limit unless zoom is forced off, the minigame frame is up, the
// chapter is "menu" or begins with "minigame_", or a dialogue runs.
void setBase();

}  // namespace zoomManager
