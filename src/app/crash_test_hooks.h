#pragma once
// What the crash tests ask of the program: a copy of the program killed (SIGKILL) at known
// moments while the game goes on, and a copy of every profile save. A headless run is
// deterministic, so the same options halt at the same points of the game every time.
//
// At each moment the process forks. The copy that goes on stops itself at once (SIGSTOP);
// the other one writes the stopped copy's process id and the moment into the --keep-saves
// folder (`go_on`: "PID frame N" or "PID save N") and stops too, for the test to kill it
// (SIGKILL), keep what it left on disk and let the stopped copy go on (SIGCONT). The test
// makes itself the subreaper of the copies (prctl PR_SET_CHILD_SUBREAPER), so that each
// copy becomes its child when the one before it dies.
//
// --halt-at-frame LIST stops before each listed frame a script plays (frames from 0);
// --halt-in-save LIST inside each listed profile write (from 1), its temporary flushed and
// not yet renamed: the worst moment for a kill. LIST is numbers with commas between.
// --keep-saves DIR writes each profile written into DIR as 1.json, 2.json, ... once it
// stands under its name, and at the run's end `frames`, the number of frames it played.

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
