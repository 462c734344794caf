/*
 * Speaks comments and selects items on a scene script's behalf. Once-only speech is remembered as
 * a flag in the serialized store under the text key itself, while speech that waits for the
 * journal is polled from a system update event.
 */
#include "game/scenekit/scene_helpers.h"

#include <memory>

#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/foundation/state/var_stash.h"
#include "game/gameplay/journal.h"
#include "game/runtime/say.h"

void sayOnce(const std::string& text_key, const platform::Value& optional_sound) {
    // The entry must exist before it is read. Values are compared as text, so the 1 written below
    // no longer equals "0".
    varstash::_initializeSerializedVar(text_key, 0);
    if (varstash::_getSerializedVar(text_key) != "0") return;
    ui::say(text_key, platform::tbl({{"sound", optional_sound}}));
    varstash::_setSerializedVar(text_key, 1);
}

void sayAfterJournal(const std::string& text_key, const platform::Value& optional_sound) {
    auto record = std::make_shared<event::EventRecord>();
    record->type = event::EventType::system;
    record->f = [](event::Params&) {};
    record->kill_condition = [text_key, optional_sound](event::Params&) {
        if (ui::journal::isOpened()) return false;
        ui::say(text_key, platform::tbl({{"sound", optional_sound}}));
        return true;
    };
    event::addUpdateEvent(record);
}

void selectItemIfAvailable(const std::string& item_name) {
    platform::Platform& p = game::platform();
    if (p.inventory.count(item_name) > 0) p.inventory.select(item_name);
}
