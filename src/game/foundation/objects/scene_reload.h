#pragma once
// Building the current scene again by switching to it anew.
//
// Decision: reload switches through switchSceneEx (scene_switch.h): a fade of 0 is no fade
// at all.

// Switches to the current scene again (a scene change, not a reset) with a fade.
void reload(double fade_time = 0.5);
