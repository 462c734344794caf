#pragma once
// The minigame frame `ui.minigameUI`: what the key and focus callbacks ask of it so far.
// The frame comes with the gameplay systems; until then whether it stands is set in its
// State.

namespace platform {
class Object;
}

namespace ui::minigameUI {

// Module state (held by the Game).
struct State {
    bool active = false;  // the frame's root exists
};
// The minigame frame of the running game.
State& state();

// The frame's root exists.
bool isActive();
// Takes the frame down; nothing when none stands.
void destroy();
// The frame's root; null while it is not built (the stand-in builds none).
platform::Object* getRoot();

}  // namespace ui::minigameUI
