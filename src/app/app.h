#pragma once
// The program: options, the game with its chapters, the platform's start and the frames,
// played from a script or run for a number of frames.

#include <functional>
#include <vector>

class Game;

namespace app {

inline constexpr int kExitOk = 0;
inline constexpr int kExitExpectationFailed = 1;
inline constexpr int kExitBadInput = 2;

// Registers a set of scene modules with the game (the game's chapters, or a test's).
using ChapterRegistrar = std::function<void(Game&)>;

// Runs the program with the process's arguments; returns the exit status.
int run(int argc, const char* const* argv, const std::vector<ChapterRegistrar>& chapters);

}  // namespace app
