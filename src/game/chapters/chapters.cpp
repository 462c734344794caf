#include "game/chapters/chapters.h"

#include "game/chapters/menu/menu.h"
#include "game/core/game.h"

namespace chapters {

std::vector<scenekit::ChapterTable> tables() {
    return {menu::sceneTable()};
}

void registerAll(Game& game) {
    for (const scenekit::ChapterTable& table : tables()) scenekit::registerChapter(game, table);
}

}  // namespace chapters
