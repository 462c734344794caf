#include "app/crash_test_hooks.h"

#include <csignal>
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
    if (!out.flush()) throw OptionsError("--keep-saves: cannot write '" + file.string() + "'");
}

}  // namespace

void installCrashTestHooks(const Options& options, platform::Platform& platform,
                           ScriptRunner& runner) {
    if (options.halt_at_frame) {
        const std::uint64_t frame = *options.halt_at_frame;
        runner.setBeforeStep([&platform, frame] {
            if (platform.frame() == frame) std::raise(SIGSTOP);
        });
    }
    if (options.halt_in_save) {
        auto writes = std::make_shared<std::uint64_t>(0);
        const std::uint64_t halt = *options.halt_in_save;
        platform.profiles.setBeforeRename([writes, halt] {
            if (++*writes == halt) std::raise(SIGSTOP);
        });
    }
    if (!options.keep_saves.empty()) {
        std::filesystem::create_directories(options.keep_saves);
        auto kept = std::make_shared<std::uint64_t>(0);
        const std::filesystem::path folder = options.keep_saves;
        platform.profiles.setOnWritten([kept, folder](std::string_view text) {
            writeText(folder / (std::to_string(++*kept) + ".json"), text);
        });
    }
}

void noteFramesPlayed(const Options& options, const platform::Platform& platform) {
    if (options.keep_saves.empty()) return;
    writeText(options.keep_saves / "frames", std::to_string(platform.frame()) + "\n");
}

}  // namespace app
