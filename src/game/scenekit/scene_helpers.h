#pragma once
// Helpers that scene scripts call outside the click records: a comment said once per
// profile and an item selected when held. The scene switch with a chosen fade is
// runtime/scene_switch.h, the sounds foundation/objects/sound_helpers.h and the fades of
// single objects foundation/objects/alpha_fades.h.

#include <string>
#include "platform/value.h"

// Says the comment the first time only, per profile (flat-store entry named by the key).
void sayOnce(const std::string& text_key, const platform::Value& optional_sound = {});
// Selects the item when the inventory holds it.
void selectItemIfAvailable(const std::string& item_name);
