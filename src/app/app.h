#pragma once
// The program: options, the game with its chapters, the platform's start and the frames,
// played from a script or run for a number of frames, or in a window.
//
// Modes:
// - a window (the display factory opens one) when --headless, --script and --screenshot
//   are not given and a display is there: real time, until the window closes (or after
//   --frames N steps); without a display the program says so and runs headless;
// - headless otherwise: a script plays, then --frames N frames run (1 without a script);
// - --screenshot FILE: like headless (the script, then N frames), each of the N frames
//   drawn, in a window when one opens (not with --headless) or else on an off-screen
//   surface of the window's size; the last frame is written as a PNG.
// Scripts always run on the simulated clock, so a walkthrough plays the same everywhere.
// Every normal end (the script's end, the frames run out, the window closed) is a close of
// the game as by the window's close button, whose game callback saves the profile.
// Options, folders and a script that cannot be used end the program before the game starts.

#include <functional>
#include <vector>

#include "platform/display.h"

class Game;

namespace app {

inline constexpr int kExitOk = 0;
inline constexpr int kExitExpectationFailed = 1;
inline constexpr int kExitBadInput = 2;

// Registers a set of scene modules with the game (the game's chapters, or a test's).
using ChapterRegistrar = std::function<void(Game&)>;

// Runs the program with the process's arguments; returns the exit status. Without a
// display factory there is no window and no screenshot (the headless build of the tests).
int run(int argc, const char* const* argv, const std::vector<ChapterRegistrar>& chapters,
        const platform::DisplayFactory& displays = {});

}  // namespace app
