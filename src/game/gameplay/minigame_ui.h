#pragma once
// The minigame frame `minigameUI` of ui: what the runtime asks of it so far. The frame
// itself comes with the gameplay systems; until then it is never active.

#include "platform/object.h"

namespace ui::minigameUI {

// The frame is active (a minigame scene built it).
bool isActive();
// The frame's root; null while it is not active.
platform::Object* getRoot();

}  // namespace ui::minigameUI
