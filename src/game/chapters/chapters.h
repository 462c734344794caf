#pragma once
// The game's chapters in code: the table of scenes of each chapter, registered with the
// game. The chapter manifest (data/chapters.json, chapter_manifest.h) is the list of
// chapters and their order; every table here belongs to a chapter it lists.

#include <vector>

#include "game/scenekit/scene_table.h"

class Game;

namespace chapters {

// Each chapter's table (<chapter>/<chapter>.cpp), once its scenes are written.
std::vector<scenekit::ChapterTable> tables();
// Registers every scene of every table.
void registerAll(Game& game);

}  // namespace chapters
