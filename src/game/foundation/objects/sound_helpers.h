#pragma once
// Sounds that scenes and scene actions play: at fixed delays, or not doubled.
//
// Decision: delayedSound uses scene delayed calls: sounds still due when the scene changes
// stay silent.

#include <string>
#include <vector>

#include "platform/value.h"

// Plays the sound once after each delay of the list, all counted from this call.
void delayedSound(const std::string& snd, const std::vector<double>& tt);
// Plays a sound name, or each name of a list, that is not already playing.
void playSounds(const platform::Value& sounds_table);
