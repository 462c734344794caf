#pragma once
// The chapter map `ui.map`: what the journal, the key callbacks, the bars and the tutorial
// ask of it so far. The map screen comes with the gameplay systems; until then `open`
// counts the map as open in its State and shows a bare screen with its close button
// "mapBase_btn_close", which closes it; its closes are counted there.

#include "game/runtime/game_helpers.h"
#include "platform/object_ref.h"

namespace platform {
class Object;
}

namespace ui::map {

// Module state.
struct State {
    bool opened = false;  // the map's root exists
    int opens = 0;
    int closes = 0;
    platform::ObjectRef root;  // the bare screen, while open
};
// The chapter map of the running game.
State& state();

// Counts the map as open and shows the bare screen on the parent.
void open(platform::Object& parent);
bool isOpened();
// Closes the open map; nothing when it is closed.
void close();
// The map appears or disappears: never, for the bare screen.
bool isMapInTransition();
// The screen's objects by name, while it is open.
game::LayoutGetter getObjGetter();

}  // namespace ui::map
