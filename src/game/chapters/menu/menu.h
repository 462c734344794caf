#pragma once
// The menu chapter: the scenes around the story, starting with the main menu.

#include "game/scenekit/scene_table.h"

namespace menu {

inline constexpr const char* kMainMenu = "menu.MainMenu";

scenekit::ChapterTable sceneTable();

}  // namespace menu
