// Drawing with the software renderer on an off-screen surface of the painting's size
// (1820 x 1024), under the game's root scale (1024 / 1023: no copy or fill lands on whole
// pixels), timed beside one plain pass over a surface of that size that reads and writes
// each pixel once: the floor of a frame drawn whole.
// - BM_DrawScene300Objects: the benchmark scene (support/render_scenes.h); the argument is
//   the items' size in pixels: 64 for hidden-object items, 128 for a scene of large props.
//   Target (64 px): the frame drawn whole within 3 times the pass.
// - BM_DrawRiverside: chapter 1's riverside of the game's data with its interface bar.
//   Target: the frame drawn whole within 2 times the pass, a frame with nothing moving
//   within 0.2 times.
// Each reports `ratio_to_plain_pass` (the frame drawn whole) and
// `still_ratio_to_plain_pass` (the next frame, nothing having changed).

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/script_runner.h"
#include "game/chapters/chapters.h"
#include "game/conductor/entry_points.h"
#include "game/core/game.h"
#include "game/minigames/minigames.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_display.h"
#include "support/paired_timing.h"
#include "support/render_scenes.h"

namespace {

// One pass over the pixels, out of line at a fixed alignment: inlined where it is timed,
// its loop's place in the program moved its time by a tenth from one build to the next,
// and every ratio with it.
__attribute__((noinline, aligned(64))) void plainPassOver(std::uint8_t* pixels, int w, int h,
                                                          int pitch) {
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(pixels + y * pitch);
        for (int x = 0; x < w; ++x) row[x] = (row[x] + 0x010101u) | 0xFF000000u;
    }
}

// The reference: one pass reading and writing every pixel of a surface of the painting's
// size.
class PlainPass {
public:
    PlainPass()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, 1820, 1024, 32, SDL_PIXELFORMAT_ARGB8888)) {}
    ~PlainPass() { SDL_FreeSurface(surface_); }
    PlainPass(const PlainPass&) = delete;
    PlainPass& operator=(const PlainPass&) = delete;
    void run() {
        // The sizes as values: read through the surface, they might change with any pixel
        // written (int and unsigned may alias), and the loop would not be vectorised.
        plainPassOver(static_cast<std::uint8_t*>(surface_->pixels), surface_->w, surface_->h,
                      surface_->pitch);
        benchmark::DoNotOptimize(surface_->pixels);
    }

private:
    SDL_Surface* surface_;
};

// Times the display's frames drawn whole, then frames with nothing changed, each beside
// the plain pass.
void timeFrames(benchmark::State& state, platform::sdl::SdlDisplay& display) {
    auto whole = [&] {
        display.redrawAll();
        display.draw();
    };
    for (auto _ : state) whole();
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    PlainPass plain;
    const PairedTiming t = timePaired(
        whole, [&] { plain.run(); }, 11, 20);
    state.counters["frame_ms"] = t.subject_us / 1000;
    state.counters["plain_pass_ms"] = t.reference_us / 1000;
    state.counters["ratio_to_plain_pass"] = t.ratio;
    display.draw();
    const PairedTiming still = timePaired([&] { display.draw(); }, [&] { plain.run(); }, 11, 20);
    state.counters["still_frame_ms"] = still.subject_us / 1000;
    state.counters["still_ratio_to_plain_pass"] = still.ratio;
}

void BM_DrawScene300Objects(benchmark::State& state) {
    int item = static_cast<int>(state.range(0));
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("hopa_bench_render_" + std::to_string(::getpid()));
    render_scenes::writeScenePictures(dir, item);
    {
        platform::PlatformConfig config;
        config.data_dir = dir;
        config.save_dir = dir / "saves";
        platform::Platform platform(config);
        platform.start();
        render_scenes::buildScene(platform, item);
        platform::DisplayOptions options;
        options.window = false;
        auto display = platform::sdl::SdlDisplay::openSurface(platform, options);
        timeFrames(state, *display);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DrawScene300Objects)->Arg(64)->Arg(128)->Unit(benchmark::kMillisecond);

void BM_DrawRiverside(benchmark::State& state) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("hopa_bench_riverside_" + std::to_string(::getpid()));
    {
        platform::PlatformConfig config;
        config.data_dir = HOPA_DATA_ROOT;
        config.save_dir = dir / "saves";
        Game game(config);
        platform::Platform& p = game.platform();
        p.log.setQuiet(true);
        chapters::registerAll(game);
        minigames::registerAll(game);
        game::installEntryPoints();
        std::ostringstream quiet;
        app::ScriptRunner runner(p, quiet);
        platform::DisplayOptions options;
        options.window = false;
        auto display = platform::sdl::SdlDisplay::openSurface(p, options);
        p.start();
        if (render_scenes::enterRiverside(runner) != 0)
            state.SkipWithError("the riverside could not be entered");
        else
            timeFrames(state, *display);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DrawRiverside)->Unit(benchmark::kMillisecond);

}  // namespace
