#pragma once
// The comment bar `say` of ui: a stand-in that records what was said, so that tests and
// the script player can tell it. The bar itself comes with the comment bar component.
//
// Decisions: a key without a dot is recorded with the current chapter in front of it, as
// the bar will show it; a voice given as `sound` of extra is played at once.

#include <string>
#include <vector>

#include "platform/value.h"

namespace ui {

// Module state (held by the Game).
struct SayState {
    std::vector<std::string> said;  // the keys said, oldest first
};

// Shows a comment; `extra` is nothing, a sound name or a table whose `sound` is the voice.
void say(const std::string& text_key, const platform::Value& extra = {});
// One of the generic remarks "ui.GENERIC_<n>", n from 1 to 9, without voice.
void sayGeneric();
// An item used where it has no effect: a generic remark.
void OnUseItemFail(const std::string& item);
// The last key said, "" when none.
std::string lastSaid();

}  // namespace ui
