#pragma once
// Sounds that scenes and scene actions play: at fixed delays, or not doubled; the fading
// of a sound category's volume, and a sound that the music ducks under.
//
// Decisions:
// - delayedSound uses scene delayed calls: sounds still due when the scene changes stay
//   silent.
// - The sound fader never overshoots: a step that would pass the target ends on it, and
//   the fade ends in the frame it arrives.

#include <string>
#include <vector>

#include "platform/value.h"

// Plays the sound once after each delay of the list, all counted from this call.
void delayedSound(const std::string& snd, const std::vector<double>& tt);
// Plays a sound name, or each name of a list, that is not already playing.
void playSounds(const platform::Value& sounds_table);

// --- Sound fading ---
// Replaces the update event "<category>_fader" with one that moves the category's volume
// towards `volume` by frame time x speed per frame.
void fadeSound(const std::string& category, double volume, double speed);
void fadeMusic(double target_volume, double fade_speed);
// Plays the sound and ducks the music under it for the sound's duration.
void playSoundFocused(const std::string& sound_name);
