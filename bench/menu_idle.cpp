// An hour of frames of 1/60 s on the main menu left standing, on the game's data: the first
// hour, and the hour after 23 hours already stood. The menu's periodic glow and sparkle
// run for ever; the last hour of a day costs what the first does when nothing piles up.
// `objects` counts the tree's objects at the end.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "game/chapters/chapters.h"
#include "game/conductor/entry_points.h"
#include "game/core/game.h"
#include "game/minigames/minigames.h"
#include "platform/platform.h"

namespace {

namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 60;
constexpr long kHourFrames = 3600 * 60;

void BM_MenuHour(benchmark::State& state) {
    const fs::path dir =
        fs::temp_directory_path() / ("hopa_bench_menu_idle_" + std::to_string(::getpid()));
    {
        platform::PlatformConfig c;
        c.data_dir = HOPA_DATA_ROOT;
        c.save_dir = dir;
        Game game(c);
        platform::Platform& p = game.platform();
        p.log.setQuiet(true);
        chapters::registerAll(game);
        minigames::registerAll(game);
        game::installEntryPoints();
        p.start();
        p.scenes.switchTo("menu.MainMenu", "none", 0);
        for (long i = 0; i < state.range(0) * kHourFrames; ++i) p.step(kFrame);
        for (auto _ : state)
            for (long i = 0; i < kHourFrames; ++i) p.step(kFrame);
        state.counters["objects"] = static_cast<double>(p.tree.objectCount());
    }
    std::error_code ignored;
    fs::remove_all(dir, ignored);
}
// The argument: the hours stood before the one timed.
BENCHMARK(BM_MenuHour)
    ->ArgName("hours_before")
    ->Arg(0)
    ->Arg(23)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
