#pragma once
// The minigame frame `ui.minigameUI`: what the key and focus callbacks ask of it so far.
// The frame comes with the gameplay systems; until then whether it stands is set in its
// State.

#include "platform/object_ref.h"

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
// The frame's root; null while it is not built (the stand-in builds none).
platform::Object* getRoot();
// The frame's pane along the bottom; empty while it is not built (the stand-in builds none).
platform::ObjectRef pane();

}  // namespace ui::minigameUI
