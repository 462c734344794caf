#pragma once
// Registers the scene modules of the game's chapters with the game.

class Game;

namespace chapters {

void registerAll(Game& game);

}  // namespace chapters
