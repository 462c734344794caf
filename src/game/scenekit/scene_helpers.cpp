#include "game/scenekit/scene_helpers.h"

#include "game/core/game.h"
#include "game/foundation/state/var_stash.h"
#include "game/runtime/say.h"

void sayOnce(const std::string& text_key, const platform::Value& optional_sound) {
    varstash::_initializeSerializedVar(text_key, 0);
    if (varstash::_getSerializedVar(text_key) != "0") return;
    ui::say(text_key, platform::tbl({{"sound", optional_sound}}));
    varstash::_setSerializedVar(text_key, 1);
}

void selectItemIfAvailable(const std::string& item_name) {
    platform::Platform& p = game::platform();
    if (p.inventory.count(item_name) > 0) p.inventory.select(item_name);
}
