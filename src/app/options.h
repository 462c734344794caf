#pragma once
// The program's command-line options. A bad command line raises OptionsError; the program
// prints its message and ends with exit status 2 (kUsageError). Long options take their
// value as the next argument or after '=' (--data DIR, --data=DIR); a repeated option
// keeps the last value.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {

inline constexpr int kUsageError = 2;  // exit status for a bad command line

class OptionsError : public std::runtime_error {
public:
    explicit OptionsError(const std::string& message) : std::runtime_error(message) {}
};

struct Options {
    bool headless = false;                // --headless: no window
    std::filesystem::path data_dir;       // --data DIR; the build's data folder by default
    std::filesystem::path save_dir;       // --save-dir DIR; $XDG_DATA_HOME/hopa by default
    std::string scene;                    // --scene NAME: start there; "" = the game's start
    std::optional<std::uint64_t> seed;    // --seed N; absent = the platform's default
    std::optional<std::uint64_t> frames;  // --frames N: stop after N frames
    std::filesystem::path script;         // --script FILE: play it; empty = none
    std::filesystem::path screenshot;     // --screenshot FILE: write the last frame as PNG
    bool show_hotspots = false;           // --show-hotspots: draw action-map regions
    // Crash tests (crash_test_hooks.h): copies of the process stopped for a test to kill at
    // known moments; they need --keep-saves.
    std::vector<std::uint64_t> halt_at_frames;  // --halt-at-frame LIST: before these frames
    std::vector<std::uint64_t> halt_in_saves;   // --halt-in-save LIST: in these profile saves
    std::filesystem::path keep_saves;           // --keep-saves DIR: a copy of each save
    bool help = false;                          // --help: print helpText() and end (status 0)
};

// Where saves go without --save-dir: $XDG_DATA_HOME/hopa when that is set (and absolute),
// else $HOME/.local/share/hopa; empty when neither is usable. Null means unset.
std::filesystem::path defaultSaveDir(const char* xdg_data_home, const char* home);

// Parses the arguments after the program's name; `xdg_data_home` and `home` feed the
// default save folder (see above). No usable save folder and no --save-dir raise.
Options parseOptions(const std::vector<std::string>& args, const char* xdg_data_home,
                     const char* home);
// The same with the process's arguments and environment.
Options parseOptions(int argc, const char* const* argv);

// The option list printed by --help.
std::string helpText(const std::string& program = "hopa");

}  // namespace app
