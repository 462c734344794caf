#pragma once
// The registration table of the minigame scenes: each puzzle's scene under its full name
// in its chapter ("prologue.TutorialRoomMinigame"), so that a switch, or --scene, opens it
// alone, made by its puzzle class with the scene's record (minigame.h: MinigameRecord). The scenes
// around a puzzle come with their chapters' own tables.

#include <vector>

#include "game/scenekit/scene_table.h"

class Game;

namespace minigames {

// One table per chapter that has puzzles, in the chapters' order.
std::vector<scenekit::ChapterTable> tables();
// Registers every minigame scene.
void registerAll(Game& game);

}  // namespace minigames
