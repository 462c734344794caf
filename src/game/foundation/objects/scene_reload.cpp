#include "game/foundation/objects/scene_reload.h"

#include "game/core/game.h"

void reload(double fade_time) {
    platform::SceneManager& scenes = game::platform().scenes;
    scenes.switchTo(scenes.currentName(), "fade", fade_time);
}
