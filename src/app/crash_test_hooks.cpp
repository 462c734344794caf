/*
 * Stops the game at chosen frames or saves so that it can be killed there, and keeps a copy of
 * each profile text reported as written. Installing sets callbacks on the runner and the profiles;
 * they run later, during play, and leave their notes in the keep-saves folder. Without that folder
 * no hook is set.
 */
#include "app/crash_test_hooks.h"

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>

#include "app/script_runner.h"
#include "platform/platform.h"

namespace app {

namespace {

void writeText(const std::filesystem::path& file, std::string_view text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing here brings a late write error to light, which the stream's destructor would
    // swallow.
    if (!out.flush()) throw OptionsError("--keep-saves: cannot write '" + file.string() + "'");
}

bool listed(const std::vector<std::uint64_t>& list, std::uint64_t n) {
    return std::find(list.begin(), list.end(), n) != list.end();
}

// Forks at the moment: the copy that goes on stops at once, this one names it and stops
// to be killed (see the header).
void haltForKill(const std::filesystem::path& notes, const std::string& moment) {
    const pid_t go_on = ::fork();
    if (go_on == 0) {
        ::raise(SIGSTOP);
        return;
    }
    // WUNTRACED makes the wait return once the copy has stopped, so the process named in the note
    // can already be continued. The note must come before this process stops itself.
    int status = 0;
    ::waitpid(go_on, &status, WUNTRACED);
    writeText(notes / "go_on", std::to_string(go_on) + " " + moment + "\n");
    ::raise(SIGSTOP);
    ::_exit(1);  // let go instead of killed: the game goes on in the copy alone
}

}  // namespace

void installCrashTestHooks(const Options& options, platform::Platform& platform,
                           ScriptRunner& runner) {
    if (options.keep_saves.empty()) return;
    const std::filesystem::path notes = options.keep_saves;
    std::filesystem::create_directories(notes);
    if (!options.halt_at_frames.empty()) {
        runner.setBeforeStep([&platform, notes, frames = options.halt_at_frames] {
            if (listed(frames, platform.frame()))
                haltForKill(notes, "frame " + std::to_string(platform.frame()));
        });
    }
    if (!options.halt_in_saves.empty()) {
        // The count lives on the heap because the callback outlives this function. With 2 in the
        // list, the first call passes and the second halts.
        auto writes = std::make_shared<std::uint64_t>(0);
        platform.profiles.setBeforeRename([writes, notes, saves = options.halt_in_saves] {
            if (listed(saves, ++*writes)) haltForKill(notes, "save " + std::to_string(*writes));
        });
    }
    auto kept = std::make_shared<std::uint64_t>(0);
    platform.profiles.setOnWritten([kept, notes](std::string_view text) {
        writeText(notes / (std::to_string(++*kept) + ".json"), text);
    });
}

void noteFramesPlayed(const Options& options, const platform::Platform& platform) {
    if (options.keep_saves.empty()) return;
    // Relies on the folder made by installCrashTestHooks().
    writeText(options.keep_saves / "frames", std::to_string(platform.frame()) + "\n");
}

}  // namespace app
