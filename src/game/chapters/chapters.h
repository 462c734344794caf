#pragma once
// The game's chapters in code: the table of scenes of each chapter, registered with the
// game. The chapter manifest (data/chapters.json, chapter_manifest.h) is the list of
// chapters and their order; every table here belongs to a chapter it lists. Beside them
// stand the scenes made of data alone (scenekit/video_scene.h), read from each listed
// chapter's data when the game registers its scenes.

#include <vector>

#include "game/scenekit/scene_table.h"

class Game;

namespace chapters {

// Each chapter's table (<chapter>/<chapter>.cpp), once its scenes are written.
std::vector<scenekit::ChapterTable> tables();
// Registers every scene of every table, then the video scenes of the game's data. A chapter
// whose video scenes do not read keeps none of them: its DataError goes to the log and the
// game starts without them.
void registerAll(Game& game);

}  // namespace chapters
