#pragma once
// The game's entry points, given to the running game's platform.

namespace game {

// Registers the game's own animator functions, then gives the platform the declarations
// of the persisted variables and the chapters' named states, ui::setup, ui::init,
// ui::update, the scene lifecycle callbacks of ui, and ui's key, pointer, window and focus
// callbacks.
void installEntryPoints();

}  // namespace game
