#pragma once
// Helpers that scene scripts call outside the click records: a comment said once per
// profile, a comment that waits for the journal to close and an item selected when held. The scene
// switch with a chosen fade is foundation/objects/scene_switch.h, the sounds
// foundation/objects/sound_helpers.h and the fades of single objects
// foundation/objects/alpha_fades.h.

#include <string>
#include "platform/value.h"

// Says the comment the first time only, per profile (flat-store entry named by the key).
void sayOnce(const std::string& text_key, const platform::Value& optional_sound = {});
// Says the comment once the journal is closed, at the next frame when it is not open: the
// player's thought on what the journal has just shown. It waits in a system event, so the
// reset or the scene change that follows the step that opened the journal does not lose it.
void sayAfterJournal(const std::string& text_key, const platform::Value& optional_sound = {});
// Selects the item when the inventory holds it.
void selectItemIfAvailable(const std::string& item_name);
