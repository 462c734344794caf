/*
 * Passes the current scene's name and the fade to switchSceneEx.
 */
#include "game/foundation/objects/scene_reload.h"

#include "game/core/game.h"
#include "game/foundation/objects/scene_switch.h"

void reload(double fade_time) {
    switchSceneEx(game::platform().scenes.currentName(), fade_time);
}
