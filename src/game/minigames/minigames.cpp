#include "game/minigames/minigames.h"

#include "game/minigames/wall_climb.h"

namespace minigames {

std::vector<scenekit::ChapterTable> tables() {
    using scenekit::scene;
    return {{"prologue", {scene<TutorialRoomMinigame>("prologue.TutorialRoomMinigame")}}};
}

void registerAll(Game& game) {
    for (const scenekit::ChapterTable& table : tables()) scenekit::registerChapter(game, table);
}

}  // namespace minigames
