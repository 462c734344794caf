/*
 * Pairs the MainMenu scene class with its registered name, kMainMenu.
 */
#include "game/chapters/menu/menu.h"

#include "game/chapters/menu/scenes/main_menu.h"

namespace menu {

scenekit::ChapterTable sceneTable() {
    return {"menu", {scenekit::scene<MainMenu>(kMainMenu)}};
}

}  // namespace menu
