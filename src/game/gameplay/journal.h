#pragma once
// The journal `ui.journal` and the chapter map `ui.map`: what the key callbacks, the pause
// menu and the game helpers ask of them so far. Both come with the gameplay systems; until then
// whether one is open is set in its State and its closes are counted there.

namespace ui {

namespace journal {

// The number of minigames the statistics page counts.
inline constexpr int TOTAL_MINIGAMES = 13;

// Module state (held by the Game).
struct State {
    bool opened = false;  // the journal's root exists
    int closes = 0;
};

bool isOpened();
// Closes the open journal; nothing when it is closed.
void close();

}  // namespace journal

namespace map {

// Module state (held by the Game).
struct State {
    bool opened = false;  // the map's root exists
    int closes = 0;
};

bool isOpened();
// Closes the open map; nothing when it is closed.
void close();

}  // namespace map

}  // namespace ui
