#pragma once
// A scene switch with a chosen fade and sound. It needs only the platform and the action
// options, so it stands on the foundation's floor, where reload uses it too.
//
// Decision: a fade_time that is neither a number nor a text holding one raises ScriptError
// "switchSceneEx: fade_time must be a number".

#include <string>

#include "platform/value.h"

// Switches to the scene (full name or of the current chapter) with a fade of fade_time
// seconds (a fade of 0 switches with the effect "none"); only `sound` of the options is
// used, and always played.
void switchSceneEx(const std::string& scene_name, const platform::Value& fade_time,
                   const platform::Value& extra = {});
