#pragma once
// The chapter map `ui.map`: what the journal, the key callbacks and the bars ask of it so
// far. The map screen comes with the gameplay systems; until then `open` counts the map as
// open in its State and its closes are counted there.

namespace platform {
class Object;
}

namespace ui::map {

// Module state.
struct State {
    bool opened = false;  // the map's root exists
    int opens = 0;
    int closes = 0;
};
// The chapter map of the running game.
State& state();

// Counts the map as open (it is built by the gameplay systems).
void open(platform::Object& parent);
bool isOpened();
// Closes the open map; nothing when it is closed.
void close();

}  // namespace ui::map
