#pragma once
// The prologue's hint content: its scene graph (the painting canvas's way back to the room,
// the street end and the homeless man's corner) and its objective tests in story order,
// from the canvas's paint box to the ride in the inspector's car. Each test reads the
// chapter's named-state holders, hidden-object flags and the inventory, and answers nothing
// while its objective is not the current one.

#include "game/gameplay/hint_content.h"

namespace prologue {

hint::ChapterHintContent hintContent();
// Hands the content down to the running game under the chapter's name.
void registerHintContent();

}  // namespace prologue
