#pragma once
// The cursor `cursor`: what the pointer looks like over each point of the game. Once a
// frame the platform asks ui's getCursorMode for (item cursor, cursor key) and builds the
// cursor picture again through createCursor when the first value changes; pointer moves
// come through updateCursorPosition. The cursor also shows the name of the neighbouring
// scene over walk hotspots, gives the drop glow while an item is dragged, shows and hides
// the tooltips, and counts the player's clicks in `clicks_count`.
//
// Decisions:
// - The platform's cursor service (platform/cursor.h) calls the three entry points; init
//   hands them to it.
// - The object shadow of the item pictures is left to the helper that makes shadows; the
//   pictures are made without one.
// - The drop glow is known by its handle; it is named "dragAndDropAmpOverlay".

#include <map>
#include <string>
#include <utility>

#include "platform/object_ref.h"

namespace platform {
class Object;
}

namespace cursor {

inline constexpr double DRAGGED_ITEM_SIZE = 64;
inline constexpr double MOBILE_SCALING = 1.5;
inline constexpr double DRAGGED_POINTER_Y_OFFSET = 70;

struct CustomCursor {
    std::string image;
    double hotspot_x = 0, hotspot_y = 0;  // the point of the image on the pointer
};
// The game's own cursor pictures, by cursor key.
const std::map<std::string, CustomCursor>& customCursors();

// Module state (held by the Game).
struct State {
    platform::ObjectRef dragged_item;  // the item picture while an item is dragged
    platform::ObjectRef glow;          // the drop glow beside it
    std::string last_selected;         // the selection at the last getCursorMode
    std::string walk_label_scene;      // the scene whose walk label shows, or ""
};
// The cursor picture of the running game.
State& state();

// The cursor key under the pointer (and the tooltips shown or hidden with it).
std::string getCursorKey();

// --- Entry points of ui that the platform calls ---
std::pair<std::string, std::string> getCursorMode();
void createCursor(const std::string& cursor, platform::Object& parent);
void updateCursorPosition(double x, double y);

// Counts a release in `clicks_count` while the game is played.
void onPointerReleased();
// Registers the module "cursor" and gives the platform the three entry points.
void init();

}  // namespace cursor
