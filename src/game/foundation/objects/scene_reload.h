#pragma once
// Building the current scene again by switching to it anew.
//
// Decision: reload switches through the platform's scene manager directly (the
// scene-switch helper with its sound and cursor options is not there yet).

// Switches to the current scene again (a scene change, not a reset) with a fade.
void reload(double fade_time = 0.5);
