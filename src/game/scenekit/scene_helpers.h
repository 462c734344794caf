#pragma once
// Helpers that scene scripts call outside the click records: a scene switch with a chosen
// fade and sound, sounds at fixed delays or not doubled, a comment said once per profile,
// an item selected when held, and fades of single objects.
//
// Decisions:
// - A fade_time that is neither a number nor a text holding one raises ScriptError
//   "switchSceneEx: fade_time must be a number".
// - delayedSound uses scene delayed calls: sounds still due when the scene changes stay
//   silent.

#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/object_ref.h"
#include "platform/value.h"

// Switches to the scene (full name or of the current chapter) with a fade of fade_time
// seconds ("none" for 0); only `sound` of the options is used, and always played.
void switchSceneEx(const std::string& scene_name, const platform::Value& fade_time,
                   const platform::Value& extra = {});
// Plays the sound once after each delay of the list, all counted from this call.
void delayedSound(const std::string& snd, const std::vector<double>& tt);
// Plays a sound name, or each name of a list, that is not already playing.
void playSounds(const platform::Value& sounds_table);
// Says the comment the first time only, per profile (flat-store entry named by the key).
void sayOnce(const std::string& text_key, const platform::Value& optional_sound = {});
// Selects the item when the inventory holds it.
void selectItemIfAvailable(const std::string& item_name);
// An alpha animator from 0 to 255 at the speed, after the delay; returned so that callers
// can wait for it or destroy it.
platform::ObjectRef aniFadeIn(platform::Object& img, double speed, double delay = 0);
// The same from 255 to 0.
platform::ObjectRef aniFadeOut(platform::Object& img, double speed, double delay = 0);
