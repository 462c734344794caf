#pragma once
// What the crash tests ask of the program: a process that stops itself (SIGSTOP) at a
// known moment, for the test to kill (SIGKILL) there, and a copy of every profile save.
// A headless run is deterministic, so the same options halt at the same point of the game
// every time, and the copies of a whole run are the saves every shorter run makes.
//
// --halt-at-frame N stops before the N-th frame a script plays (frames from 0);
// --halt-in-save N stops inside the N-th profile write (from 1), its temporary flushed and
// not yet renamed: the worst moment for a kill. --keep-saves DIR writes each profile
// written into DIR as 1.json, 2.json, ... once it stands under its name, and at the run's
// end `frames`, the number of frames it played.

#include "app/options.h"

namespace platform {
class Platform;
}

namespace app {

class ScriptRunner;

void installCrashTestHooks(const Options& options, platform::Platform& platform,
                           ScriptRunner& runner);
// Writes `frames` into the --keep-saves folder.
void noteFramesPlayed(const Options& options, const platform::Platform& platform);

}  // namespace app
